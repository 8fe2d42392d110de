// Every writer of the program under a file size limit (as a quota or a small disk puts one):
// the file larger than the limit is refused with the cause in the user's words, the old file
// stays byte for byte, and nothing is left beside it. And a full disk is named as such.

#include "FrmDatenblatt.h"
#include "ReportDocument.h"
#include "ReportWindowFixtures.h"

#include "core/Cls_Controler.h"
#include "core/FileWriteMessage.h"
#include "core/WindowSizeMemory.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "options/Form_DlgZu.h"
#include "projects/Cls_ProjectExport.h"
#include "reports/family/AnswerFile.h"
#include "selection/GridExport.h"

#include "FileChecks.h"
#include "FileSizeLimit.h"
#include "MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

using D = Cls_Definitions;

/// Words enough for a document, a PDF, a CSV file or an answer far above the limit.
QString manyWords() {
    return QStringLiteral("Kältemittel R404A, Luftkühler QX 2-04A; ").repeated(3000);
}

class FileWriters : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        QDir().mkpath(dir.filePath("config/frimo"));
        QDir().mkpath(dir.filePath("out"));
        controller.Envirement().UserPathReport = dir.filePath("report");
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", configBefore); }

    /// A report window whose document holds many words, its dialogs answered from queues.
    struct ReportWindow {
        explicit ReportWindow(Cls_Controler& controller, const QTemporaryDir& dir) {
            form.AppControler = &controller;
            auto fake = std::make_unique<FakeDialogs>();
            dialogs = fake.get();
            form.setDialogs(std::move(fake));
            form.document().loadFile(writeTemplate(dir, "t.tx", fieldsBody({11})));
            form.document().setFieldTextByName(QStringLiteral("F11"), manyWords());
        }
        FrmDatenblatt form;
        FakeDialogs* dialogs = nullptr;
    };

    QString out(const char* name) const { return dir.filePath(QStringLiteral("out/") + QLatin1String(name)); }
    QString settingsFile() const { return dir.filePath("config/frimo/frimo.conf"); }

    QTemporaryDir dir;
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    QByteArray configBefore;
};

