// The caller start and the login on fixture databases: a parameter file opens the start menu in
// the caller's language or the line's window with the caller's buttons and search; the login of
// a protected installation comes before any window, lets in only the stored pair, ends the
// program without writing after Cancel or the third failure, and stores a clear password as a
// salted hash after the first login.

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/FormStartup.h"
#include "core/FrmPasswort.h"
#include "core/PasswordHash.h"
#include "core/QtTranslations.h"
#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Globals.h"

#include "ControlerFakes.h"
#include "DbFixture.h"
#include "MessageBoxRecorder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs whole program starts on fixture databases, with the selection windows replaced by fakes
// that write their calls to a shared log. A test first prepares the databases or the parameter
// file, then starts through ReadStartParameterDatei or initAppControler, and last reads the log,
// the recorded boxes, the controller and the stored rows. Whatever is to act on the modal login
// has to be queued before the start, since the start does not return while the login is open.
// Plain tests beside the fixture check the credential rules, the password hash and the login
// window without a program start.
class CallerAndLogin : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The list is shared by pointer because the fake windows write to it as well, and they are
        // owned by whoever called the factory.
        log = std::make_shared<QStringList>();
        resetComponents();
        frimo::Components& c = frimo::components();
        for (int16_t line = 0; line < frimo::kLineCount; ++line)
            c.selectionWindow[line] = [this, line] {
                auto window = std::make_unique<FakeWindow>(line, log);
                windows[line] = window.get();
                return window;
            };
        // The start window is the real one. The log entry is written before it is built, which
        // lets a test tell whether the start got this far and whether it did so before the login.
        c.startWindow = [this](Cls_Controler& controller) -> QWidget* {
            log->append("start window");
            return new FormStartup(controller);
        };
        makeProduct(QString(kProductBase) + kGroups);
        // The app object comes last, when the factories and the product database are in place; a
        // test that needs another state at the start builds a new one after preparing it.
        app = std::make_unique<Cls_AppObject>();
    }
    void TearDown() override {
        // The app goes first, while the components and globals its windows may still use are
        // intact. Translations, components and the two global names live as long as the process
        // and would otherwise leak into the next test; 0 is none of the five language numbers.
        app.reset();
        frimo::installQtTranslations(0);
        resetComponents();
        g_SystemName.clear();
        g_SystemJahr.clear();
        DbFixture::TearDown();
    }

    Cls_Controler& controller() { return app->getCtrlr(); }

    // Writes the bytes as given: without the text flag neither line ends nor zero bytes are
    // changed. A second call replaces the content of the same file. The local QFile closes on
    // return, so the content is on disk before the program reads it.
    QString parameterFile(const QByteArray& content) {
        const QString file = path("caller.txt");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return file;
    }
    // The caller flag sits on the controller of the current app object, so it has to be set again
    // after a test replaces the app. The result is that of the whole start, not just of reading
    // the file.
    bool callerStart(const QByteArray& content) {
        controller().IsTaviAufrufer = true;
        return app->ReadStartParameterDatei(parameterFile(content));
    }

    /// A caller start with a parameter file that is not there, after storing the language `stored`
    /// in the project database (0: none): one box, `message` and the file's path.
    void expectMissingFileSaid(int16_t stored, const char* message) {
        // With 0 this helper changes nothing, so a project database prepared earlier keeps its
        // language; the test with its own settings file relies on that. Any other number is
        // written before the new app is built, so that the start finds it.
        if (stored != 0)
            prepareProject(QStringLiteral("UPDATE velgo_reporthead SET sprachid = %1 WHERE reportheadid = 0")
                               .arg(stored));
        MessageBoxRecorder boxes;
        app = std::make_unique<Cls_AppObject>();
        controller().IsTaviAufrufer = true;
        const QString missing = path("nicht da.txt");
        EXPECT_FALSE(app->ReadStartParameterDatei(missing));
        // The assertion leaves this helper alone, not the calling test, so a caller's loop goes on
        // and the caller still restores the default locale.
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text.toStdString(),
                  (QString::fromUtf8(message) + QDir::toNativeSeparators(missing)).toStdString());
    }

    /// The project database prepared before the start.
    void prepareProject(const QString& update) {
        {
            // The inner block ends this persistence object before the test goes on, so the start
            // under test opens the database through an object of its own.
            Cls_Persistent persistent(nullptr);
            ASSERT_TRUE(persistent.DatenbankOffnen()) << persistent.lastError().toStdString();
            project(update);
        }
    }
    // Reads one value over a connection of its own, independent of the program's. Query and
    // connection object die with the inner block because Qt wants no user left when removeDatabase
    // runs. A failed query or a missing row gives an invalid value, which reads as an empty text
    // or 0. The path is the default one, so a project database in another folder is not seen here.
    QVariant stored(const QString& sql) {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(defaultProjectPath());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) value = q.value(0);
        }
        QSqlDatabase::removeDatabase("check");
        return value;
    }

    /// Runs `act` on the login window once it is open; records whether one opened.
    void whenLoginOpens(std::function<void(FrmPasswort&)> act) {
        // The timer fires at the next turn of an event loop, which during a start is the loop of
        // the modal login. It therefore has to be armed before the start. If no login opens, it
        // finds no visible window, leaves loginShown false and calls nothing.
        QTimer::singleShot(0, [this, act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* login = qobject_cast<FrmPasswort*>(w); login && login->isVisible()) {
                    loginShown = true;
                    // Taken at this moment because the log is only a list: after the start it
                    // could no longer tell whether the start window came before or after the
                    // login.
                    windowsBeforeLogin = log->contains("start window");
                    act(*login);
                    return;
                }
        });
    }
    // Goes through the real boxes and the OK button, so that the window's own counting of failures
    // and its messages take part. Being static, it can be called from lambdas that capture
    // nothing.
    static void attempt(FrmPasswort& login, const QString& user, const QString& password) {
        login.txtBenutzer->setText(user);
        login.txtPasswort->setText(password);
        QTest::mouseClick(login.BtnOK, Qt::LeftButton);
    }

    CallLog log;
    // Bare pointers to windows owned elsewhere. They are not cleared when a test replaces the app,
    // so after that an entry may only be compared with null.
    FakeWindow* windows[frimo::kLineCount] = {};
    std::unique_ptr<Cls_AppObject> app;
    bool loginShown = false;
    bool windowsBeforeLogin = false;
};

