// The answer to the ordering system: the text of a DX caller start against its golden file, the
// writer's refusals, and the whole caller run (parameter file in, search, offer saved, answer
// written over the parameter file, program ended) with the failures that keep the program open.

#include "CallerRunFixture.h"
#include "ChoiceOfRow.h"
#include "DxReportFixture.h"
#include "MessageBoxRecorder.h"
#include "ReportWindowFixtures.h"
#include "UnprivilegedRerun.h"

#include "AnswerFile.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <optional>

namespace {

using D = Cls_Definitions;

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

/// A controller after a DX search in a caller start, as the answer reads it.
void dxCallerState(Cls_Controler& c) {
    frimo::registerLkrReports();
    c.i_spracheflag = D::I_Sp_D;
    c.s_SepDec = QStringLiteral(",");
    c.s_SepThou = QStringLiteral(".");
    c.Auswahlkriterien.setsprache(QStringLiteral("DE"));
    c.Auswahlkriterien.setKuehlerTyp(QStringLiteral("aircooler"));
    Cls_UserDataFilter& u = c.UserData();
    u.setTypauswahl(D::I_LKR);
    u.Lufteintritt = QStringLiteral("2");
    u.RaumTemperatur = 4;
    u.VerdampfTemp = -6.5;
    u.Kaelteleistung = 12.5;
    u.sKaeltemittel = QStringLiteral("R404A");
    u.sVentilator = QStringLiteral("EC-Ventilator");
    u.setActiveBtns({"QX", "JX", "", "QXI"});
    u.Lamellenart = QStringList{"B", "", "K"};
    auto record = std::make_shared<Cls_LKDReportdata>();
    record->s_GeraeteArtNr = QStringLiteral("2010110");
    c.setReportData(D::I_LKR, record);
}

/// The DX unit the document was made of: a fan, two other lines under one heading and a
/// housing row between them.
UnitChoice dxChoice() {
    UnitChoice choice;
    choice.line = D::I_LKR;
    choice.lines << testchoice::chosenLine(1, 3060, ":", "EC-Ventilator", "V5.90")
                 << testchoice::chosenLine(2, 1648, ":", "Montage", "S-1")
                 << testchoice::chosenLine(3, 1346, "#1:", "isolierte Tropfwanne", "V8.41")
                 << testchoice::chosenLine(4, 1648, ":", "Anstrich", "S-2");
    return choice;
}

TEST(DxAnswerFile, TheAnswerOfADxCallerStartMatchesItsGoldenFile) {
    Cls_Controler c;
    dxCallerState(c);
    QTemporaryDir dir;
    const QString path = dir.filePath("caller.txt");
    writeFile(path, "P_devicetype=2\r\n");
    MessageBoxRecorder boxes;
    const QString text = frimo::answer::buildAnswer(
        c, dxChoice(), QStringLiteral("A_dateiname=offer.rtf\r\nA_dateipfad=/home/u/offer.rtf"));
    ASSERT_TRUE(frimo::answer::writeAnswerFile(c, path, text));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    const QString written = readAll(path);
    // CR LF between the lines and after the last one.
    EXPECT_TRUE(written.endsWith("\r\n"));
    EXPECT_FALSE(QString(written).remove("\r\n").contains('\n'));
    QString lines = written;
    lines.replace("\r\n", "\n");
    const QString golden = readAll(QStringLiteral(FRIMO_TEST_DATA_DIR "/answer_dx.txt"));
    EXPECT_EQ(lines.toStdString(), golden.toStdString());
}

TEST(DxAnswerFile, WithoutAnAirInletTheRoomTemperatureIsEchoedAndNoRecordMeansAnEmptyArticle) {
    Cls_Controler c;
    dxCallerState(c);
    c.UserData().Lufteintritt.clear();
    c.setReportData(D::I_LKR, nullptr);
    c.Auswahlkriterien.setsprache(QString());
    QString parameters, results;
    frimo::answer::buildAnswer(c, UnitChoice{}, QString(), &parameters, &results);
    EXPECT_TRUE(
        parameters.startsWith("P_language=de\r\nP_coolertype=aircooler\r\nP_devicetype=2\r\nP_TDiff=4\r\n"))
        << parameters.toStdString();
    EXPECT_FALSE(parameters.contains("P_opt_dt1"));
    EXPECT_EQ(results, "A_article=");
}

/// True when a new file can be made in `folder`.
bool takesNewFile(const QString& folder) {
    QFile probe(folder + "/.probe");
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    probe.remove();
    return true;
}

/// A file this user may write in a folder that takes no new file: a read-only folder of the
/// test's where permissions bind this user, else the kernel's /proc, which takes no new file
/// from anybody (root included). Empty when this machine offers neither.
QString writableFileInLockedFolder(const QString& folder) {
    QDir().mkpath(folder);
    const QString file = folder + "/caller.txt";
    writeFile(file, "P_devicetype=2\r\n");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(file).isWritable() && !takesNewFile(folder)) return file;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString kernelFile = QStringLiteral("/proc/version");
    if (QFileInfo(kernelFile).isWritable() && !takesNewFile(QStringLiteral("/proc"))) return kernelFile;
    return {};
}

