#include "core/db/ProjectDatabaseCheck.h"
#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"

#include "DbFixture.h"
#include "MessageBoxRecorder.h"
#include "OtherConnection.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

#include <atomic>
#include <thread>

namespace {

/// Collects what the program writes to its log while an instance lives.
class LogCapture {
public:
    LogCapture() {
        s_current = this;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (s_current != nullptr) s_current->text += text + QLatin1Char('\n');
        });
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QString text;

private:
    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

/// A message with its line breaks as plain "\n".
QString plain(QString text) {
    return text.remove(QLatin1Char('\r'));
}

class ProjectDatabaseStart : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        makeProduct(kProductBase);
        QDir().mkpath(frimo::defaultDataFolder());
        m_oldLocale = QLocale();
    }
    void TearDown() override {
        QLocale::setDefault(m_oldLocale);
        DbFixture::TearDown();
    }

    static QByteArray digest(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    /// Writes a database from a script at the project database's place.
    void makeProjectFile(const QString& script) {
        const QString name = QStringLiteral("fixture_project");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(defaultProjectPath());
            ASSERT_TRUE(db.open());
            QString error;
            EXPECT_TRUE(frimo::execSqlScript(db, script, &error)) << error.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QLocale m_oldLocale;
};

TEST_F(ProjectDatabaseStart, UnusableFileIsRefusedWithAMessageAndNeverTouched) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* logged; // part of the database's own message, which only the log gets
    };
    const Case cases[] = {
        {"no database at all",
         [this] {
             QFile f(defaultProjectPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         "file is not a database"},
        {"empty file",
         [this] {
             QFile f(defaultProjectPath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "no table"},
        {"another program's database",
         [this] {
             makeProjectFile(
                 "CREATE TABLE kunden (id INTEGER, name TEXT); INSERT INTO kunden VALUES (1, 'a');");
         },
         "holds: kunden"},
        {"another program's table of the same name",
         [this] {
             makeProjectFile(
                 "CREATE TABLE projekte (nr INTEGER, titel TEXT); INSERT INTO projekte VALUES (1, 'x');");
         },
         "holds: projekte"},
        {"corrupt pages",
         [this] {
             makeProjectFile(schemaScript());
             // The pages of the table that holds most rows become noise; the schema's own pages
             // stay readable.
             int root = 0;
             {
                 OtherConnection reading(defaultProjectPath());
                 root = reading.value("SELECT rootpage FROM sqlite_master WHERE name = 'VELGO_DialogValues'")
                            .toInt();
             }
             ASSERT_GT(root, 1);
             QFile f(defaultProjectPath());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(qint64(root - 1) * 4096);
             f.write(QByteArray(4096, char(0x5a)));
         },
         "in database main"},
        // Triggers and views the program did not create: a trigger can turn a save into a
        // deletion, or swallow it.
        {"a trigger that turns a save into a deletion",
         [this] {
             makeProjectFile(schemaScript() +
                             "CREATE TRIGGER save_becomes_delete AFTER UPDATE ON projektdetail BEGIN "
                             "DELETE FROM projektdetail WHERE projectid = NEW.projectid; END;");
         },
         "trigger save_becomes_delete"},
        {"a trigger that swallows new positions",
         [this] {
             makeProjectFile(schemaScript() + "CREATE TRIGGER swallow BEFORE INSERT ON projektdetail BEGIN "
                                              "SELECT RAISE(IGNORE); END;");
         },
         "trigger swallow"},
        {"a view",
         [this] { makeProjectFile(schemaScript() + "CREATE VIEW offen AS SELECT * FROM projekte;"); },
         "view offen"},
        {"an earlier build with a trigger, refused before its upgrade",
         [this] {
             makeProjectFile(
                 "CREATE TABLE velgo_reporthead (reportheadid INTEGER PRIMARY KEY, an TEXT, "
                 "sprachid INTEGER, DestID INTEGER);"
                 "INSERT INTO velgo_reporthead VALUES (0, 'Eigen', 3, 30);"
                 "CREATE TABLE projekte (id INTEGER PRIMARY KEY, name TEXT, kunde TEXT, angnummer TEXT);"
                 "CREATE TRIGGER keep_out AFTER INSERT ON projekte BEGIN DELETE FROM projekte; END;");
         },
         "trigger keep_out"},
    };
    for (const Case& c : cases) {
        QFile::remove(defaultProjectPath());
        c.make();
        const QByteArray before = digest(defaultProjectPath());
        const qint64 sizeBefore = QFileInfo(defaultProjectPath()).size();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        LogCapture log;
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen()) << c.name;
        const QString message = plain(persistent.lastError());
        EXPECT_TRUE(message.startsWith("The project database\n")) << c.name << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(defaultProjectPath()))) << c.name;
        EXPECT_TRUE(message.contains("move or rename the file")) << c.name;
        EXPECT_TRUE(message.contains("backup copy")) << c.name;
        // The database's words stay out of the message and go to the log.
        EXPECT_FALSE(message.contains(c.logged, Qt::CaseInsensitive)) << c.name;
        EXPECT_TRUE(log.text.contains(c.logged, Qt::CaseInsensitive)) << c.name << log.text.toStdString();
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen()) << c.name;
        EXPECT_FALSE(frimo::g_ConnProdukt().isOpen()) << c.name;
        EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
        EXPECT_EQ(QFileInfo(defaultProjectPath()).size(), sizeBefore) << c.name;
    }
}

