#include "core/MainStartup.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"

#include "StringTable.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

std::unique_ptr<Cls_AppObject> g_AppObject;

namespace {

/// The value a list should select is not among its entries. Its German reads "nicht in der
/// Combobox": the older wording "nicht im Combobox" was ungrammatical (the other languages say
/// "list").
constexpr int16_t kTextWertNichtInListe = 3716;

/// A text in the running program's language; German while no application object is there.
QString programText(int16_t id) {
    if (g_AppObject) return g_AppObject->getCtrlr().LoadString(id);
    return StringTable::instance().text(id, Cls_Definitions::I_Sp_D).value_or(QString());
}

} // namespace

namespace MainStartup {

int32_t ShowMeldung(const QString& prompt, int32_t buttons, const QString& title) {
    const QString product = QStringLiteral("Frimo");
    const QString caption = title.isEmpty() ? product : title + QStringLiteral(" - ") + product;
    return frimo::showMessageBox(caption, prompt, buttons == 0 ? frimo::kStyleInformation : buttons);
}

void setComboListIndexByItemData(QComboBox* combo, int32_t value) {
    if (combo == nullptr) return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == value && combo->itemData(i).isValid()) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    ShowMeldung(programText(kTextWertNichtInListe).arg(value).arg(combo->objectName()),
                frimo::kStyleExclamation);
}

namespace {

QString& openProgramSetting() {
    static QString program = QStringLiteral("xdg-open");
    return program;
}

int g_pendingOpens = 0;

// Exit codes of xdg-open.
constexpr int kExitFileMissing = 2;
constexpr int kExitToolMissing = 3;

/// Text ids of the reasons.
constexpr int16_t kTextFileMissing = 3941;
constexpr int16_t kTextNoProgram = 3942;
constexpr int16_t kTextOpenFailed = 3943;

bool isAddress(const QString& path) {
    return path.contains(QLatin1String("://"));
}

} // namespace

void setOpenProgram(const QString& program) {
    openProgramSetting() = program;
}

QString openProgram() {
    return openProgramSetting();
}

int pendingOpens() {
    return g_pendingOpens;
}

void ShellOpenFile(const QString& path, QObject* context, OpenAnswer answer) {
    const bool guarded = context != nullptr;
    QPointer<QObject> guard(context);
    auto report = [guarded, guard, answer](OpenResult result) {
        if (answer && (!guarded || guard)) answer(result);
    };
    if (path.isEmpty() || (!isAddress(path) && !QFileInfo(path).isFile())) {
        qWarning("nothing to open at %s", qPrintable(path));
        return report(OpenResult::Missing);
    }
    const QString program = openProgram();
    if (QStandardPaths::findExecutable(program).isEmpty() && !program.contains(QLatin1Char('/'))) {
        qWarning("%s is missing: %s cannot be opened", qPrintable(program), qPrintable(path));
        return report(OpenResult::NoProgram);
    }
    // No parent: an opener still waiting for its program when Frimo ends is left to run.
    auto* process = new QProcess;
    process->setProgram(program);
    // The path is one argument: nothing of it reaches a shell.
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    ++g_pendingOpens;
    auto done = [process, report](OpenResult result) {
        --g_pendingOpens;
        process->disconnect();
        process->deleteLater();
        report(result);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) done(OpenResult::NoProgram);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [done](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit) return done(OpenResult::Failed);
                         switch (exitCode) {
                         case 0:
                             return done(OpenResult::Opened);
                         case kExitFileMissing:
                             return done(OpenResult::Missing);
                         case kExitToolMissing:
                             return done(OpenResult::NoProgram);
                         default:
                             return done(OpenResult::Failed);
                         }
                     });
    process->start();
}

QString openFailureText(Cls_Controler& controller, OpenResult result, const QString& path) {
    switch (result) {
    case OpenResult::Opened:
        return {};
    case OpenResult::Missing:
        return controller.LoadString(kTextFileMissing) + QLatin1Char('\n') + path;
    case OpenResult::NoProgram:
        return controller.LoadString(kTextNoProgram) + QLatin1Char('\n') + path;
    case OpenResult::Failed:
        return controller.LoadString(kTextOpenFailed) + QLatin1Char('\n') + path;
    }
    return {};
}

} // namespace MainStartup