TEST(DxAnswerFile, TheWriterSaysWhyTheAnswerCannotBeWrittenInTheProgramsLanguage) {
    // Under root the write-protected file and the folder that may not be searched bind no one.
    if (ranAsUnprivilegedUser()) return;
    Cls_Controler c;
    QTemporaryDir dir;
    MessageBoxRecorder boxes;
    const QString gone = dir.filePath("gone.txt");
    const QString locked = writableFileInLockedFolder(dir.filePath("locked"));
    const QString lockedFolder = QFileInfo(locked).absolutePath();
    // Where permissions bind this user: a write-protected file, and a folder that may not be
    // searched (whether the file is there cannot be known).
    const QString protectedFile = dir.filePath("protected.txt");
    writeFile(protectedFile, "P_devicetype=2\r\n");
    QFile::setPermissions(protectedFile, QFile::ReadOwner);
    const bool permissionsBind = !QFileInfo(protectedFile).isWritable();
    const QString hidden = dir.filePath("hidden");
    QDir().mkpath(hidden);
    writeFile(hidden + "/caller.txt", "P_devicetype=2\r\n");
    QFile::setPermissions(hidden, QFile::ReadOwner | QFile::WriteOwner);
    // A link of the caller's file's name that leads to no file: a loop, a missing target.
    const QString loop = dir.filePath("loop.txt");
    const QString dangling = dir.filePath("dangling.txt");
    const bool links = QFile::link(loop, loop) && QFile::link(dir.filePath("nowhere.txt"), dangling);
    const struct {
        int16_t language;
        QString path;
        QString message;
        bool runs;
    } cases[] = {
        {D::I_Sp_E, loop,
         "The output file " + loop +
             " cannot be written: it is a symbolic link that leads to no file (its target is missing, or the "
             "links point to each other in a loop).",
         links},
        {D::I_Sp_D, dangling,
         "Die Output-Datei " + dangling +
             " kann nicht geschrieben werden: sie ist eine symbolische Verknüpfung, die zu keiner Datei "
             "führt "
             "(ihr Ziel fehlt, oder die Verknüpfungen verweisen im Kreis aufeinander).",
         links},
        {D::I_Sp_D, dir.path(), "Der eingegebene Pfad ist ein Verzeichnis.", true},
        {D::I_Sp_E, dir.path(), "The path entered is a folder.", true},
        {D::I_Sp_D, gone, "Die Output-Datei " + gone + " existiert nicht.", true},
        {D::I_Sp_E, gone, "The output file " + gone + " does not exist.", true},
        {D::I_Sp_F, QString(), "Le fichier de sortie  n'existe pas.", true},
        // A device is there, but it is no file to answer into.
        {D::I_Sp_R, "/dev/full", QString::fromUtf8("Не удаётся записать выходной файл /dev/full."),
         QFileInfo::exists("/dev/full")},
        // The answer is written beside the file first: the folder must take a new file.
        {D::I_Sp_D, locked,
         "Die Output-Datei " + locked + " kann nicht geschrieben werden: ihr Ordner " + lockedFolder +
             " erlaubt kein Schreiben (fehlende Berechtigung oder schreibgeschütztes Laufwerk).",
         !locked.isEmpty()},
        {D::I_Sp_S, locked,
         "No se puede escribir el archivo de salida " + locked + ": su carpeta " + lockedFolder +
             " no permite escribir (faltan permisos o la unidad está protegida contra escritura).",
         !locked.isEmpty()},
        {D::I_Sp_E, protectedFile, "The output file " + protectedFile + " cannot be written.",
         permissionsBind},
        {D::I_Sp_E, hidden + "/caller.txt",
         "The output file " + hidden + "/caller.txt cannot be written: its folder " + hidden +
             " does not allow writing (missing permission or a read-only drive).",
         permissionsBind},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.message.toStdString());
        if (!c2.runs) {
            std::cout << "not on this machine: " << c2.message.toStdString() << std::endl;
            continue;
        }
        c.i_spracheflag = c2.language;
        boxes.boxes.clear();
        const QByteArray before = QFileInfo(c2.path).isFile() ? readAll(c2.path).toUtf8() : QByteArray();
        EXPECT_FALSE(frimo::answer::writeAnswerFile(c, c2.path, QStringLiteral("P_language=de")));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(), c2.message.toStdString());
        if (!before.isEmpty()) {
            EXPECT_EQ(readAll(c2.path).toUtf8(), before);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(gone));
    QFile::setPermissions(hidden, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!locked.startsWith("/proc"))
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DxAnswerFile, AnAnswerWithALineThatWouldNotReadBackAsWrittenIsRefused) {
    const QString fileLines = QStringLiteral("A_dateiname=offer.rtf\r\nA_dateipfad=/home/u/offer.rtf");
    // Lines of one row each, their keys in German with what keeps a theme's rows apart.
    const auto lines = [](UnitChoice& choice, const QStringList& suffixes, const QStringList& articles) {
        choice.lines.clear();
        for (int i = 0; i < suffixes.size(); ++i)
            choice.lines << testchoice::chosenLine(int16_t(i), 1648, suffixes[i], "Montage", articles[i]);
    };
    const struct {
        const char* what;
        std::function<void(Cls_Controler&, UnitChoice&)> change;
        QString files;
        std::optional<QString> refused;
    } cases[] = {
        {"the golden answer", [](Cls_Controler&, UnitChoice&) {}, fileLines, std::nullopt},
        {"a line break in a value of the line's block",
         [](Cls_Controler& c, UnitChoice&) { c.UserData().sKaeltemittel = "R404A\r\nA_article=EVIL"; },
         fileLines, "P_combo_refrigerant=R404A\r\nA_article=EVIL"},
        {"a tab in the cooler type",
         [](Cls_Controler& c, UnitChoice&) { c.Auswahlkriterien.setKuehlerTyp("air\tcooler"); }, fileLines,
         "P_coolertype=air\tcooler"},
        {"a line separator in the fan",
         [](Cls_Controler& c, UnitChoice&) {
             c.UserData().sVentilator = QString("EC") + QChar(0x2028) + "x";
         },
         fileLines, "P_CboxFan=EC" + QString(QChar(0x2028)) + "x"},
        {"a lone line feed among the window's lines", [](Cls_Controler&, UnitChoice&) {},
         "A_dateiname=a\nA_x=1.rtf\r\nA_dateipfad=/home/u/a", "A_dateiname=a\nA_x=1.rtf"},
        {"a window line without a key", [](Cls_Controler&, UnitChoice&) {}, "=offer.rtf", "=offer.rtf"},
        {"a series code with \"=\"",
         [](Cls_Controler& c, UnitChoice&) {
             c.UserData().setActiveBtns({"QX", "J=X"});
         },
         fileLines, "J=X"},
        {"a series code that ends in a blank",
         [](Cls_Controler& c, UnitChoice&) {
             c.UserData().setActiveBtns({"QX", "JX "});
         },
         fileLines, "P_JX =JX "},
        {"one series in two letter cases",
         [](Cls_Controler& c, UnitChoice&) {
             c.UserData().setActiveBtns({"QX", "qx"});
         },
         fileLines, "P_qx=qx"},
        {"a fin with a line feed",
         [](Cls_Controler& c, UnitChoice&) { c.UserData().Lamellenart = QStringList{"B\nA_x"}; }, fileLines,
         "B\nA_x"},
        // Keys come of the string table; a key suffix that would break the line is refused all
        // the same.
        {"an accessory key with a line feed",
         [&](Cls_Controler&, UnitChoice& choice) { lines(choice, {":\nA_x:"}, {"V5.90"}); }, fileLines,
         "Sonstiges:\nA_x:"},
        {"an accessory key with \"=\"",
         [&](Cls_Controler&, UnitChoice& choice) { lines(choice, {"=1:"}, {"V5.90"}); }, fileLines,
         "Sonstiges=1:"},
        {"an accessory article with CR LF",
         [&](Cls_Controler&, UnitChoice& choice) {
             lines(choice, {":", ":"}, {"S-1", "S-2\r\nA_article=EVIL"});
         },
         fileLines, "S-2\r\nA_article=EVIL"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Cls_Controler c;
        dxCallerState(c);
        UnitChoice choice = dxChoice();
        k.change(c, choice);
        const frimo::answer::Answer answer = frimo::answer::composeAnswer(c, choice, k.files);
        EXPECT_EQ(answer.refusedLine, k.refused);
        if (answer.refusedLine) continue;
        // What the caller reads back: every line, each key once, none more.
        const QStringList lines = answer.text.split("\r\n");
        const auto read = Cls_StartParameterDatei::parse(frimo::answer::answerFileBytes(answer.text));
        ASSERT_EQ(read.status, Cls_StartParameterDatei::ReadStatus::Ok);
        EXPECT_EQ(read.keys.count(), lines.size());
        for (const QString& line : lines)
            EXPECT_TRUE(read.keys.contains(line.section('=', 0, 0))) << line.toStdString();
    }
}

TEST(DxAnswerFile, ARefusedAnswerIsShownAndTheCallersFileStaysAsItWas) {
    Cls_Controler c;
    dxCallerState(c);
    c.UserData().sKaeltemittel = QStringLiteral("R404A\r\nA_article=EVIL");
    QTemporaryDir dir;
    const QString path = dir.filePath("caller.txt");
    writeFile(path, "P_devicetype=2\r\n");
    c.Auswahlkriterien.setStartParameterDateiName(path);
    MessageBoxRecorder boxes;
    FrmDatenblatt form;
    form.AppControler = &c;
    frimo::answer::installCallerHooks(form);
    form.sAntwortZeilen = QStringLiteral("A_dateiname=offer.rtf");
    EXPECT_FALSE(form.AntwortDateiErstellen());
    EXPECT_EQ(readAll(path), "P_devicetype=2\r\n");
    ASSERT_EQ(boxes.boxes.size(), 1);
    // The line with its control characters shown as U+FFFD.
    EXPECT_EQ(
        boxes.boxes[0].text.toStdString(),
        "Die Antwort an das aufrufende Programm kann nicht geschrieben werden: die Zeile "
        "„P_combo_refrigerant=R404A\uFFFD\uFFFDA_article=EVIL“ ließe sich nicht als eigene Zeile "
        "Schlüssel=Wert zurücklesen (Zeilenumbruch oder Steuerzeichen, fehlender oder doppelter Schlüssel).");
}

// The whole caller run -------------------------------------------------------------------------

class CallerRun : public CallerRunFixture<DxReport> {
protected:
    /// Starts as the ordering system does and opens the offer of the first unit found.
    static constexpr const char* kParameters =
        "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=2\r\n"
        "P_combo_refrigerant=R404A\r\nP_airinlet=2\r\nP_evapor=-6\r\nP_qcapacity=5\r\n"
        "P_QX=QX\r\nP_lamK=K\r\nP_lamL=L\r\n";

    FrmDatenblatt* startAndOffer() {
        parameters = dir.filePath("auftrag.txt");
        writeFile(parameters, kParameters);
        return startWith(parameters);
    }

    /// Starts as the ordering system does with `commandLine` and opens the offer of the first
    /// unit found; nothing when the start or the search ended.
    FrmDatenblatt* startWith(const QString& commandLine) {
        app = std::make_unique<Cls_AppObject>();
        Cls_Controler& c = app->getCtrlr();
        c.IsTaviAufrufer = true;
        if (!app->ReadStartParameterDatei(commandLine)) return nullptr;
        SelectionWindow* dx = c.getView(D::I_LKR);
        if (dx == nullptr || !dx->getData()) return nullptr;
        dx->getData()->Items().move(0);
        article = dx->getData()->Items().value(QStringLiteral("typ")).toString();
        c.CallDatenblatt(D::I_LKR, D::I_ANGEBOTSBLATT, testchoice::ofWindow(c, D::I_LKR));
        const auto open = FrmDatenblatt::openReportWindows();
        if (open.empty()) return nullptr;
        FrmDatenblatt* form = open.back();
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form->setDialogs(std::move(fake));
        return form;
    }

    /// Ends a run inside a test, as the fixture's end does, so that the next can start.
    void endRun() {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (app && app->getCtrlr().AppConfigurator) app->getCtrlr().AppConfigurator->finalize();
        app.reset();
    }

    QString parameters;
    QString article;
    FakeDialogs* dialogs = nullptr;
};

TEST_F(CallerRun, TheAnswerGoesIntoTheFileReadWhateverBlanksTheCommandLineCarries) {
    // Three files that the command lines below tell apart: "d/p.txt", "d/p.txt " and, for a
    // command line that begins with a blank (a relative path), the folder " " of the working folder.
    const QString folder = dir.filePath("d");
    const QString work = dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(work + "/ " + folder));
    const QString plain = folder + "/p.txt";
    const QString trailing = folder + "/p.txt ";
    const QString leading = work + "/ " + folder + "/p.txt";
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    const struct {
        QString commandLine;
        QString fileRead;
        bool there;
    } cases[] = {
        {folder + "/p.txt ", trailing, true},     {folder + "/p.txt ", trailing, false},
        {" " + folder + "/p.txt", leading, true}, {" " + folder + "/p.txt", leading, false},
        {folder + "/p.txt", plain, true},         {folder + "/p.txt", plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.commandLine.toStdString() + "\"" + (c.there ? "" : " missing"));
        boxes.boxes.clear();
        const QString files[] = {plain, trailing, leading};
        for (const QString& file : files)
            writeFile(file,
                      QByteArray(kParameters) + "P_file=" + QFileInfo(file).fileName().toUtf8() + "\r\n");
        if (!c.there) QFile::remove(c.fileRead);
        QMap<QString, QString> before;
        for (const QString& file : files)
            before[file] = readAll(file);

        FrmDatenblatt* form = startWith(c.commandLine);
        if (c.there) {
            ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
            dialogs->saveAnswers.push_back(
                FileChoice{QStringLiteral("angebot.rtf"), dir.filePath("angebot.rtf")});
            form->btnAnTaviUebergeben_Click();
            EXPECT_TRUE(app->isEnded());
            EXPECT_TRUE(readAll(c.fileRead).contains("\r\nA_dateiname=angebot.rtf\r\n"));
        } else {
            // The start is refused with its message: there is no such file.
            EXPECT_EQ(form, nullptr);
            ASSERT_EQ(boxes.boxes.size(), 1);
            // In the installation's language, naming the file.
            const QString text = boxes.boxes[0].text;
            EXPECT_TRUE(text.startsWith(Cls_StartParameterDatei::readMessage(
                Cls_StartParameterDatei::ReadStatus::Missing, app->getCtrlr().i_spracheflag)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QFileInfo(c.fileRead).fileName())) << text.toStdString();
            EXPECT_FALSE(QFileInfo::exists(c.fileRead));
        }
        // Never another file.
        for (const QString& file : files) {
            if (file != c.fileRead) {
                EXPECT_EQ(readAll(file).toStdString(), before[file].toStdString()) << file.toStdString();
            }
        }
        endRun();
    }
    QDir::setCurrent(previousFolder);
}