TEST_F(ProjectDatabaseStart, MessageComesInTheUsersLanguage) {
    QFile f(defaultProjectPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Datenbankinhalt");
    f.close();
    struct Case {
        QLocale::Language language;
        const char* start;
    };
    const Case cases[] = {
        {QLocale::German, "Die Projektdatenbank\n"},  {QLocale::French, "La base de données de projets\n"},
        {QLocale::Russian, "База данных проектов\n"}, {QLocale::Spanish, "La base de datos de proyectos\n"},
        {QLocale::Italian, "Die Projektdatenbank\n"}, // a language the program lacks: German
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen());
        EXPECT_TRUE(plain(persistent.lastError()).startsWith(QString::fromUtf8(c.start)))
            << persistent.lastError().toStdString();
    }
    // A caller's language wins over the locale.
    QLocale::setDefault(QLocale(QLocale::German));
    Cls_Controler controller;
    controller.IsTaviAufrufer = true;
    controller.i_spraceFlagAusInputDatei = 2;
    Cls_Persistent persistent(&controller);
    EXPECT_FALSE(persistent.DatenbankOffnen());
    EXPECT_TRUE(plain(persistent.lastError()).startsWith("The project database\n"));
}

TEST_F(ProjectDatabaseStart, StartShowsTheMessageNotTheSqlAndEnds) {
    QFile f(defaultProjectPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'y'));
    f.close();
    QLocale::setDefault(QLocale(QLocale::English));
    MessageBoxRecorder boxes;
    LogCapture log;
    Cls_Controler controller;
    EXPECT_FALSE(controller.init());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(plain(boxes.boxes[0].text).startsWith("The project database\n"))
        << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(boxes.boxes[0].text.contains("SELECT", Qt::CaseInsensitive));
    EXPECT_FALSE(boxes.boxes[0].text.contains("not a database"));
    EXPECT_TRUE(log.text.contains("not a database"));
}

/// A project database as an earlier build made it: no accessory-line table, the positions
/// without the variant-cost flags, a project with a position, the report head with values.
const char* kEarlierBuild = R"(
CREATE TABLE velgo_reporthead (reportheadid INTEGER PRIMARY KEY, an TEXT, zuhaenden TEXT, faxan TEXT,
    angebotsnr TEXT, von TEXT, tel TEXT, faxvon TEXT, referenz TEXT, kuehlstelle TEXT, preisstellung TEXT,
    konditionen TEXT, lieferzeit TEXT, angebotgueltig TEXT, bemerkung TEXT, kopfzeile1 TEXT, kopfzeile2 TEXT,
    fusszeile TEXT, logopfad TEXT, sprachid INTEGER, DestID INTEGER, checklogopf TEXT, Passwort TEXT,
    Benutzer TEXT);
INSERT INTO velgo_reporthead (reportheadid, an, sprachid, DestID) VALUES (0, 'Kältebau Nord', 2, 30);
CREATE TABLE VELGO_DialogValues (ID INTEGER PRIMARY KEY, dlgID TEXT NOT NULL, valueTypID TEXT NOT NULL,
    nameControl TEXT NOT NULL, valueSepPrae TEXT, valueSepPost TEXT);
INSERT INTO VELGO_DialogValues VALUES (1, 'MachineParameters', 'combo', 'combo_kaeltemittel', 'R404A', NULL);
CREATE TABLE projekte (id INTEGER PRIMARY KEY, name TEXT, kunde TEXT, angnummer TEXT);
INSERT INTO projekte VALUES (7, 'Halle 3', 'Frost GmbH', 'A-100');
CREATE TABLE projektdetail (projectid INTEGER NOT NULL, pos INTEGER NOT NULL, kuehlstelle TEXT,
    artikelnr TEXT, artikelbez TEXT, stueckbrutto REAL, anz INTEGER, rabatt REAL, geraetepreis REAL,
    PROKO_LG1 REAL, PROKO_LG2 REAL, PROKO_LG3 REAL, PROKO_LG5 REAL, PROKO_LAGER REAL,
    Lager INTEGER NOT NULL DEFAULT 0, Manuell INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (projectid, pos));
INSERT INTO projektdetail (projectid, pos, kuehlstelle, artikelnr, artikelbez, stueckbrutto, anz, rabatt,
    geraetepreis, PROKO_LG1, Lager, Manuell)
    VALUES (7, 1, 'TK 1', '<artikelnr>', 'QX 40', 1234.5, 2, 10, 1200, 800, -1, 0);
)";

