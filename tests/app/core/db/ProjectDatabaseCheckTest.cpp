#include "core/db/ProjectDatabaseCheck.h"
#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"

#include "DbFixture.h"
#include "MessageBoxRecorder.h"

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

    QString schemaScript() const {
        QFile f(QDir(programFolder()).filePath(QLatin1String(frimo::kProjectSchemaFile)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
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
             QFile f(defaultProjectPath());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const qint64 size = f.size();
             ASSERT_GT(size, 8192);
             // Everything after the first page: the tables' pages become noise.
             f.seek(4096);
             f.write(QByteArray(int(size - 4096), char(0x5a)));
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

/// A connection of its own on the project file (another copy of the program, or this one with
/// a failure forced on it); closed with the object.
class OtherConnection {
public:
    explicit OtherConnection(const QString& file, const QString& options = {}) {
        static QAtomicInt counter;
        m_name = QStringLiteral("other_copy_%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.setConnectOptions(options);
        m_open = db.open();
    }
    ~OtherConnection() {
        {
            QSqlDatabase db = this->db();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    bool open() const { return m_open; }
    bool exec(const QString& sql) const {
        QSqlQuery q(db());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }
    QVariant value(const QString& sql) const {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString m_name;
    bool m_open = false;
};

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