TEST_F(CallerRun, ANameThatWouldForgeAnswerLinesIsRefusedAndTheProgramStaysOpen) {
    FrmDatenblatt* form = startAndOffer();
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    const QString before = readAll(parameters);
    const QString forged = dir.filePath("a\r\nA_article=EVIL\r\n.rtf");
    dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("a\r\nA_article=EVIL\r\n.rtf"), forged});
    form->btnAnTaviUebergeben_Click();
    EXPECT_FALSE(QFileInfo::exists(forged));
    EXPECT_EQ(readAll(parameters), before);
    EXPECT_FALSE(app->isEnded());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith("Der Name oder Ordner des Dokuments enthält einen Zeilenumbruch"));

    // Another name: the answer is written, and reads back with each key once.
    boxes.boxes.clear();
    const QString rtf = dir.filePath("angebot.rtf");
    dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("angebot.rtf"), rtf});
    form->btnAnTaviUebergeben_Click();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
    QFile file(parameters);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = Cls_StartParameterDatei::parse(file.readAll());
    ASSERT_EQ(read.status, Cls_StartParameterDatei::ReadStatus::Ok);
    EXPECT_EQ(read.keys.value("A_dateipfad"), rtf);
    EXPECT_EQ(read.keys.count(), readAll(parameters).count("\r\n"));
}