TEST_F(ProjectDatabaseStart, EarlierBuildIsUpgradedInPlaceWithItsRows) {
    makeProjectFile(kEarlierBuild);
    LogCapture log;
    open();
    // The rows of the earlier build are all there.
    EXPECT_EQ(projectValue("SELECT an FROM velgo_reporthead WHERE reportheadid=0").toString(),
              "Kältebau Nord");
    EXPECT_EQ(projectValue("SELECT DestID FROM velgo_reporthead").toInt(), 30);
    EXPECT_EQ(projectValue("SELECT valueSepPrae FROM VELGO_DialogValues WHERE ID=1").toString(), "R404A");
    EXPECT_EQ(projectValue("SELECT count(*) FROM VELGO_DialogValues").toInt(), 1);
    EXPECT_EQ(
        projectValue("SELECT name || '|' || kunde || '|' || angnummer FROM projekte WHERE id=7").toString(),
        "Halle 3|Frost GmbH|A-100");
    EXPECT_DOUBLE_EQ(
        projectValue("SELECT stueckbrutto FROM projektdetail WHERE projectid=7 AND pos=1").toDouble(),
        1234.5);
    EXPECT_EQ(projectValue("SELECT Lager FROM projektdetail WHERE pos=1").toInt(), -1);
    // The new columns read as "no" for the old row, and take values for new ones.
    EXPECT_EQ(projectValue("SELECT hat_VAR_Proko5 FROM projektdetail WHERE pos=1").toInt(), 0);
    project(
        "INSERT INTO projektdetail (projectid, pos, hat_VAR_Proko, hat_VAR_Proko5) VALUES (7, 2, -1, -1)");
    EXPECT_EQ(projectValue("SELECT hat_VAR_Proko5 FROM projektdetail WHERE pos=2").toInt(), -1);
    // The missing table exists with its key.
    project("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr) VALUES (7, 1, 1, 'Z-1')");
    QSqlQuery dup(frimo::g_ConnProjekt());
    EXPECT_FALSE(dup.exec(
        "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr) VALUES (7, 1, 1, 'Z-2')"));
    EXPECT_TRUE(log.text.contains("projektdetail.hat_VAR_Proko5")) << log.text.toStdString();
    // The operating point is unknown for the old row: the project list shows none for it.
    EXPECT_TRUE(log.text.contains("projektdetail.drehzahl")) << log.text.toStdString();
    EXPECT_TRUE(projectValue("SELECT leistung FROM projektdetail WHERE pos=1").isNull());
    EXPECT_TRUE(projectValue("SELECT drehzahl FROM projektdetail WHERE pos=1").isNull());
    EXPECT_TRUE(log.text.contains("projektdetailsuppl"));

    // A second start finds nothing to do.
    m_persistent.reset();
    LogCapture second;
    open();
    EXPECT_FALSE(second.text.contains("upgraded"));
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetailsuppl").toInt(), 1);
}

TEST_F(ProjectDatabaseStart, MissingTableArrivesWithTheRowsTheProgramExpects) {
    // The dialog values came with a later build: the table arrives filled, the report head
    // keeps its own row.
    makeProjectFile(
        "CREATE TABLE velgo_reporthead (reportheadid INTEGER PRIMARY KEY, an TEXT, sprachid INTEGER, "
        "DestID INTEGER);"
        "INSERT INTO velgo_reporthead VALUES (0, 'Eigen', 3, 30);"
        "CREATE TABLE projekte (id INTEGER PRIMARY KEY, name TEXT, kunde TEXT, angnummer TEXT);"
        "INSERT INTO projekte VALUES (3, 'P', 'K', '1');");
    open();
    EXPECT_GT(projectValue("SELECT count(*) FROM VELGO_DialogValues").toInt(), 100);
    EXPECT_EQ(projectValue("SELECT count(*) FROM velgo_reporthead").toInt(), 1);
    EXPECT_EQ(
        projectValue("SELECT an || '|' || DestID FROM velgo_reporthead WHERE reportheadid=0").toString(),
        "Eigen|30");
    EXPECT_EQ(projectValue("SELECT count(*) FROM velgo_reporthead WHERE zuhaenden IS NULL").toInt(), 1);
    EXPECT_EQ(projectValue("SELECT name FROM projekte WHERE id=3").toString(), "P");
}

TEST_F(ProjectDatabaseStart, UpgradeThatCannotCompleteKeepsTheFileAsItWas) {
    // The accessory table lacks its key column, which cannot be added to existing rows: the
    // upgrade fails, and the columns of the other table that it added first go with it.
    makeProjectFile(QString(kEarlierBuild) +
                    "CREATE TABLE projektdetailsuppl (projectid INTEGER NOT NULL, pos INTEGER NOT NULL, "
                    "artikelnr TEXT NOT NULL);"
                    "INSERT INTO projektdetailsuppl VALUES (7, 1, 'Z-1');");
    const QByteArray before = digest(defaultProjectPath());
    QLocale::setDefault(QLocale(QLocale::German));
    LogCapture log;
    Cls_Persistent persistent;
    EXPECT_FALSE(persistent.DatenbankOffnen());
    EXPECT_TRUE(plain(persistent.lastError()).startsWith("Die Projektdatenbank\n"));
    EXPECT_TRUE(log.text.contains("lfdnr")) << log.text.toStdString();
    EXPECT_EQ(digest(defaultProjectPath()), before);
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());

    // The check itself: failed, with the database's reason and nothing reported as added, for
    // what it added first was rolled back.
    QFile f(QDir(qEnvironmentVariable("FRIMO_BIN_DIR", FRIMO_BIN_DIR_DEFAULT))
                .filePath(QLatin1String(frimo::kProjectSchemaFile)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(f.readAll());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("failing"));
        db.setDatabaseName(defaultProjectPath());
        ASSERT_TRUE(db.open());
        const frimo::ProjectDatabaseCheck check = frimo::checkProjectDatabase(db, script);
        EXPECT_EQ(check.state, frimo::ProjectDatabaseState::UpgradeFailed);
        EXPECT_TRUE(check.detail.contains("lfdnr")) << check.detail.toStdString();
        EXPECT_TRUE(check.added.isEmpty()) << check.added.join(", ").toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("failing"));
    EXPECT_EQ(digest(defaultProjectPath()), before);
}