// Caller start ----------------------------------------------------------------------------------

TEST_F(CallerAndLogin, StartMenuRequestOpensTheStartWindowInTheCallersLanguage) {
    MessageBoxRecorder boxes;
    // Without P_devicetype the file asks for the start menu instead of a line's window. The value
    // aircooler has to arrive as the menu "luftkuehler", and the language en as number 2.
    ASSERT_TRUE(callerStart("P_coolertype=aircooler\r\nP_language=en\r\n"))
        << (boxes.boxes.isEmpty() ? std::string() : boxes.boxes[0].text.toStdString());
    auto* start = qobject_cast<FormStartup*>(controller().ViewStartup.data());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(controller().i_spracheflag, 2);
    EXPECT_EQ(start->showMenu(), "luftkuehler");
    EXPECT_EQ(start->findChild<QPushButton*>("TXTLKR")->text(), "DX air cooler");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(CallerAndLogin, RussianOrSpanishCodesRunInGerman) {
    MessageBoxRecorder boxes;
    // English is set beforehand so that the expected 1 shows that the code ru itself leads to
    // German and does not simply leave the present language. The file also ends its lines with a
    // bare line feed, unlike the files with carriage returns in the other tests.
    controller().GetEnvt().WertSprachID = 2;
    ASSERT_TRUE(callerStart("P_coolertype=liquefier\nP_language=ru\n"));
    EXPECT_EQ(controller().i_spracheflag, 1);
    auto* start = qobject_cast<FormStartup*>(controller().ViewStartup.data());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->findChild<QPushButton*>("BEENDEN")->text(), "Beenden");
}