TEST_F(CallerRun, ParameterFileInSearchOfferSavedAnswerWrittenProgramEnded) {
    FrmDatenblatt* form = startAndOffer();
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();
    EXPECT_TRUE(form->handBackButtonVisible());
    const QString rtf = dir.filePath("angebot.rtf");
    dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("angebot.rtf"), rtf});
    form->btnAnTaviUebergeben_Click();

    EXPECT_TRUE(QFileInfo(rtf).isFile());
    const QString answer = readAll(parameters);
    const auto record = std::dynamic_pointer_cast<Cls_LKDReportdata>(app->getCtrlr().reportData(D::I_LKR));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->s_GeraeteBez, article);
    EXPECT_TRUE(
        answer.startsWith("P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=2\r\nP_airinlet=2\r\n"
                          "P_opt_dt1=true\r\nP_evapor=-6\r\nP_qcapacity=5\r\nP_combo_refrigerant=R404A\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains("\r\nA_dateiname=angebot.rtf\r\nA_dateipfad=" + rtf +
                                "\r\nA_article=" + record->s_GeraeteArtNr + "\r\n"))
        << answer.toStdString();
    EXPECT_TRUE(app->isEnded());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << messages().join(" | ").toStdString();
}

// A caller that names no air inlet, in English, under the separators of the system's locale (a
// "C" locale gives "."): the boxes the caller leaves alone hold numbers in the program's own
// format, so no check trips over them before the search.
TEST_F(CallerRun, AStartWithoutAnAirInletTripsOverNoNumberFormat) {
    parameters = dir.filePath("auftrag.txt");
    writeFile(parameters, "P_language=EN\r\nP_coolertype=aircooler\r\nP_devicetype=2\r\n"
                          "P_combo_refrigerant=R404A\r\nP_evapor=-6\r\nP_qcapacity=5\r\nP_QX=QX\r\n");
    app = std::make_unique<Cls_AppObject>();
    Cls_Controler& c = app->getCtrlr();
    c.IsTaviAufrufer = true;
    ASSERT_TRUE(app->ReadStartParameterDatei(parameters));
    for (const QString& m : messages())
        EXPECT_FALSE(m.contains("not a valid number") || m.contains("keine gültige Zahl")) << m.toStdString();
    SelectionWindow* dx = c.getView(D::I_LKR);
    ASSERT_NE(dx, nullptr);
    for (const char* name : {"tf_Lufteintritt", "tf_Traum", "tf_QoKaelteleistung"}) {
        auto* box = dx->widget()->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(frimo::parseLocaleNumber(box->text(), c.Envirement().separators()))
            << name << " " << box->text().toStdString();
    }
}