// A sound file that cannot be opened or brought up to date just now is named for the reason,
// never called damaged; the file stays as it was.
TEST_F(ProjectDatabaseStart, ASoundFileThatCannotBeUpgradedNowIsNamedForTheReason) {
    struct Case {
        const char* name;
        bool earlierBuild;     // the file lacks tables and columns of today's schema
        const char* otherCopy; // what another connection holds meanwhile
        const char* forced;    // a failure forced on the checking connection
        frimo::ProjectDatabaseState state;
        const char* logged; // the database's words, for the log
        // Both connections share one cache: a table another connection writes is then refused at
        // once as locked (SQLite's "locked", not "busy"), with no wait.
        bool sharedCache = false;
    };
    const Case cases[] = {
        {"another copy writing, its lock held", false, "BEGIN EXCLUSIVE; UPDATE projekte SET name = name", "",
         frimo::ProjectDatabaseState::Busy, "locked", false},
        {"another copy writing while an earlier build's file needs its upgrade", true,
         "BEGIN IMMEDIATE; UPDATE projekte SET name = name", "", frimo::ProjectDatabaseState::Busy, "locked",
         false},
        {"another connection of a shared cache writing", false,
         "BEGIN IMMEDIATE; UPDATE projekte SET name = name", "", frimo::ProjectDatabaseState::Busy, "locked",
         true},
        {"an earlier build's file on a full disk", true, "", "PRAGMA max_page_count = %1",
         frimo::ProjectDatabaseState::DiskFull, "full", false},
        {"an earlier build's file that cannot be written", true, "", "PRAGMA query_only = 1",
         frimo::ProjectDatabaseState::ReadOnly, "readonly", false},
        {"today's file that cannot be written opens as it is", false, "", "PRAGMA query_only = 1",
         frimo::ProjectDatabaseState::Usable, "", false},
    };
    const QString script = schemaScript();
    for (const Case& c : cases) {
        QFile::remove(defaultProjectPath());
        makeProjectFile(c.earlierBuild ? QString::fromUtf8(kEarlierBuild) : script);
        const QByteArray before = digest(defaultProjectPath());
        const QString shared = c.sharedCache ? QStringLiteral("QSQLITE_ENABLE_SHARED_CACHE") : QString();
        OtherConnection other(defaultProjectPath(), shared);
        ASSERT_TRUE(other.open()) << c.name;
        for (const QString& statement : QString::fromUtf8(c.otherCopy).split(';', Qt::SkipEmptyParts))
            other.exec(statement);
        OtherConnection checking(defaultProjectPath(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=200;") + shared);
        QString forced = QString::fromUtf8(c.forced);
        if (forced.contains("%1")) forced = forced.arg(checking.value("PRAGMA page_count").toInt());
        if (!forced.isEmpty()) checking.exec(forced);
        const frimo::ProjectDatabaseCheck check = frimo::checkProjectDatabase(checking.db(), script);
        EXPECT_EQ(int(check.state), int(c.state)) << c.name << ": " << check.detail.toStdString();
        EXPECT_TRUE(check.detail.contains(QString::fromUtf8(c.logged), Qt::CaseInsensitive))
            << c.name << ": " << check.detail.toStdString();
        EXPECT_TRUE(check.added.isEmpty()) << c.name;
        if (*c.otherCopy != 0) other.exec("ROLLBACK");
        if (c.state != frimo::ProjectDatabaseState::Usable) {
            EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
        }
    }
}

TEST_F(ProjectDatabaseStart, EachRefusalNamesItsCauseInTheUsersLanguage) {
    struct Case {
        frimo::ProjectDatabaseState state;
        const char* english; // a piece of the message
        bool damagedAdvice;  // tells to move the file away or restore a backup
    };
    const Case cases[] = {
        {frimo::ProjectDatabaseState::Busy, "is being written by another copy of the program", false},
        {frimo::ProjectDatabaseState::DiskFull, "the disk is full", false},
        {frimo::ProjectDatabaseState::ReadOnly, "Make the file and its folder writable once", false},
        {frimo::ProjectDatabaseState::Damaged, "is damaged", true},
        {frimo::ProjectDatabaseState::UpgradeFailed, "is damaged", true},
    };
    QLocale::setDefault(QLocale(QLocale::English));
    const Cls_Persistent persistent;
    for (const Case& c : cases) {
        const QString message = plain(persistent.refusalMessage(c.state, "/daten/kundenprojekt.sqlite"));
        EXPECT_TRUE(message.startsWith("The project database\n/daten/kundenprojekt.sqlite\n"))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.english)) << message.toStdString();
        EXPECT_EQ(message.contains("backup copy"), c.damagedAdvice) << message.toStdString();
        if (!c.damagedAdvice) {
            EXPECT_TRUE(message.contains("The file is sound")) << message.toStdString();
        }
    }
    QLocale::setDefault(QLocale(QLocale::Russian));
    const Cls_Persistent russian;
    EXPECT_TRUE(plain(russian.refusalMessage(frimo::ProjectDatabaseState::Busy, "f"))
                    .startsWith(QString::fromUtf8("База данных проектов\nf\nсейчас записывается")));
}