TEST_F(FileWriters, EachWriterRefusesAFileAboveTheSizeLimitNamingItAndKeepsTheOldFile) {
    constexpr std::uint64_t kLimit = 16 * 1024;
    // A settings file just below the limit: the window sizes or the altitude push it over.
    const QByteArray settings = "[Firma]\nKopfzeile1=" + QByteArray(int(kLimit) - 40, 'x') + "\n";
    QTableView grid;
    QStandardItemModel model(400, 3);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("Luftkühler QX 2-04A %1").arg(row)));
    grid.setModel(&model);
    QWidget sized;
    sized.setObjectName(QStringLiteral("FrmSizeTest"));

    const struct {
        const char* writer;
        QString file;
        QByteArray old;
        int16_t leadText;               // the message's first words; 0: the text is only the cause
        std::function<QString()> write; // the message the user gets
    } cases[] = {
        {"the report window's Save as", out("offer.rtf"), "{\\rtf1 the old offer}", 3951,
         [&] {
             ReportWindow w(controller, dir);
             w.dialogs->saveAnswers.push_back(FileChoice{"offer.rtf", out("offer.rtf")});
             EXPECT_EQ(w.form.saveDocumentAs(), FrmDatenblatt::SaveOutcome::Failed);
             return boxes.boxes.value(0).text;
         }},
        {"the report window's PDF export", out("offer.pdf"), "%PDF-1.4 the old offer", 3561,
         [&] {
             ReportWindow w(controller, dir);
             w.dialogs->saveAnswers.push_back(FileChoice{"offer.pdf", out("offer.pdf")});
             EXPECT_EQ(w.form.exportPdfAs(), FrmDatenblatt::SaveOutcome::Failed);
             return boxes.boxes.value(0).text;
         }},
        {"the report window's print into a PDF file", out("printed.pdf"), "%PDF-1.4 the old print", 3561,
         [&] {
             ReportWindow w(controller, dir);
             PrintChoice choice;
             choice.outputFile = out("printed.pdf");
             w.dialogs->printAnswers.push_back(choice);
             w.form.PrintReport();
             return boxes.boxes.value(0).text;
         }},
        {"the answer to the calling program", out("caller.txt"), "P_devicetype=2\r\nP_language=de\r\n", 0,
         [&] {
             EXPECT_FALSE(frimo::answer::writeAnswerFile(controller, out("caller.txt"), manyWords()));
             return boxes.boxes.value(0).text;
         }},
        {"the CSV export of a result grid", out("grid.csv"), "old;grid;\r\n", 3953,
         [&] {
             EXPECT_FALSE(frimo::writeCsvFile(out("grid.csv"), frimo::gridCsvLines(grid), controller));
             return boxes.boxes.value(0).text;
         }},
        {"the project window's grid export", out("project.csv"), "old;project;\r\n", 3953,
         [&] {
             EXPECT_FALSE(Cls_ProjectExport().exportDgrid(out("project.csv"), grid, controller));
             return boxes.boxes.value(0).text;
         }},
        {"the altitude kept in the settings", settingsFile(), settings, 0,
         [&] {
             Form_DlgZu options;
             options.AppControler = &controller;
             options.ViewActiveId = D::I_RKL;
             options.SetGeodLevel(350);
             return boxes.boxes.value(0).text;
         }},
        {"the window sizes kept in the settings", settingsFile(), settings, 0,
         [&] {
             frimo::FileWriteResult reported;
             const auto previous = frimo::WindowSizeMemory::setWriteFailureReporter(
                 [&](const frimo::FileWriteResult& written) { reported = written; });
             frimo::WindowSizeMemory* memory = frimo::WindowSizeMemory::of(&sized);
             sized.show();
             sized.resize(sized.width() == 640 ? 700 : 640, 480);
             memory->flush();
             sized.hide();
             frimo::WindowSizeMemory::setWriteFailureReporter(previous);
             return frimo::fileWriteFailureText(controller, reported);
         }},
    };
    for (int16_t language : {D::I_Sp_D, D::I_Sp_E}) {
        controller.i_spracheflag = language;
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.writer << ", language " << language);
            writeFileBytes(c.file, c.old);
            const QStringList before = folderEntries(QFileInfo(c.file).path());
            boxes.boxes.clear();
            QString message;
            {
                const FileSizeLimit limit(kLimit);
                ASSERT_TRUE(limit.isValid());
                message = c.write();
            }
            // The reason in the user's words, with the sentence that the old file stays.
            EXPECT_TRUE(message.contains(controller.LoadString(frimo::kTextWriteTooLarge) + QLatin1Char(' ') +
                                         controller.LoadString(frimo::kTextPreviousFileKept)))
                << message.toStdString();
            if (c.leadText != 0) {
                EXPECT_TRUE(message.startsWith(controller.LoadString(c.leadText)));
            }
            EXPECT_LE(boxes.boxes.size(), 1);
            EXPECT_EQ(fileBytes(c.file), c.old) << "the old file byte for byte";
            EXPECT_EQ(folderEntries(QFileInfo(c.file).path()), before) << "nothing left beside it";
        }
    }
    // With room again the same writes go through.
    ReportWindow w(controller, dir);
    w.dialogs->saveAnswers.push_back(FileChoice{"offer.rtf", out("offer.rtf")});
    EXPECT_EQ(w.form.saveDocumentAs(), FrmDatenblatt::SaveOutcome::Done);
    EXPECT_GT(QFileInfo(out("offer.rtf")).size(), qint64(kLimit));
}

// A disk that fills up during the write is named as a full disk, not as "Unknown error"; the
// export's file stays as it was.
TEST_F(FileWriters, AFullDiskIsNamedAsSuchInTheUsersLanguage) {
    const struct {
        int16_t language;
        const char* message;
    } cases[] = {
        {D::I_Sp_D,
         "Die Datei konnte nicht geschrieben werden: %1\nDer Datenträger ist voll. Schaffen Sie Platz "
         "auf dem Datenträger (oder wählen Sie einen anderen Ort) und versuchen Sie es erneut. Ihre "
         "bisherige Datei bleibt unverändert."},
        {D::I_Sp_E,
         "The file could not be written: %1\nThe disk is full. Free some space on the disk (or choose "
         "another place) and try again. Your previous file stays as it was."},
    };
    const QString file = out("export.csv");
    for (const auto& c : cases) {
        controller.i_spracheflag = c.language;
        writeFileBytes(file, "old;export;\r\n");
        boxes.boxes.clear();
        {
            const frimo::WriteFailureInjection full(ENOSPC, 4096);
            EXPECT_FALSE(frimo::writeCsvFile(file, QStringList(2000, manyWords().left(200)), controller));
        }
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), QString::fromUtf8(c.message).arg(file).toStdString());
        EXPECT_EQ(fileBytes(file), "old;export;\r\n");
        EXPECT_EQ(folderEntries(dir.filePath("out")), QStringList{"export.csv"});
    }
}

} // namespace