TEST_F(CallerRun, AFailedSaveOrAnswerKeepsTheProgramOpenACancelEndsIt) {
    FrmDatenblatt* form = startAndOffer();
    ASSERT_NE(form, nullptr) << messages().join(" | ").toStdString();

    // The document cannot be saved: no answer names it, the caller's file stays as it was.
    const QString before = readAll(parameters);
    dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("x.rtf"), dir.filePath("no/such/folder/x.rtf")});
    form->btnAnTaviUebergeben_Click();
    EXPECT_EQ(readAll(parameters), before);
    EXPECT_FALSE(app->isEnded());
    EXPECT_EQ(boxes.boxes.size(), 1);

    // The caller's file went away: the document is saved, the user told, the program stays.
    boxes.boxes.clear();
    QFile::remove(parameters);
    const QString rtf = dir.filePath("angebot.rtf");
    dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("angebot.rtf"), rtf});
    form->btnAnTaviUebergeben_Click();
    EXPECT_TRUE(QFileInfo(rtf).isFile());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Die Output-Datei " + parameters + " existiert nicht.");
    EXPECT_FALSE(QFileInfo::exists(parameters));
    EXPECT_FALSE(app->isEnded());

    // Cancelled: nothing saved, nothing answered; the program ends as the caller expects.
    boxes.boxes.clear();
    form->btnAnTaviUebergeben_Click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(app->isEnded());
}

} // namespace