// The whole start under another copy's lock: refused with the reason after the connection's
// wait (about 5 s), the file untouched; once the lock is gone the next start opens it.
TEST_F(ProjectDatabaseStart, AStartUnderAnotherCopysLockSaysSoAndALaterStartOpens) {
    open();
    m_persistent.reset();
    const QByteArray before = digest(defaultProjectPath());
    QLocale::setDefault(QLocale(QLocale::English));
    {
        OtherConnection other(defaultProjectPath());
        ASSERT_TRUE(other.open());
        other.exec("BEGIN EXCLUSIVE");
        other.exec("UPDATE projekte SET name = name");
        LogCapture log;
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen());
        const QString message = plain(persistent.lastError());
        EXPECT_TRUE(message.contains("is being written by another copy of the program"))
            << message.toStdString();
        EXPECT_FALSE(message.contains("damaged"));
        EXPECT_TRUE(log.text.contains("locked")) << log.text.toStdString();
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
    }
    EXPECT_EQ(digest(defaultProjectPath()), before);
    open();
}

// Two copies starting at once on an earlier build's file both bring it up to date or find it
// brought up to date: neither is refused, the columns are there once.
TEST_F(ProjectDatabaseStart, TwoCopiesUpgradingAtOnceBothOpenTheFile) {
    const QString script = schemaScript();
    for (int round = 0; round < 10; ++round) {
        QFile::remove(defaultProjectPath());
        makeProjectFile(kEarlierBuild);
        std::atomic<int> ready{0};
        frimo::ProjectDatabaseCheck results[2];
        const auto start = [&](int copy) {
            OtherConnection connection(defaultProjectPath());
            ++ready;
            while (ready.load() < 2) {
            }
            results[copy] = frimo::checkProjectDatabase(connection.db(), script);
        };
        std::thread a(start, 0);
        std::thread b(start, 1);
        a.join();
        b.join();
        for (const auto& r : results)
            EXPECT_TRUE(r.usable()) << round << ": " << r.detail.toStdString();
        OtherConnection after(defaultProjectPath());
        EXPECT_EQ(after
                      .value("SELECT count(*) FROM pragma_table_info('projektdetail') WHERE name IN "
                             "('leistung', 'drehzahl', 'stand')")
                      .toInt(),
                  3)
            << round;
        EXPECT_EQ(after.value("SELECT count(*) FROM VELGO_DialogValues").toInt(), 1) << round;
        EXPECT_EQ(after.value("PRAGMA integrity_check").toString(), "ok") << round;
    }
}

// Two copies starting where no project database exists: one builds it, the other keeps that
// one; nothing half-made or empty is left, and a file made meanwhile is never replaced.
TEST_F(ProjectDatabaseStart, TwoFirstStartsBuildOneDatabaseAndReplaceNone) {
    const QString script = schemaScript();
    const QString folder = QFileInfo(defaultProjectPath()).absolutePath();
    for (int round = 0; round < 10; ++round) {
        QFile::remove(defaultProjectPath());
        std::atomic<int> ready{0};
        frimo::ProjectDatabaseBuild results[2];
        const auto start = [&](int copy) {
            ++ready;
            while (ready.load() < 2) {
            }
            QString error;
            int code = 0;
            results[copy] = frimo::buildProjectDatabase(defaultProjectPath(), script, &error, &code);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        };
        std::thread a(start, 0);
        std::thread b(start, 1);
        a.join();
        b.join();
        EXPECT_EQ(int(results[0] == frimo::ProjectDatabaseBuild::Made) +
                      int(results[1] == frimo::ProjectDatabaseBuild::Made),
                  1)
            << round;
        for (const auto r : results)
            EXPECT_NE(r, frimo::ProjectDatabaseBuild::Failed) << round;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList{QLatin1String(frimo::kProjectDatabaseFile)})
            << round;
        OtherConnection after(defaultProjectPath());
        EXPECT_EQ(after.value("SELECT count(*) FROM velgo_reporthead WHERE reportheadid = 0").toInt(), 1)
            << round;
    }
    // A file another copy made meanwhile stays as it is.
    QFile::remove(defaultProjectPath());
    makeProjectFile(kEarlierBuild);
    const QByteArray before = digest(defaultProjectPath());
    EXPECT_EQ(frimo::buildProjectDatabase(defaultProjectPath(), script, nullptr, nullptr),
              frimo::ProjectDatabaseBuild::MadeByAnother);
    EXPECT_EQ(digest(defaultProjectPath()), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(frimo::kProjectDatabaseFile)});
}

// A report head table without its row: the start adds the schema's row, so that the head the
// user sets is kept.
TEST_F(ProjectDatabaseStart, AReportHeadWithoutItsRowGetsTheRowAtTheStart) {
    makeProjectFile(QString::fromUtf8(kEarlierBuild) + "DELETE FROM velgo_reporthead;");
    LogCapture log;
    open();
    EXPECT_EQ(projectValue("SELECT count(*) FROM velgo_reporthead").toInt(), 1);
    EXPECT_EQ(projectValue("SELECT sprachid || '|' || DestID || '|' || an FROM velgo_reporthead WHERE "
                           "reportheadid = 0")
                  .toString(),
              "1|10|");
    EXPECT_TRUE(log.text.contains("velgo_reporthead row 0")) << log.text.toStdString();
    // Today's file without the row too; a head with a row of another key keeps it beside.
    m_persistent.reset();
    QFile::remove(defaultProjectPath());
    makeProjectFile(schemaScript() + "UPDATE velgo_reporthead SET reportheadid = 5;");
    open();
    EXPECT_EQ(projectValue("SELECT group_concat(reportheadid) FROM velgo_reporthead").toString(), "0,5");
}

