/*
 * Checks how Cls_Persistent opens the product and project databases: which folder it picks, what
 * it creates there and what it reports when a file is missing or unusable. Tests on the fixture
 * usually write a product database first, then any ini file, and open last, since the open reads
 * both. A successful open fills the process-wide connections g_ConnProdukt and g_ConnProjekt, so a
 * test that opens repeatedly closes in between. Failure tests also check that no connection stays
 * open or that no project file is left behind. The ini parser is tested apart, on plain bytes
 * without the fixture.
 */
#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"

#include "DbFixture.h"
#include "MessageBoxRecorder.h"

#include <QFileInfo>
#include <QLocale>

namespace {

TEST(IniValues, SeparatorsQuotesAndBlanks) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList values;
    };
    // Line ends and commas both separate values, but blank lines yield nothing while a comma
    // promises another value: "\n\n/srv/q\n\n" gives one value, "/srv/a," gives "/srv/a" and an
    // empty one. Quotes protect commas and leading blanks. There is no key syntax, so
    // "Pfad=/srv/z" comes back whole.
    const Case cases[] = {
        {"one line", "/srv/frimo\n", {"/srv/frimo"}},
        {"no line end", "/srv/frimo", {"/srv/frimo"}},
        {"several lines", "/a\n/b\r\n/c\r\n", {"/a", "/b", "/c"}},
        {"commas", "first, second,/srv/last", {"first", "second", "/srv/last"}},
        {"quoted with comma", "\"/srv/a,b\"\n", {"/srv/a,b"}},
        {"blanks before a value", "   /srv/x\n", {"/srv/x"}},
        {"blanks inside quotes stay", "\"  /srv/y\"", {"  /srv/y"}},
        {"a key line is one value", "Pfad=/srv/z\n", {"Pfad=/srv/z"}},
        {"empty lines", "\n\n/srv/q\n\n", {"/srv/q"}},
        {"empty file", "", {}},
        {"trailing comma leaves an empty value", "/srv/a,\n", {"/srv/a", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frimo::readIniValues(c.content), c.values) << c.name;
}

class Persistent : public DbFixture {};

TEST_F(Persistent, WithoutIniTheProjectDatabaseIsCreatedInTheDataFolder) {
    makeProduct(kProductBase);
    Cls_Controler controller;
    // Must exist before open(), so that a box shown during the start is recorded and the empty
    // list means that none appeared.
    MessageBoxRecorder boxes;
    open(&controller);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(m_persistent->projectFolder(), frimo::defaultDataFolder());
    EXPECT_TRUE(QFileInfo::exists(defaultProjectPath()));
    // The file must not land beside the program, even though the schema it is built from lies
    // there.
    EXPECT_FALSE(QFileInfo::exists(QDir(programFolder()).filePath("kundenprojekt.sqlite")));
    // The new database holds the report head and the stored values.
    EXPECT_EQ(projectValue("SELECT DestID FROM velgo_reporthead WHERE reportheadid=0").toInt(), 10);
    EXPECT_EQ(projectValue("SELECT sprachid FROM velgo_reporthead WHERE reportheadid=0").toInt(), 1);
    // A lower bound rather than the exact count, so the schema can gain dialog values without
    // breaking this test.
    EXPECT_GT(projectValue("SELECT count(*) FROM VELGO_DialogValues").toInt(), 100);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 0);
}