TEST_F(CallerAndLogin, DeviceTypeRequestOpensTheLineWithTheCallersButtonsAndSearches) {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(callerStart("P_coolertype=aircooler\r\nP_language=es\r\nP_devicetype=2\r\nP_QX=QX\r\n"
                            "P_lamB=B\r\nP_AutoSuchen=Off\r\nP_qcapacity=1.5\r\n"));
    EXPECT_FALSE(log->contains("start window"));
    ASSERT_NE(windows[2], nullptr);
    EXPECT_TRUE(windows[2]->isVisible());
    EXPECT_EQ(controller().i_spracheflag, 1);
    EXPECT_EQ(controller().UserData().Typauswahl(), 2);
    EXPECT_EQ(controller().LKRAuswahlkriterien().QoKaelteleistung, 1.5);
    QStringList buttons;
    // Keeps button calls and the search in the order they were logged, so the comparison also
    // fixes the sequence: QX sets button 0, lamB sets button 12, each followed by its picture, and
    // the search comes after both.
    for (const QString& entry : *log)
        if (entry.startsWith("MachVerd") || entry == "Suchen") buttons << entry;
    EXPECT_EQ(buttons,
              (QStringList{"MachVerdPerlaneN.setButtonActive 0 1", "MachVerdPerlaneN.showActivesBild 0",
                           "MachVerdLam.setButtonActive 12 1", "MachVerdLam.showActivesBild 12", "Suchen"}));
}