/// Today's schema whose counter and stamp columns also take NULL (as a hand-made file might),
/// with projects 1 and 3: stamps 5 and 5 for project 1's positions 1 and 2, 2 for project 3's
/// position 1; counter letzteid 3, letzterstand 7.
QString fileWithCounters(const QString& schema) {
    QString script = schema;
    script.replace("stand          INTEGER NOT NULL DEFAULT 0", "stand          INTEGER DEFAULT 0");
    script.replace("letzteid     INTEGER NOT NULL DEFAULT 0", "letzteid     INTEGER DEFAULT 0");
    script.replace("letzterstand INTEGER NOT NULL DEFAULT 0", "letzterstand INTEGER DEFAULT 0");
    return script +
           "INSERT INTO projekte VALUES (1, 'Halle 3', 'Frost GmbH', 'A-100'), (3, 'Halle 4', 'K', 'B');"
           "INSERT INTO projektdetail (projectid, pos, artikelbez, anz, rabatt, stand) VALUES "
           "(1, 1, 'QX 40', 1, 0, 5), (1, 2, 'QX 50', 1, 0, 5), (3, 1, 'QX 60', 1, 0, 2);"
           "UPDATE projektzaehler SET letzteid = 3, letzterstand = 7;";
}

// Counters and stamps the program cannot work with are set right at the start where the right
// value is certain: a counter only ever goes up (to the ids and stamps in use), and a stamp no
// save could match gets a fresh one above every number a copy of the program can have read
// from it, so that no save from before passes. A stamp counter at the end of its range cannot
// be set right (a lower value could let a stale save through): the file is refused unchanged.
TEST_F(ProjectDatabaseStart, CountersAndStampsAreSetRightOrRefusedAtTheStart) {
    struct Case {
        const char* name;
        const char* change;
        const char* refusedColumn; // nullptr: the file opens
        qint64 letzteid;
        qint64 letzterstand;
        qint64 stampOfPosition2; // project 1, position 2
        bool told;               // the user is told what was set right (the file was written)
    };
    const Case cases[] = {
        {"sound counters", "", nullptr, 3, 7, 5, false},
        {"id counter below the ids in use, nothing else", "UPDATE projektzaehler SET letzteid = 1", nullptr,
         1, 7, 5, false},
        {"stamp as text", "UPDATE projektdetail SET stand = 'abc' WHERE projectid = 1 AND pos = 2", nullptr,
         3, 8, 8, true},
        {"stamp NULL", "UPDATE projektdetail SET stand = NULL WHERE projectid = 1 AND pos = 2", nullptr, 3, 8,
         8, true},
        {"stamp 1.5", "UPDATE projektdetail SET stand = 1.5 WHERE projectid = 1 AND pos = 2", nullptr, 3, 8,
         8, true},
        {"stamp a fraction above the counter",
         "UPDATE projektdetail SET stand = 99.5 WHERE projectid = 1 AND pos = 2", nullptr, 3, 101, 101, true},
        {"stamp negative", "UPDATE projektdetail SET stand = -4 WHERE projectid = 1 AND pos = 2", nullptr, 3,
         8, 8, true},
        {"stamp at 2^63-1", "UPDATE projektdetail SET stand = 9223372036854775807 WHERE pos = 2",
         "projektdetail.stand", 0, 0, 0, false},
        {"stamp counter at 2^63-1", "UPDATE projektzaehler SET letzterstand = 9223372036854775807",
         "projektzaehler.letzterstand", 0, 0, 0, false},
        {"stamp counter as a huge fraction", "UPDATE projektzaehler SET letzterstand = 1e300",
         "projektzaehler.letzterstand", 0, 0, 0, false},
        {"stamp counter as text", "UPDATE projektzaehler SET letzterstand = 'abc'", nullptr, 3, 5, 5, true},
        {"stamp counter NULL", "UPDATE projektzaehler SET letzterstand = NULL", nullptr, 3, 5, 5, true},
        {"stamp counter 1.5", "UPDATE projektzaehler SET letzterstand = 1.5", nullptr, 3, 5, 5, true},
        {"stamp counter 9.5", "UPDATE projektzaehler SET letzterstand = 9.5", nullptr, 3, 10, 5, true},
        {"stamp counter negative", "UPDATE projektzaehler SET letzterstand = -3", nullptr, 3, 5, 5, true},
        {"stamp counter below the stamps", "UPDATE projektzaehler SET letzterstand = 2", nullptr, 3, 5, 5,
         true},
        {"id counter as text", "UPDATE projektzaehler SET letzteid = 'abc'", nullptr, 3, 7, 5, true},
        {"id counter NULL", "UPDATE projektzaehler SET letzteid = NULL", nullptr, 3, 7, 5, true},
        {"id counter 1.5", "UPDATE projektzaehler SET letzteid = 1.5", nullptr, 3, 7, 5, true},
        {"id counter 7.5", "UPDATE projektzaehler SET letzteid = 7.5", nullptr, 8, 7, 5, true},
        {"id counter negative", "UPDATE projektzaehler SET letzteid = -7", nullptr, 3, 7, 5, true},
        // Lowering it could hand out an id again; the file opens, a registration says why not.
        {"id counter at 2^31-1", "UPDATE projektzaehler SET letzteid = 2147483647", nullptr, 2147483647, 7, 5,
         false},
        {"id counter as a fraction beyond 32 bits", "UPDATE projektzaehler SET letzteid = 3e9 + 0.5", nullptr,
         2147483647, 7, 5, true},
        {"counter row missing", "DELETE FROM projektzaehler", nullptr, 3, 5, 5, true},
    };
    const QString schema = schemaScript();
    for (const Case& c : cases) {
        m_persistent.reset();
        QFile::remove(defaultProjectPath());
        makeProjectFile(fileWithCounters(schema) + c.change);
        const QByteArray before = digest(defaultProjectPath());
        QLocale::setDefault(QLocale(QLocale::English));
        MessageBoxRecorder boxes;
        LogCapture log;
        Cls_Controler controller;
        if (c.refusedColumn != nullptr) {
            Cls_Persistent persistent(&controller);
            EXPECT_FALSE(persistent.DatenbankOffnen()) << c.name;
            const QString message = plain(persistent.lastError());
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(defaultProjectPath()))) << c.name;
            EXPECT_TRUE(message.contains(QString("the change number %1 stands at").arg(c.refusedColumn)))
                << c.name << ": " << message.toStdString();
            EXPECT_TRUE(message.contains("backup copy")) << c.name;
            EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
            EXPECT_FALSE(frimo::g_ConnProjekt().isOpen()) << c.name;
            continue;
        }
        open(&controller);
        EXPECT_EQ(projectValue("SELECT letzteid FROM projektzaehler WHERE id = 0").toLongLong(), c.letzteid)
            << c.name;
        EXPECT_EQ(projectValue("SELECT letzterstand FROM projektzaehler WHERE id = 0").toLongLong(),
                  c.letzterstand)
            << c.name;
        EXPECT_EQ(
            projectValue("SELECT stand FROM projektdetail WHERE projectid = 1 AND pos = 2").toLongLong(),
            c.stampOfPosition2)
            << c.name;
        EXPECT_EQ(
            projectValue("SELECT count(*) FROM projektdetail WHERE typeof(stand) <> 'integer' OR stand < 0 "
                         "OR stand > (SELECT letzterstand FROM projektzaehler)")
                .toInt(),
            0)
            << c.name;
        // A sound stamp keeps its value: a copy that read it saves as before.
        EXPECT_EQ(projectValue("SELECT stand FROM projektdetail WHERE projectid = 3").toInt(), 2) << c.name;
        EXPECT_EQ(boxes.boxes.size(), c.told ? 1 : 0) << c.name;
        if (c.told && !boxes.boxes.isEmpty()) {
            EXPECT_TRUE(
                plain(boxes.boxes[0].text).startsWith("Counters or change numbers in the project database"))
                << c.name;
            EXPECT_TRUE(boxes.boxes[0].text.contains("projekt")) << c.name;
            EXPECT_TRUE(log.text.contains("set right")) << c.name << log.text.toStdString();
        } else {
            EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
        }
        // Set right once: the next start finds nothing to do.
        m_persistent.reset();
        const QByteArray repaired = digest(defaultProjectPath());
        MessageBoxRecorder second;
        open(&controller);
        m_persistent.reset();
        EXPECT_TRUE(second.boxes.isEmpty()) << c.name;
        EXPECT_EQ(digest(defaultProjectPath()), repaired) << c.name;
    }
}