TEST_F(Persistent, IniFileNamesTheFolder) {
    makeProduct(kProductBase);
    const QString target = path("kunden/daten");
    struct Case {
        const char* name;
        QByteArray content;
    };
    // Each spelling must come out as exactly the same string as target, so the folder has to be
    // normalised: quotes, leading blanks, a trailing slash, doubled slashes and "andere/.." all
    // disappear.
    const Case cases[] = {
        {"one line", target.toUtf8() + "\n"},
        {"several values, the last counts", "/nowhere/else," + target.toUtf8() + "\r\n"},
        {"quoted with blanks before", "   \"" + target.toUtf8() + "\""},
        {"with a trailing slash", target.toUtf8() + "/\n"},
        {"through a folder and back", path("kunden/andere/../daten").toUtf8() + "\n"},
        {"with doubled slashes", path("kunden//daten").toUtf8() + "\n"},
    };
    // The target folder is not emptied between passes: the first pass creates the project
    // database, the later ones find it there.
    for (const Case& c : cases) {
        writeIni("velgo.ini", c.content);
        Cls_Persistent persistent;
        ASSERT_TRUE(persistent.DatenbankOffnen()) << c.name << persistent.lastError().toStdString();
        EXPECT_EQ(persistent.projectFolder(), target) << c.name;
        EXPECT_EQ(frimo::projectDataFolder(), target) << c.name;
        // The environment object is constructed after the open, so its path is derived from the
        // folder in force for this pass.
        EXPECT_EQ(Cls_Envirement().UserPathProject, target + "/user/project") << c.name;
        EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath("kundenprojekt.sqlite"))) << c.name;
        // The connections are global; without closing here the next pass would start with this
        // one's still open.
        persistent.DatenbankSchliessen();
    }
}

TEST_F(Persistent, VersionRowNamesTheIniFile) {
    makeProduct(QString(kProductBase) +
                "INSERT INTO Velgo_Versionsverwaltung VALUES (49999, 'frimo_eigen.ini');");
    // Both ini files exist and name different folders, so the result shows which one was read: the
    // file named in row 49999 wins over velgo.ini.
    writeIni("velgo.ini", path("falsch").toUtf8());
    writeIni("frimo_eigen.ini", path("richtig").toUtf8());
    open();
    EXPECT_EQ(m_persistent->iniFileName(), "frimo_eigen.ini");
    EXPECT_EQ(m_persistent->projectFolder(), path("richtig"));
}

TEST_F(Persistent, UnusableIniValueIsReportedAndTheDataFolderServes) {
    makeProduct(kProductBase);
    // Three values that name no usable folder: an empty quoted text, a relative path and a path
    // with a Windows drive letter. Each leads to exactly one message and the default folder, and
    // the open still succeeds.
    for (const QByteArray& content :
         {QByteArray("\"\"\n"), QByteArray("relativ/ordner\n"), QByteArray("C:\\Velgo\n")}) {
        writeIni("velgo.ini", content);
        Cls_Controler controller;
        MessageBoxRecorder boxes;
        Cls_Persistent persistent(&controller);
        ASSERT_TRUE(persistent.DatenbankOffnen()) << content.toStdString();
        EXPECT_EQ(persistent.projectFolder(), frimo::defaultDataFolder()) << content.toStdString();
        // An ASSERT, because the next line indexes the first box and would read past an empty
        // list.
        ASSERT_EQ(boxes.boxes.size(), 1) << content.toStdString();
        EXPECT_EQ(boxes.boxes[0].style, 0);
        persistent.DatenbankSchliessen();
    }
}

TEST_F(Persistent, EmptyIniFileUsesTheDataFolderSilently) {
    makeProduct(kProductBase);
    // A lone line end holds no value at all, so nothing is wrong and no box appears. An empty
    // quoted text, by contrast, is a value and gets reported.
    writeIni("velgo.ini", "\n");
    MessageBoxRecorder boxes;
    open();
    EXPECT_EQ(m_persistent->projectFolder(), frimo::defaultDataFolder());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Persistent, MissingProductDatabaseFailsAndOpensNothing) {
    // No makeProduct() call comes before this, so the product database is missing. The start has
    // to stop there, before it creates a project file.
    Cls_Persistent persistent;
    EXPECT_FALSE(persistent.DatenbankOffnen());
    EXPECT_TRUE(persistent.lastError().contains("Velgo.sqlite"));
    EXPECT_FALSE(frimo::g_ConnProdukt().isOpen());
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
    EXPECT_FALSE(QFileInfo::exists(defaultProjectPath()));
}