// A file named relative to the folder the program started in is that folder's file, and the
// answer is to replace that same file, named in full.
TEST_F(CallerAndLogin, ARelativeFileNameIsTheFileInTheStartFolder) {
    MessageBoxRecorder boxes;
    const QString file =
        parameterFile("P_coolertype=aircooler\r\nP_language=de\r\nP_devicetype=2\r\nP_AutoSuchen=Off\r\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(file).path()));
    controller().IsTaviAufrufer = true;
    const bool started = app->ReadStartParameterDatei("caller.txt");
    // The working folder belongs to the whole process, so it is put back before the first
    // assertion that could leave the test.
    QDir::setCurrent(before);
    ASSERT_TRUE(started) << boxes.boxes.value(0).text.toStdString();
    ASSERT_NE(windows[2], nullptr);
    const QFileInfo named(controller().Auswahlkriterien.StartParameterDateiName());
    EXPECT_TRUE(named.isAbsolute()) << named.filePath().toStdString();
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which makes two spellings of one file.
    EXPECT_EQ(named.canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

TEST_F(CallerAndLogin, QtsOwnTextsSpeakTheCallersLanguageWithoutTheStartWindow) {
    MessageBoxRecorder boxes;
    // German is installed first, so a French button can only come from the start. The button box
    // is built after the start, since it takes its captions when the button is created.
    frimo::installQtTranslations(1);
    ASSERT_TRUE(
        callerStart("P_coolertype=aircooler\r\nP_language=fr\r\nP_devicetype=2\r\nP_AutoSuchen=Off\r\n"));
    EXPECT_FALSE(log->contains("start window"));
    EXPECT_EQ(controller().i_spracheflag, 3);
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Annuler");
}

TEST_F(CallerAndLogin, CondenserAndDryCoolerButtonsGoToTheirPickers) {
    MessageBoxRecorder boxes;
    // P_CQH belongs to a picker of this line and sets button 16. P_QX, which sets a button in the
    // air cooler starts, sets none here, and the search still runs.
    ASSERT_TRUE(
        callerStart("P_coolertype=liquefier\r\nP_language=de\r\nP_devicetype=4\r\nP_CQH=CQH\r\nP_QX=QX\r\n"));
    QStringList buttons;
    for (const QString& entry : *log)
        if (entry.contains(".setButtonActive")) buttons << entry;
    EXPECT_EQ(buttons, QStringList{"MachVerdAlv.setButtonActive 16 1"});
    EXPECT_TRUE(log->contains("Suchen"));
}

TEST_F(CallerAndLogin, AButtonTheWindowDoesNotOfferIsNamedAndNoSearchRuns) {
    MessageBoxRecorder boxes;
    // One key fits the window and one does not. The fitting button is still set, the other is
    // named in a single box, and the search is left out because it would run with less than the
    // caller asked for.
    ASSERT_TRUE(callerStart("P_coolertype=aircooler\r\nP_language=de\r\nP_devicetype=2\r\nP_QX=QX\r\n"
                            "P_JXF=JXF\r\n"));
    EXPECT_TRUE(log->contains("MachVerdPerlaneN.setButtonActive 0 1"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("JXF")) << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(log->contains("Suchen"));
}

// A series key without a value asks for no series: nothing is named as not taken and the
// search runs with the series given.
TEST_F(CallerAndLogin, ASeriesKeyWithoutAValueAsksForNothing) {
    MessageBoxRecorder boxes;
    // The same file as in the test before except that P_JXF has no value, which turns the outcome
    // round: no box, and the search runs.
    ASSERT_TRUE(callerStart("P_coolertype=aircooler\r\nP_language=de\r\nP_devicetype=2\r\nP_QX=QX\r\n"
                            "P_JXF=\r\n"));
    EXPECT_TRUE(log->contains("MachVerdPerlaneN.setButtonActive 0 1"));
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.value(0).text.toStdString();
    EXPECT_TRUE(log->contains("Suchen"));
}

TEST_F(CallerAndLogin, ABadFileEndsWithItsMessageBeforeAnyDatabaseIsOpened) {
    // Without a project database the installation's language is the locale's.
    const QLocale previous;
    // Pins the language for the rows whose file gives none; otherwise their German texts would
    // depend on the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The messages are listed in the order of their boxes, so a row with two faults expects two
    // boxes. The content is a byte array with a stated length where it holds zero bytes, at which
    // a plain C string would end. That literal is split because a hex escape would swallow the E
    // that follows it.
    const struct {
        QByteArray content;
        QStringList messages;
        const char* fileLabel; // the line naming the file speaks the message's language
    } cases[] = {
        // The file's language where it was read; a file that cannot be read speaks the
        // installation's. Each message names the key and its value.
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=9\r\n",
         {"The value \"9\" of P_devicetype is not a known unit type; the known ones are 0 to 4."},
         "Parameter file"},
        // A broken line is named, in the language a line of the file names.
        {"P_coolertype=aircooler\r\n\r\nP_language=en\r\n",
         {"Line 2 of the file is empty; every line must hold key=value."},
         "Parameter file"},
        {"P_coolertype=boat\r\nP_language=en\r\n",
         {"The value \"boat\" of P_coolertype is not a known cooler type; the known ones are aircooler and "
          "liquefier."},
         "Parameter file"},
        // Without a language the unknown cooler type must still end the start, not open a line.
        {"P_coolertype=truck\r\nP_language=\r\nP_devicetype=2\r\n",
         {"P_language hat in der Datei keinen Wert.", "Der Wert „truck“ von P_coolertype ist kein bekannter "
                                                      "Kühlertyp; bekannt sind aircooler und liquefier."},
         "Parameterdatei"},
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                    16),
         {"Die eingegebene Datei enthält keine Parameter, um die Anwendung Frimo zu starten."},
         "Parameterdatei"},
    };
    const QString file = path("caller.txt");
    for (const auto& c : cases) {
        MessageBoxRecorder boxes;
        app = std::make_unique<Cls_AppObject>();
        EXPECT_FALSE(callerStart(c.content));
        QStringList texts;
        for (const auto& box : boxes.boxes) {
            // The last line names the file.
            const QString text = QString(box.text).replace("\r\n", "\n");
            EXPECT_TRUE(
                text.endsWith("\n" + QString::fromUtf8(c.fileLabel) + ": " + QDir::toNativeSeparators(file)))
                << box.text.toStdString();
            // Drops the last line, which the check above has covered: "message\nParameter file:
            // path" leaves "message".
            texts << text.section('\n', 0, -2);
            EXPECT_EQ(box.caption, "Frimo");
        }
        // Joined into one text, so that a missing, extra or reordered box shows up in a single
        // readable comparison.
        EXPECT_EQ(texts.join(" | ").toStdString(), c.messages.join(" | ").toStdString());
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
        EXPECT_TRUE(controller().ViewStartup.isNull());
        for (FakeWindow* window : windows)
            EXPECT_EQ(window, nullptr);
    }
    MessageBoxRecorder boxes;
    app = std::make_unique<Cls_AppObject>();
    controller().IsTaviAufrufer = true;
    // A folder in place of a file. It stands outside the table because callerStart would write a
    // file first, and it gives no language, so the German locale decides.
    EXPECT_FALSE(app->ReadStartParameterDatei(path(".")));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith("Der eingegebene Pfad ist ein Verzeichnis.\r\nParameterdatei: "))
        << boxes.boxes[0].text.toStdString();
    QLocale::setDefault(previous);
}