// What makes SQLite compute or store data at every save beyond the values the program gives is
// refused with the column or index named, before anything is written; what costs nothing opens.
TEST_F(ProjectDatabaseStart, DefinitionsThatMakeEverySaveWriteDataAreRefusedWithTheColumnNamed) {
    const QString stand = "    stand          INTEGER NOT NULL DEFAULT 0,";
    struct Case {
        const char* name;
        const char* column; // put into projektdetail beside stand
        const char* statements;
        const char* refused; // what the message names; nullptr: the file opens
    };
    const Case cases[] = {
        {"a new column whose default is a 400 MB blob", "fat BLOB DEFAULT (randomblob(400000000))", "",
         "projektdetail.fat"},
        {"a stored generated column", "g BLOB GENERATED ALWAYS AS (zeroblob(400000000)) STORED", "",
         "projektdetail.g"},
        {"an index on an expression", "", "CREATE INDEX fett ON projektdetailsuppl(zeroblob(400000000));",
         "fett"},
        {"an index with a condition", "", "CREATE INDEX teilweise ON projekte(name) WHERE name IS NOT NULL;",
         "teilweise"},
        {"a virtual table in place of the accessory lines", "",
         "DROP TABLE projektdetailsuppl; CREATE VIRTUAL TABLE projektdetailsuppl USING fts4(projectid, pos, "
         "lfdnr, "
         "artikelnr);",
         "projektdetailsuppl"},
        // Computed only when read, and the program reads the columns it names.
        {"a generated column computed when read", "g TEXT GENERATED ALWAYS AS (upper(artikelbez)) VIRTUAL",
         "", nullptr},
        {"new columns with plain defaults",
         "notiz TEXT DEFAULT 'keine', zeit TEXT DEFAULT CURRENT_TIMESTAMP, menge REAL DEFAULT (-1.5), "
         "roh BLOB DEFAULT x'00ff'",
         "", nullptr},
        {"an index on a column", "", "CREATE INDEX nach_name ON projekte(name);", nullptr},
    };
    const QString schema = schemaScript();
    ASSERT_TRUE(schema.contains(stand));
    for (const Case& c : cases) {
        m_persistent.reset();
        QFile::remove(defaultProjectPath());
        QString script = schema;
        if (*c.column) script.replace(stand, stand + "\n    " + c.column + ",");
        makeProjectFile(script + c.statements);
        const QByteArray before = digest(defaultProjectPath());
        QLocale::setDefault(QLocale(QLocale::English));
        LogCapture log;
        if (c.refused == nullptr) {
            open();
            EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
            continue;
        }
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen()) << c.name;
        const QString message = plain(persistent.lastError());
        EXPECT_TRUE(message.startsWith("The project database\n" +
                                       QDir::toNativeSeparators(defaultProjectPath()) +
                                       "\ncannot be opened: " + c.refused + " has the definition"))
            << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains("which no version of this program creates")) << c.name;
        EXPECT_TRUE(message.contains("backup copy")) << c.name;
        EXPECT_TRUE(log.text.contains(c.refused)) << c.name << log.text.toStdString();
        EXPECT_EQ(digest(defaultProjectPath()), before) << c.name;
        EXPECT_FALSE(frimo::g_ConnProjekt().isOpen()) << c.name;
    }
    // The message in the user's language.
    m_persistent.reset();
    QFile::remove(defaultProjectPath());
    makeProjectFile(
        QString(schema).replace(stand, stand + "\n    fat BLOB DEFAULT (randomblob(400000000)),"));
    QLocale::setDefault(QLocale(QLocale::German));
    Cls_Persistent german;
    EXPECT_FALSE(german.DatenbankOffnen());
    EXPECT_TRUE(plain(german.lastError())
                    .contains("kann nicht geöffnet werden: projektdetail.fat hat die Definition"))
        << german.lastError().toStdString();
}

