// The id counter and the change stamps as saves and registrations meet them: a stamp the start
// set right lets the project save again but no save from before; the file refuses the writes of
// an earlier build that would undo the guarantees, while this build's own writes pass; counters
// at their end or damaged while the program runs are named in the user's language.

#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/ProjectDatabaseCheck.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"

#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"
#include "ProjectTestWindow.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSqlError>

namespace {

/// Another copy of the program (or an earlier build) on the project file, through a connection
/// of its own.
class OtherCopy {
public:
    explicit OtherCopy(const QString& file) {
        static QAtomicInt counter;
        m_name = QStringLiteral("other_copy_%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
    }
    ~OtherCopy() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    /// Runs a statement with bound values; the database's words when it fails, else empty.
    QString run(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec() ? QString() : q.lastError().databaseText();
    }
    QVariant value(const QString& sql) const {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString m_name;
};

class ProjectCounters : public ProjectDbTest {
protected:
    void beforeOpen() override {
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        controller.Envirement().setAndereWaerung(1);
    }
    void SetUp() override {
        ProjectDbTest::SetUp();
        auto w = std::make_unique<TestProjectWindow>();
        window = w.get();
        projects = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        project("INSERT INTO projekte VALUES (1, 'Halle 3', 'Frost GmbH', 'A-100')");
        project(
            "INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis) VALUES (1, 1, '<artikelnr>', 'QX 40', 120, 1, 10, 100), "
            "(1, 2, '<artikelnr>', 'QX 50', 200, 1, 0, 200)");
    }
    void TearDown() override {
        projects.reset();
        DbFixture::TearDown();
    }

    QString schema() const {
        QFile f(QDir(programFolder()).filePath(QLatin1String(frimo::kProjectSchemaFile)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    /// A new quantity for a loaded position, as the grid marks the edit.
    void editQuantity(int position, int quantity) {
        RecordSet& items = window->data->Items;
        for (items.moveFirst(); !items.eof(); items.moveNext())
            if (items.value(QStringLiteral("Position")).toInt() == position) {
                items.setValue(QStringLiteral("Stueckzahl"), quantity);
                items.setValue(QStringLiteral("Status"), int(Cls_ProjectDefinitions().I_MODIFIED));
                return;
            }
        ADD_FAILURE() << "no position " << position;
    }
    bool save() {
        QVector<int32_t> none;
        return projects->SaveProject(*window->data, *window->dataZubehor, none);
    }

    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
};

// A stamp that no save can match (a fraction, text) would refuse every save of its position as
// "changed by another copy", and opening again would not help. Another copy's start gives it a
// fresh stamp: a copy that read it before is refused once (it may have read what is no longer
// stored), and once it opens the project again, the save passes.
TEST_F(ProjectCounters, AStampTheStartSetRightSavesAgainButNotFromACopyThatReadItBefore) {
    struct Case {
        const char* name;
        const char* stamp;
    };
    // The counter at 1: a fresh stamp of counter + 1 would be 2, the number a copy reads
    // from 1.5, and would let that copy's stale save through.
    const Case cases[] = {{"a fraction", "1.5"}, {"text", "'abc'"}, {"a negative number", "-2"}};
    for (const Case& c : cases) {
        project("UPDATE projektzaehler SET letzterstand = 1");
        project(QString("UPDATE projektdetail SET stand = %1 WHERE pos = 2").arg(c.stamp));
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        {
            OtherCopy starting(frimo::g_ConnProjekt().databaseName());
            const frimo::ProjectDatabaseCheck check = frimo::checkProjectDatabase(starting.db(), schema());
            EXPECT_EQ(check.state, frimo::ProjectDatabaseState::Upgraded)
                << c.name << check.detail.toStdString();
            EXPECT_FALSE(check.repaired.isEmpty()) << c.name;
        }
        MessageBoxRecorder boxes;
        const int stored = projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt();
        editQuantity(2, 3);
        EXPECT_FALSE(save()) << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_TRUE(boxes.boxes[0].text.contains("Position 2"))
            << c.name << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), stored) << c.name;
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        editQuantity(2, 4);
        EXPECT_TRUE(save()) << c.name;
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), 4) << c.name;
        editQuantity(2, 5);
        EXPECT_TRUE(save()) << c.name;
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), 5) << c.name;
    }
}