// A missing parameter file is named, in the language the installation runs in: the one its
// project database stores.
TEST_F(CallerAndLogin, AMissingFileIsNamedInTheInstallationsLanguage) {
    // A default-built QLocale is a copy of the current default, kept here to be put back at the
    // end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The row with 0 has to stay first. The rows after it create the project database, which
    // remains for the rest of the loop, so a later 0 would find the language of the row before.
    const struct {
        int16_t stored; // 0: no project database
        const char* message;
    } cases[] = {
        {0, "Die Datei existiert nicht.\r\nParameterdatei: "},
        {4, "Файл не существует.\r\nФайл параметров: "},
        {2, "The file does not exist.\r\nParameter file: "},
        {5, "El archivo no existe.\r\nArchivo de parámetros: "},
    };
    for (const auto& c : cases) {
        // The checks sit in a shared helper, so the trace is what tells which row failed.
        SCOPED_TRACE(c.stored);
        expectMissingFileSaid(c.stored, c.message);
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
    }
    QLocale::setDefault(previous);
}

// Without a project database, or with a language there that is none of the five, the
// installation speaks the user's locale's language; any other locale's is German.
TEST_F(CallerAndLogin, WithoutAStoredLanguageTheInstallationSpeaksTheLocalesLanguage) {
    const QLocale previous;
    // Rows with 0 come before those with 6 for the same reason as above: once a row has stored a
    // number, the database exists. The 6 lies just past the language numbers 1 to 5, so the locale
    // has to decide, as it does without a database.
    const struct {
        int16_t stored; // 0: no project database
        QLocale::Language locale;
        const char* message;
    } cases[] = {
        {0, QLocale::German, "Die Datei existiert nicht.\r\nParameterdatei: "},
        {0, QLocale::English, "The file does not exist.\r\nParameter file: "},
        {0, QLocale::French, "Le fichier n'existe pas.\r\nFichier de paramètres\u00A0: "},
        {0, QLocale::Russian, "Файл не существует.\r\nФайл параметров: "},
        {0, QLocale::Spanish, "El archivo no existe.\r\nArchivo de parámetros: "},
        {0, QLocale::Italian, "Die Datei existiert nicht.\r\nParameterdatei: "},
        {6, QLocale::French, "Le fichier n'existe pas.\r\nFichier de paramètres\u00A0: "},
        {6, QLocale::Spanish, "El archivo no existe.\r\nArchivo de parámetros: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.locale).toStdString() + " " + std::to_string(c.stored));
        // Set before the helper builds its new app, so the start runs under this locale from its
        // first step.
        QLocale::setDefault(QLocale(c.locale));
        expectMissingFileSaid(c.stored, c.message);
    }
    QLocale::setDefault(previous);
}

// An installation that names its own settings file in the product database keeps its project
// database in the folder that file names: the language stored there is the installation's.
TEST_F(CallerAndLogin, TheInstallationsLanguageIsReadWhereItsOwnSettingsFileSays) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The order matters: the product database has to name the settings file, and folder and file
    // have to exist, before prepareProject creates the project database, or it would land in the
    // default folder.
    makeProduct("INSERT INTO Velgo_Versionsverwaltung VALUES (49999, 'frimo_eigen.ini');");
    ASSERT_TRUE(QDir().mkpath(path("eigen")));
    writeIni("frimo_eigen.ini", path("eigen").toUtf8());
    prepareProject("UPDATE velgo_reporthead SET sprachid = 2 WHERE reportheadid = 0");
    // Makes sure the database really lies in the named folder; without this the test could pass on
    // one in the default place.
    ASSERT_TRUE(QFileInfo::exists(QDir(path("eigen")).filePath(QLatin1String(frimo::kProjectDatabaseFile))));
    // Passes 0 because the language 2 is already stored. The default locale is German, so an
    // English message can only come from that database.
    expectMissingFileSaid(0, "The file does not exist.\r\nParameter file: ");
    QLocale::setDefault(previous);
}

TEST_F(CallerAndLogin, AFailedInitialisationEndsTheCallerStart) {
    // The parameter file below is valid, so the failure comes from the removed product database
    // and not from reading the file.
    QFile::remove(productPath());
    MessageBoxRecorder boxes;
    EXPECT_FALSE(callerStart("P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=2\r\n"));
    EXPECT_FALSE(boxes.boxes.isEmpty());
    EXPECT_EQ(windows[2], nullptr);
}

// Login ------------------------------------------------------------------------------------------