// The guards the file keeps against earlier builds come with the upgrade, in its transaction,
// once; the id counter starts above the ids the earlier build handed out.
TEST_F(ProjectDatabaseStart, TheUpgradeAddsTheGuardsOnceAndCountsTheIdsInUse) {
    QString previousShape = schemaScript();
    previousShape.truncate(previousShape.indexOf("CREATE TRIGGER"));
    const struct {
        const char* name;
        QString script;
        qint64 letzteid;
    } cases[] = {
        {"an earlier build's file without counters", QString::fromUtf8(kEarlierBuild), 7},
        {"a file with counters but no guards",
         previousShape +
             "INSERT INTO projekte VALUES (12, 'P', 'K', '1'); INSERT INTO projektdetail (projectid, "
             "pos, stand) VALUES (12, 1, 4); UPDATE projektzaehler SET letzterstand = 4;",
         12},
    };
    for (const auto& c : cases) {
        m_persistent.reset();
        QFile::remove(defaultProjectPath());
        makeProjectFile(c.script);
        LogCapture log;
        open();
        EXPECT_EQ(
            projectValue("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = "
                         "'trigger' ORDER BY name)")
                .toString(),
            "projektdetail_stand_steigt projekte_id_bleibt_vergeben projekte_id_nur_neu")
            << c.name;
        EXPECT_TRUE(log.text.contains("trigger projekte_id_nur_neu")) << c.name << log.text.toStdString();
        EXPECT_EQ(projectValue("SELECT letzteid FROM projektzaehler").toLongLong(), c.letzteid) << c.name;
        EXPECT_EQ(projectValue("PRAGMA integrity_check").toString(), "ok") << c.name;
        m_persistent.reset();
        const QByteArray upgraded = digest(defaultProjectPath());
        LogCapture second;
        open();
        EXPECT_FALSE(second.text.contains("upgraded")) << c.name;
        EXPECT_EQ(projectValue("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'").toInt(), 3)
            << c.name;
        m_persistent.reset();
        EXPECT_EQ(digest(defaultProjectPath()), upgraded) << c.name;
    }
}

// An upgrade that finds a stamp counter at its end adds nothing: the earlier shape stays as it was.
TEST_F(ProjectDatabaseStart, AStampCounterAtItsEndRefusesTheUpgradeWithNothingAdded) {
    QString previousShape = schemaScript();
    previousShape.truncate(previousShape.indexOf("CREATE TRIGGER"));
    makeProjectFile(previousShape + "UPDATE projektzaehler SET letzterstand = 9223372036854775807;");
    const QByteArray before = digest(defaultProjectPath());
    QLocale::setDefault(QLocale(QLocale::English));
    Cls_Persistent persistent;
    EXPECT_FALSE(persistent.DatenbankOffnen());
    EXPECT_TRUE(persistent.lastError().contains("projektzaehler.letzterstand"))
        << persistent.lastError().toStdString();
    EXPECT_EQ(digest(defaultProjectPath()), before);
}

TEST(ProjectDatabaseCheck, TodaysSchemaIsUsableAsItStands) {
    QFile f(QDir(qEnvironmentVariable("FRIMO_BIN_DIR", FRIMO_BIN_DIR_DEFAULT))
                .filePath(QLatin1String(frimo::kProjectSchemaFile)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(f.readAll());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("today"));
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_TRUE(frimo::execSqlScript(db, script, &error));
        const frimo::ProjectDatabaseCheck check = frimo::checkProjectDatabase(db, script);
        EXPECT_EQ(check.state, frimo::ProjectDatabaseState::Usable) << check.detail.toStdString();
        EXPECT_TRUE(check.added.isEmpty());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("today"));
}

} // namespace