// A file the program brings that is missing is named in the user's language, with its path.
TEST_F(Persistent, AMissingFileOfTheProgramIsNamedInTheUsersLanguage) {
    const struct {
        QLocale::Language language;
        const char* product;
        const char* schema;
    } cases[] = {
        {QLocale::German, "Die Produktdatenbank",
         "Die Projektdatenbank kann nicht geprüft oder angelegt werden"},
        {QLocale::English, "The product database", "The project database cannot be checked or created"},
        {QLocale::Russian, "База данных продуктов", "Базу данных проектов невозможно проверить"},
    };
    // Keeps the default locale, which applies to the whole process, for the restore at the end;
    // otherwise later tests would run in Russian.
    const QLocale before;
    const auto expectStart = [](const QString& message, const char* start, const char* file) {
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(start))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(file))) << message.toStdString();
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        // No controller is passed, so no caller's language can override the locale set above.
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen());
        expectStart(persistent.lastError(), c.product, "Velgo.sqlite");
    }
    // The product database must exist from here on, or the open would fail at the same point again
    // and never get to the missing schema.
    makeProduct(kProductBase);
    QFile::remove(QDir(programFolder()).filePath("project_schema.sql"));
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        Cls_Persistent persistent;
        EXPECT_FALSE(persistent.DatenbankOffnen());
        expectStart(persistent.lastError(), c.schema, "project_schema.sql");
    }
    QLocale::setDefault(before);
}

TEST_F(Persistent, MissingSchemaCreatesNoHalfDatabase) {
    makeProduct(kProductBase);
    QFile::remove(QDir(programFolder()).filePath("project_schema.sql"));
    Cls_Persistent persistent;
    EXPECT_FALSE(persistent.DatenbankOffnen());
    // The product database itself is fine here, so it must be closed again when the project side
    // fails.
    EXPECT_FALSE(frimo::g_ConnProdukt().isOpen());
    EXPECT_FALSE(QFileInfo::exists(defaultProjectPath()));
}

TEST_F(Persistent, SchemaFailingHalfwayLeavesNeitherDatabaseNorTemporaryFile) {
    // The first statement succeeds, the second fails: nothing of the first may survive.
    makeProduct(kProductBase);
    const QString schema = QDir(programFolder()).filePath("project_schema.sql");
    QFile::remove(schema);
    QFile file(schema);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The third statement would succeed on its own; it stands behind the failing one, so the
    // script must be abandoned as a whole.
    file.write("CREATE TABLE first_table (id INTEGER);\nINSERT INTO no_such_table VALUES (1);\n"
               "CREATE TABLE third_table (id INTEGER);\n");
    file.close();
    Cls_Persistent persistent;
    EXPECT_FALSE(persistent.DatenbankOffnen());
    EXPECT_TRUE(persistent.lastError().contains("no_such_table")) << persistent.lastError().toStdString();
    EXPECT_FALSE(frimo::g_ConnProdukt().isOpen());
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
    EXPECT_FALSE(QFileInfo::exists(defaultProjectPath()));
    EXPECT_FALSE(QFileInfo::exists(defaultProjectPath() + ".new"));
    // Lists the whole folder to catch side files under other endings too, such as a journal, whose
    // names also contain "kundenprojekt".
    const QStringList left = QFileInfo(defaultProjectPath()).dir().entryList(QDir::Files);
    EXPECT_TRUE(left.filter("kundenprojekt").isEmpty()) << left.join(' ').toStdString();
}