TEST(LoginRule, UserNameIgnoresCasePasswordIsExactAndEmptyValuesLetNobodyIn) {
    const QString hash = frimo::hashPassword("Geheim1");
    // Each row is the typed pair, the stored pair and the verdict. Case is ignored for the user
    // beyond ASCII too (Müller, MÜLLER), while blanks around a value count. In the last row the
    // password fits its hash, yet the blank stored user refuses the login, since a blank stands
    // for a missing value.
    const struct {
        const char* user;
        const char* password;
        QString storedUser;
        QString storedPassword;
        bool ok;
    } cases[] = {
        {"Meier", "Geheim1", "Meier", hash, true},
        {"MEIER", "Geheim1", "Meier", hash, true},
        {"meier", "Geheim1", "Meier", "Geheim1", true}, // a clear value of an older database
        {"Meier", "geheim1", "Meier", hash, false},
        {"Meier", "GEHEIM1", "Meier", "Geheim1", false},
        {" Meier", "Geheim1", "Meier", hash, false},
        {"Meier", "Geheim1 ", "Meier", hash, false},
        {"Müller", "Geheim1", "MÜLLER", hash, true},
        // A report head without values (read as single blanks) or with empty ones.
        {" ", " ", " ", " ", false},
        {"", "", "", "", false},
        {"Meier", " ", "Meier", " ", false},
        {" ", "Geheim1", " ", hash, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrmPasswort::credentialsMatch(c.user, c.password, c.storedUser, c.storedPassword), c.ok)
            << c.user << "/" << c.password;
}

TEST(LoginRule, PasswordHashIsSaltedPbkdf2) {
    // Published PBKDF2-HMAC-SHA256 vectors (password "password", salt "salt").
    EXPECT_EQ(frimo::pbkdf2Sha256("password", "salt", 1).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(frimo::pbkdf2Sha256("password", "salt", 2).toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(frimo::pbkdf2Sha256("password", "salt", 4096).toHex(),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    const QString a = frimo::hashPassword("Geheim1");
    const QString b = frimo::hashPassword("Geheim1");
    // Equal passwords give different texts because each call draws its own salt. Matching
    // therefore has to take the salt out of the stored text, and two hashes can't be compared to
    // see whether the passwords agree.
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains("Geheim1"));
    EXPECT_TRUE(frimo::isPasswordHash(a));
    EXPECT_TRUE(frimo::passwordMatches("Geheim1", b));
    EXPECT_FALSE(frimo::passwordMatches("Geheim2", b));
    // Has the right prefix, but no number of rounds and an empty salt and hash; such a text has to
    // be refused.
    EXPECT_FALSE(frimo::passwordMatches("Geheim1", "pbkdf2-sha256$x$$"));
}

TEST(LoginRule, AStoredHashOfFewerRoundsThanTheProgramWritesLetsNobodyIn) {
    // A hash as anyone can write it into the project database: right for its password, but of
    // fewer rounds than the program's, so as cheap to make as a clear password.
    const auto handMade = [](const char* password, int rounds) {
        const QByteArray salt = "sixteen byte salt";
        // The stored form is prefix, rounds, salt and hash, parted by "$", with the last two in
        // Base64. The salt and hash go in with one call, so neither is searched for place markers.
        return QString("pbkdf2-sha256$%1$%2$%3")
            .arg(rounds)
            .arg(QString::fromLatin1(salt.toBase64()),
                 QString::fromLatin1(frimo::pbkdf2Sha256(password, salt, rounds).toBase64()));
    };
    // The limit is tested on both sides: one round fewer than kPasswordIterations is refused
    // although the password is right, exactly that number is accepted.
    const struct {
        QString stored;
        bool ok;
    } cases[] = {
        {handMade("Geheim1", 1), false},
        {handMade("Geheim1", 1000), false},
        {handMade("Geheim1", frimo::kPasswordIterations - 1), false},
        {handMade("Geheim1", frimo::kPasswordIterations), true},
        {frimo::hashPassword("Geheim1"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frimo::passwordMatches("Geheim1", c.stored), c.ok) << c.stored.toStdString();
        EXPECT_EQ(FrmPasswort::credentialsMatch("Meier", "Geheim1", "Meier", c.stored), c.ok)
            << c.stored.toStdString();
    }
}

TEST_F(CallerAndLogin, LoginComesBeforeAnyWindowAndStoresTheHashAfterTwoFailures) {
    // Destination 25 is what makes the start ask for a login; the neighbours 24 and 26 are tested
    // further down. The password is stored in clear here so that the first login has something to
    // convert.
    prepareProject(
        "UPDATE velgo_reporthead SET DestID=25, Benutzer='Meier', Passwort='Geheim1' WHERE reportheadid=0");
    MessageBoxRecorder boxes;
    whenLoginOpens([](FrmPasswort& login) {
        // A wrong case in the password and a wrong user are two failures, one short of the limit
        // of three. The third try succeeds, with the user name in other case.
        attempt(login, "Meier", "geheim1");
        attempt(login, "Maier", "Geheim1");
        EXPECT_EQ(login.failures(), 2);
        EXPECT_TRUE(login.isVisible());
        attempt(login, "MEIER", "Geheim1");
    });
    ASSERT_TRUE(app->initAppControler());
    EXPECT_TRUE(loginShown);
    EXPECT_FALSE(windowsBeforeLogin);
    EXPECT_TRUE(log->contains("start window"));
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text,
              "Benutzername oder Passwort nicht gefunden! Bitte überprüfen Sie Ihre Eingabe.");
    EXPECT_EQ(boxes.boxes[0].style, 64);
    // The clear value is now a salted hash, in memory and in the database.
    const QString hash = stored("SELECT Passwort FROM velgo_reporthead WHERE reportheadid=0").toString();
    EXPECT_TRUE(frimo::isPasswordHash(hash)) << hash.toStdString();
    EXPECT_TRUE(frimo::passwordMatches("Geheim1", hash));
    // Hashing twice would give two different texts, so equality shows that one hash was made and
    // put in both places.
    EXPECT_EQ(controller().GetEnvt().WertPasswort, hash);
}

TEST_F(CallerAndLogin, CancelOrTheThirdFailureEndWithoutAWindowAndWithoutWriting) {
    prepareProject("UPDATE velgo_reporthead SET DestID=25, Benutzer='Meier', Passwort='Geheim1', an='vorher' "
                   "WHERE reportheadid=0");
    // Three ways out without a login: Cancel at once, Cancel after one failure, and three failures
    // with no Cancel, where the window has to end by itself.
    const std::function<void(FrmPasswort&)> endings[] = {
        [](FrmPasswort& login) { QTest::mouseClick(login.btnAbbrechen, Qt::LeftButton); },
        [](FrmPasswort& login) {
            attempt(login, "Meier", "falsch");
            QTest::mouseClick(login.btnAbbrechen, Qt::LeftButton);
        },
        [](FrmPasswort& login) {
            for (int i = 0; i < 3; ++i)
                attempt(login, "Meier", "Geheim");
        },
    };
    int ending = 0;
    for (const auto& end : endings) {
        app = std::make_unique<Cls_AppObject>();
        // Differs from the stored "vorher", so that an ending which wrote the report head would be
        // noticed in the database.
        controller().GetEnvt().WertAn = "nachher";
        MessageBoxRecorder boxes;
        // The flag keeps its value from the round before and would hide a login that did not open.
        loginShown = false;
        whenLoginOpens(end);
        EXPECT_FALSE(app->initAppControler()) << ending;
        EXPECT_TRUE(loginShown) << ending;
        EXPECT_TRUE(app->isEnded()) << ending;
        EXPECT_FALSE(log->contains("start window")) << ending;
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen()) << ending;
        EXPECT_EQ(stored("SELECT an FROM velgo_reporthead WHERE reportheadid=0").toString(), "vorher");
        EXPECT_EQ(stored("SELECT Passwort FROM velgo_reporthead WHERE reportheadid=0").toString(), "Geheim1");
        // Index 2 is the ending with three failures, and each of them has to show its box, the
        // last one included.
        if (ending == 2) {
            EXPECT_EQ(boxes.boxes.size(), 3);
        }
        ++ending;
    }
}

TEST_F(CallerAndLogin, OtherDestinationsAndEmptyCredentials) {
    for (int dest : {24, 26}) {
        prepareProject(
            QString("UPDATE velgo_reporthead SET DestID=%1, Benutzer='Meier', Passwort='x'").arg(dest));
        app = std::make_unique<Cls_AppObject>();
        loginShown = false;
        // Should a login open by mistake, Cancel closes it, so the test fails instead of waiting
        // for input.
        whenLoginOpens([](FrmPasswort& login) { QTest::mouseClick(login.btnAbbrechen, Qt::LeftButton); });
        EXPECT_TRUE(app->initAppControler()) << dest;
        // Lets the armed timer fire now if the start did not run an event loop. Left pending, it
        // would act on the login opened later in this test.
        QApplication::processEvents();
        EXPECT_FALSE(loginShown) << dest;
        // Ends this app before the next round prepares the project database.
        app.reset();
    }
    // Destination 25 without a stored pair: the blanks that stand for missing values are no login.
    prepareProject("UPDATE velgo_reporthead SET DestID=25, Benutzer=NULL, Passwort=NULL");
    app = std::make_unique<Cls_AppObject>();
    MessageBoxRecorder boxes;
    // Blanks, empty texts and a mix of both: three failures, so the third ends the start without a
    // Cancel.
    whenLoginOpens([](FrmPasswort& login) {
        attempt(login, " ", " ");
        attempt(login, "", "");
        attempt(login, " ", "");
    });
    EXPECT_FALSE(app->initAppControler());
    EXPECT_TRUE(loginShown);
    EXPECT_EQ(boxes.boxes.size(), 3);
}

TEST_F(CallerAndLogin, TheEndStoresTheLanguageOfTheStartWindow) {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(app->initAppControler());
    auto* start = qobject_cast<FormStartup*>(controller().ViewStartup.data());
    ASSERT_NE(start, nullptr);
    start->FSCommand("Espanol");
    // The value is read after this command because the language is stored as the program ends;
    // Spanish is number 5.
    start->FSCommand("beenden");
    EXPECT_TRUE(app->isEnded());
    EXPECT_EQ(stored("SELECT sprachid FROM velgo_reporthead WHERE reportheadid=0").toInt(), 5);
}

} // namespace

namespace {

TEST(LoginWindow, EnterMovesOnThenLogsInAndTheWindowHasNoCloseBox) {
    MessageBoxRecorder boxes;
    Cls_Controler controller;
    // Number 2 is English, so title and user label are expected in English, while the Cancel
    // button keeps the caption "Abbrechen".
    controller.i_spracheflag = 2;
    controller.Envirement().WertBenutzer = "Meier";
    controller.Envirement().WertPasswort = frimo::hashPassword("Geheim1");
    FrmPasswort login(controller);
    EXPECT_EQ(login.windowTitle(), "Password");
    EXPECT_EQ(login.lblBenutzer->text(), "User");
    EXPECT_EQ(login.btnAbbrechen->text(), "Abbrechen");
    // The window system draws only the hints listed, and the close box is not among them.
    EXPECT_TRUE(login.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_TRUE(login.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(login.windowFlags() & Qt::WindowCloseButtonHint);
    // The names other code finds the window and its parts by.
    EXPECT_EQ(login.objectName(), "FrmPasswort");
    const std::pair<QWidget*, const char*> parts[] = {
        {login.lblBenutzer, "lblBenutzer"},
        {login.lblPasswort, "lblPasswort"},
        {login.txtBenutzer, "txtBenutzer"},
        {login.txtPasswort, "txtPasswort"},
        {login.BtnOK, "BtnOK"},
        {login.btnAbbrechen, "btnAbbrechen"},
    };
    for (const auto& [part, name] : parts)
        EXPECT_EQ(part->objectName(), name);
    login.show();
    // A widget reports focus only in the active window, and the focus checks below depend on it.
    QApplication::setActiveWindow(&login);
    // Enter belongs to the boxes: on a button it neither logs in nor cancels.
    for (QPushButton* button : {login.BtnOK, login.btnAbbrechen}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        // This is the check that tells a cancel: a rejected dialog has the result 0, the same as
        // one still open.
        EXPECT_TRUE(login.isVisible()) << button->objectName().toStdString();
        EXPECT_EQ(login.result(), 0) << button->objectName().toStdString();
    }
    login.txtBenutzer->setFocus();
    QTest::keyClicks(login.txtBenutzer, "meier");
    // Enter in the first box moves on even though the stored pair is known; the login waits for
    // Enter in the password box.
    QTest::keyClick(login.txtBenutzer, Qt::Key_Return);
    EXPECT_TRUE(login.txtPasswort->hasFocus());
    EXPECT_FALSE(login.loggedIn());
    // Closing by the window system is refused.
    login.close();
    EXPECT_TRUE(login.isVisible());
    // Typing goes on after the refused close, which shows that the window still works and has kept
    // the user name entered before.
    QTest::keyClicks(login.txtPasswort, "Geheim1");
    QTest::keyClick(login.txtPasswort, Qt::Key_Return);
    EXPECT_TRUE(login.loggedIn());
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

} // namespace