// The statements of the earlier build, as it writes them: a change that keeps the stamp, and a
// registration that takes the largest id in use plus one, are refused by the file with words
// saying why; this build's own saves, registrations, deletions and copies pass.
TEST_F(ProjectCounters, TheFileRefusesAnEarlierBuildsWritesThatUndoTheGuaranteesAndTakesThisBuilds) {
    ASSERT_TRUE(projects->LoadProject(1));
    OtherCopy earlier(frimo::g_ConnProjekt().databaseName());
    // The earlier build saves a change of position 1 it read before this copy saved it.
    editQuantity(1, 5);
    ASSERT_TRUE(save());
    QString refused =
        earlier.run("update projektdetail set kuehlstelle=?,anz=?,rabatt=? where projectid =? and pos=?",
                    {QStringLiteral("Raum B"), 7, 0.0, 1, 1});
    EXPECT_TRUE(refused.contains("This project database is used by a newer version of the program"))
        << refused.toStdString();
    EXPECT_TRUE(
        refused.contains("Diese Projektdatenbank wird von einer neueren Version des Programms verwendet"));
    EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 1").toInt(), 5);
    // The earlier build deletes project 1 and registers a project with the same head: its
    // registration would take id 1 again, where this copy still shows project 1.
    for (const char* sql :
         {"DELETE FROM PROJEKTDETAILSUPPL WHERE projectid = 1",
          "DELETE FROM PROJEKTDETAIL WHERE projectid = 1", "DELETE FROM PROJEKTE WHERE id = 1"})
        EXPECT_EQ(earlier.run(sql), "") << sql;
    const qint64 next =
        earlier
            .value("SELECT max(coalesce((SELECT max(id) FROM projekte), 0), coalesce((SELECT "
                   "max(projectid) FROM projektdetail), 0), coalesce((SELECT max(projectid) FROM "
                   "projektdetailsuppl), 0))")
            .toLongLong() +
        1;
    EXPECT_EQ(next, 1);
    refused =
        earlier.run("insert into projekte(id,name,kunde,angnummer) values(?,?,?,?)",
                    {next, QStringLiteral("Halle 3"), QStringLiteral("Frost GmbH"), QStringLiteral("A-100")});
    EXPECT_TRUE(refused.contains("used by a newer version of the program")) << refused.toStdString();
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 0);
    // This build: registering, saving a new and a changed position, copying, deleting.
    const int32_t id = projects->RegisterNewProject("Halle 3", "Frost GmbH", "A-100");
    EXPECT_EQ(id, 2);
    ASSERT_TRUE(projects->LoadProject(id));
    Cls_Projectdata& data = *window->data;
    bool prokoNull = false;
    data.addItem(1, "TK 1", "QX 40", "", 100.0f, 1, "0", Cls_ProjectDefinitions().I_ADDED, "", "100", "", "",
                 "", "", "", false, 0, false, prokoNull, false, false, false, false, false);
    ASSERT_TRUE(save());
    ASSERT_TRUE(projects->LoadProject(id));
    editQuantity(1, 9);
    ASSERT_TRUE(save());
    EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE projectid = 2").toInt(), 9);
    const int32_t copy = projects->persistence().SaveAsProject(id, "Kopie", "K", "B");
    EXPECT_EQ(copy, 3);
    ASSERT_TRUE(projects->LoadProject(copy));
    editQuantity(1, 11);
    ASSERT_TRUE(save());
    EXPECT_TRUE(projects->persistence().DeleteProject(copy));
    EXPECT_EQ(projects->RegisterNewProject("Neu", "K", "C"), 4);
    EXPECT_EQ(projectValue("SELECT letzteid FROM projektzaehler").toInt(), 4);
}

// Counters at their end, or damaged while the program runs, refuse the registration or the save
// with the file, the counter and what to do, in the user's language; nothing is written.
TEST_F(ProjectCounters, ACounterAtItsEndOrDamagedWhileRunningIsNamedInTheUsersLanguage) {
    struct Case {
        const char* name;
        const char* damage;
        bool registering; // else a save of project 1
        int language;
        const char* words;
    };
    const Case cases[] = {
        {"no id left", "UPDATE projektzaehler SET letzteid = 2147483647", true, 2,
         "No new project can be created: the project database"},
        {"no id left, German", "UPDATE projektzaehler SET letzteid = 2147483647", true, 1,
         "Es kann kein neues Projekt angelegt werden"},
        {"no id left, Russian", "UPDATE projektzaehler SET letzteid = 2147483647", true, 4,
         "Новый проект создать нельзя"},
        {"id counter turned into text", "UPDATE projektzaehler SET letzteid = 'abc'", true, 2,
         "The counter projektzaehler.letzteid of the project database"},
        {"stamp counter turned into text", "UPDATE projektzaehler SET letzterstand = 'abc'", false, 2,
         "The counter projektzaehler.letzterstand of the project database"},
        {"stamp counter run to its end", "UPDATE projektzaehler SET letzterstand = 9223372036854775807",
         false, 3, "Le compteur projektzaehler.letzterstand de la base de données de projets"},
    };
    for (const Case& c : cases) {
        project("UPDATE projektzaehler SET letzteid = 1, letzterstand = 0");
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        project(c.damage);
        controller.i_spracheflag = int16_t(c.language);
        const int before = projectValue("SELECT count(*) FROM projekte").toInt();
        const QVariant anz = projectValue("SELECT anz FROM projektdetail WHERE pos = 1");
        QString message;
        MessageBoxRecorder boxes;
        if (c.registering) {
            try {
                projects->RegisterNewProject("Neu", "K", "1");
                ADD_FAILURE() << c.name << ": registered";
            } catch (const SqlError& e) {
                message = QString::fromStdString(e.what());
            }
        } else {
            editQuantity(1, 8);
            EXPECT_FALSE(save()) << c.name;
            if (!boxes.boxes.isEmpty()) message = boxes.boxes[0].text;
        }
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.words))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(frimo::g_ConnProjekt().databaseName())))
            << c.name;
        EXPECT_FALSE(message.contains("UPDATE", Qt::CaseInsensitive)) << c.name;
        EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), before) << c.name;
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 1"), anz) << c.name;
    }
}

} // namespace