TEST_F(Persistent, ProductDatabaseIsReadOnly) {
    makeProduct(kProductBase);
    open();
    QSqlQuery q(frimo::g_ConnProdukt());
    EXPECT_FALSE(q.exec("UPDATE Velgo_Versionsverwaltung SET bez='x' WHERE id=9999"));
    // Reads the row back to show that the refused update changed nothing. The table name is in
    // other letter case than above, which SQLite ignores.
    EXPECT_EQ(QueryText("SELECT bez FROM VELGO_VERSIONSVERWALTUNG WHERE id=9999")
                  .fetch(frimo::g_ConnProdukt())
                  .value("bez")
                  .toString(),
              "Katalog 2026.1");
}

TEST_F(Persistent, FunctionsOfTheQueriesOnBothConnections) {
    makeProduct(kProductBase);
    open();
    // SQLite functions belong to a single connection, so each of the two needs its own
    // registration and its own check.
    for (const QSqlDatabase& db : {frimo::g_ConnProdukt(), frimo::g_ConnProjekt()}) {
        RecordSet s = QueryText("SELECT UCASE(")
                          .appendValue(QStringLiteral("nein"))
                          .append(") AS u, LCASE(")
                          .appendValue(QStringLiteral("ÄB"))
                          .append(") AS l, 10*(log(100)/log(10)) AS d, exp(0) AS e")
                          .fetch(db);
        EXPECT_EQ(s.value("u").toString(), "NEIN");
        // SQLite's built-in lower() changes only ASCII letters by default, so the umlaut shows
        // that the program's own function is at work.
        EXPECT_EQ(s.value("l").toString(), "äb");
        // log(100)/log(10) is 2 in whatever base log works, so the result is 20 up to rounding.
        EXPECT_NEAR(s.value("d").toDouble(), 20.0, 1e-12);
        EXPECT_DOUBLE_EQ(s.value("e").toDouble(), 1.0);
        // Of Null each gives Null, as SQL's own functions do: not an empty text, not a number.
        RecordSet n =
            QueryText("SELECT UCASE(NULL) AS u, LCASE(NULL) AS l, log(NULL) AS d, exp(NULL) AS e").fetch(db);
        for (const char* field : {"u", "l", "d", "e"})
            EXPECT_TRUE(n.isNull(field)) << field << ": " << n.value(field).toString().toStdString();
        // A logarithm of 0 or less is an error of the query, not a number; nor is a result beyond
        // what a double holds. The message says which.
        const struct {
            const char* query;
            const char* reason;
        } errors[] = {{"SELECT log(0)", "log of a number that is not positive"},
                      {"SELECT log(-1)", "log of a number that is not positive"},
                      {"SELECT exp(1000)", "result out of range"}};
        // exp(1000) is about 10^434, while a double ends near 1.8*10^308. ADD_FAILURE is needed
        // because a query that throws nothing would otherwise pass unnoticed.
        for (const auto& e : errors) {
            try {
                QueryText(e.query).fetch(db);
                ADD_FAILURE() << e.query << ": no error";
            } catch (const SqlError& error) {
                EXPECT_TRUE(QString::fromStdString(error.what()).contains(QLatin1String(e.reason)))
                    << e.query << ": " << error.what();
            }
        }
    }
    // Text keys of the project tables compare without regard to case.
    EXPECT_EQ(projectValue("SELECT count(*) FROM VELGO_DialogValues WHERE dlgID='dlgzu_faktorensrk'").toInt(),
              2);
}

TEST_F(Persistent, CloseTwiceIsHarmlessAndLanguageTable) {
    makeProduct(kProductBase);
    Cls_Persistent& p = open();
    EXPECT_EQ(p.GetLangId(3), 0);
    p.setVarZubLanguage(3, 2);
    EXPECT_EQ(p.GetLangId(3), 2);
    EXPECT_EQ(p.GetGeraetTempId(), 3);
    // An index outside the table must throw instead of reading foreign memory.
    EXPECT_THROW(p.GetLangId(6), std::out_of_range);
    p.DatenbankSchliessen();
    // The second call meets connections that are already closed and must leave them so.
    p.DatenbankSchliessen();
    EXPECT_FALSE(frimo::g_ConnProjekt().isOpen());
}

} // namespace
