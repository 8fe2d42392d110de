#pragma once
// Caller starts of every product line as the program runs them: all five windows, their
// variants dialogs and documents registered on the demo catalogue with the real rating
// libraries; the parameter file written, the program object started from it, an offer made
// through the window's menu and handed back, the answer read back as keys and values.

#include "FiveLinesDocuments.h"
#include "MessageBoxRecorder.h"
#include "ReportWindowFixtures.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/SelectionWindow.h"
#include "core/WindowSizeMemory.h"
#include "core/db/RecordSet.h"
#include "core/db/RecordSetModel.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ProgramPaths.h"
#include "options/OptionPages.h"
#include "rating/Cls_CalcBrineData.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "rating/velgodx/VelgoDX.h"
#include "reports/alv/AlvReports.h"
#include "reports/alv/Cls_Alv_2Report.h"
#include "reports/lkr/LkrReports.h"
#include "reports/lks/LksReports.h"
#include "reports/plk/PlkReports.h"
#include "reports/srk/SrkReports.h"
#include "selection/SelectionBlocks.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/common/LineStrip.h"
#include "selection/common/SelectionFrame.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/SrkComponents.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/Form_Varianten_LV.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

/// The answer's lines as keys and values (a key once; the answer writes none twice).
using AnswerLines = QMap<QString, QString>;

class CallerRoundTripBase : public ::testing::Test {
protected:
    using D = Cls_Definitions;

    static QString binDir() {
        return qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT));
    }

    /// The program's registrations, as its main function makes them.
    static void SetUpTestSuite() {
        static QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        frimo::setProgramFolder(binDir());
        frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                        [](Cls_Controler& c, int16_t id) { return c.getView(id); });
        // The rating libraries lie in the program folder, not beside the test.
        const void* anchor = reinterpret_cast<const void*>(&DXQRK);
        frimo::components().ratingEngine = [anchor] {
            return std::make_unique<Cls_Calculator>(nullptr, anchor);
        };
        frimo::components().brineDataCalculator = [anchor] {
            return std::make_unique<Cls_CalcBrineData>(anchor);
        };
        LineStrip::setLibraryAnchor(anchor);
        MachineParameters::setLibraryAnchor(anchor);
        frimo::registerOptionPages();
        frimo::registerSelectionBlocks();
        frimo::registerLkrComponents();
        frimo::registerLksComponents();
        frimo::registerPlkComponents();
        frimo::registerSrkComponents();
        frimo::registerAlvComponents();
        FormAlv::registerComponents();
        FormLKR::registerComponents();
        FormLKS::registerComponents();
        FormPlk::registerComponents();
        FormSrk::registerComponents();
        registerFiveLinesDocumentsAndVariantsDialogs();
        frimo::registerAlvCircuitsReport();
    }

    /// The program object started from the parameter file, as a caller starts it; false when
    /// the start ended the program.
    bool start(const QString& parameters) {
        app = std::make_unique<Cls_AppObject>();
        app->getCtrlr().IsTaviAufrufer = true;
        return app->ReadStartParameterDatei(parameters);
    }

    QString boxTexts() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts.join(QStringLiteral(" | "));
    }

    /// A number field of the window (its strip or a panel) by object name.
    static QLineEdit* findField(SelectionWindow& view, const char* name) {
        for (QLineEdit* field : view.widget()->findChildren<QLineEdit*>())
            if (field->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return field;
        return nullptr;
    }

    /// Chooses the grid row of `unit` (the first row when empty or not shown) and asks the
    /// window's menu for its offer; the new report window, or nullptr.
    FrmDatenblatt* offerOf(SelectionWindow& view, const QString& unit) {
        return documentOf(view, unit, "umnuAngbd_bl");
    }
    FrmDatenblatt* documentOf(SelectionWindow& view, const QString& unit, const char* entry) {
        chooseRow(view, unit);
        auto* frame = dynamic_cast<SelectionFrame*>(&view);
        if (frame == nullptr) return nullptr;
        // The velocity and pressure-drop questions are answered "go on".
        frame->frage = [](const QString&) { return true; };
        const auto before = FrmDatenblatt::openReportWindows();
        QAction* action = frame->menuAction(QLatin1String(entry));
        if (action == nullptr || !action->isEnabled()) return nullptr;
        action->trigger();
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            if (std::find(before.begin(), before.end(), form) == before.end()) return form;
        return nullptr;
    }
    static void chooseRow(SelectionWindow& view, const QString& unit) {
        QTableView* grid = view.DataGrid1();
        auto* model = qobject_cast<RecordSetModel*>(grid->model());
        int chosen = 0;
        if (model != nullptr && !unit.isEmpty()) {
            const RecordSet& rows = model->recordSet();
            const int typ = rows.fieldIndex(QStringLiteral("typ"));
            for (int r = 0; r < model->rowCount(); ++r)
                if (rows.rowValue(model->rowIndex(r), typ).toString().trimmed() == unit) {
                    chosen = r;
                    break;
                }
        }
        grid->setCurrentIndex(grid->model()->index(chosen, 0));
    }

    /// The hand-back of `form`, saved as "angebot.rtf" in the test's folder.
    void handBack(FrmDatenblatt& form, const QString& name = QStringLiteral("angebot.rtf")) {
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* dialogs = fake.get();
        form.setDialogs(std::move(fake));
        dialogs->saveAnswers.push_back(FileChoice{name, dir.filePath(name)});
        form.btnAnTaviUebergeben_Click();
    }

    /// The parameter file, "auftrag.txt" in the test's folder.
    QString writeParameters(const char* content) {
        const QString path = dir.filePath(QStringLiteral("auftrag.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
        return path;
    }

    static AnswerLines readAnswer(const QString& path) {
        QFile file(path);
        AnswerLines lines;
        if (!file.open(QIODevice::ReadOnly)) return lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0) lines.insert(line.left(equals), line.mid(equals + 1));
        }
        return lines;
    }

    /// The key=value lines of a parameter file, in its order.
    static std::vector<std::pair<QString, QString>> parameterLines(const char* content) {
        std::vector<std::pair<QString, QString>> lines;
        for (const QString& line :
             QString::fromUtf8(content).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            lines.emplace_back(line.left(equals), line.mid(equals + 1));
        }
        return lines;
    }

    /// The same value: equal numbers in either decimal separator, or equal texts.
    static bool sameValue(const QString& answered, const QString& given) {
        bool a = false;
        bool g = false;
        const double x = QString(answered).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&a);
        const double y = QString(given).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&g);
        if (a && g) return x == y;
        return answered == given;
    }

    static QString fieldText(ReportDocument& doc, const char* name) {
        for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
            if (doc.fieldName(id) == QLatin1String(name)) {
                doc.setCurrentField(id);
                return doc.fieldText();
            }
        return QStringLiteral("<no field %1>").arg(QLatin1String(name));
    }
    /// A connection as the document prints it, without the mark of a note and the blanks.
    static QString printedConnection(ReportDocument& doc, const char* name) {
        QString text = fieldText(doc, name);
        text.remove(QLatin1Char('*'));
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
        text.replace(QChar::LineSeparator, QLatin1Char(' '));
        return text.simplified();
    }

    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }
    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (app && app->getCtrlr().AppConfigurator) app->getCtrlr().AppConfigurator->finalize();
        app.reset();
    }

    MessageBoxRecorder boxes;
    QTemporaryDir dir;
    std::unique_ptr<Cls_AppObject> app;
};

class CallerRoundTripFixture : public CallerRoundTripBase {};
