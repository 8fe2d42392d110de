// A project database that refuses writes (a read-only file or folder, a full disk) is named to
// the user with the reason and what to do, in the user's language; the database's own text is
// at most a detail and the SQL statement never shows. Nothing is lost: the project stays open
// and unsaved, and once the cause is gone the same project saves.

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/DatabaseWriteError.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"

#include "BetweenStatements.h"
#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"
#include "ProjectTestWindow.h"
#include "StringTable.h"
#include "UnprivilegedRerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

using frimo::WriteFailureKind;

class ProjectWriteRefused : public ProjectDbTest {
protected:
    void beforeOpen() override {
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        controller.Envirement().setAndereWaerung(1);
    }
    void SetUp() override {
        ProjectDbTest::SetUp();
        controller.AppPersistent = m_persistent.get();
        auto w = std::make_unique<TestProjectWindow>();
        window = w.get();
        projects = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        project("DELETE FROM projekte");
        project("DELETE FROM projektdetail");
        project("DELETE FROM projektdetailsuppl");
        project("INSERT INTO projekte VALUES (1, 'Halle 3', 'Frost GmbH', 'A-100')");
        project(
            "INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis) VALUES (1, 1, '<artikelnr>', 'QX 40', 120, 1, 10, 100)");
        ASSERT_TRUE(projects->LoadProject(1));
    }
    void TearDown() override {
        for (const QString& p : m_locked)
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        reopen(QString());
        projects.reset();
        controller.AppPersistent = nullptr;
        DbFixture::TearDown();
    }

    static QString databasePath() { return frimo::g_ConnProjekt().databaseName(); }

    /// Opens the project connection again with SQLite's connect options `options`.
    static void reopen(const QString& options) {
        QSqlDatabase db = frimo::g_ConnProjekt();
        db.close();
        db.setConnectOptions(options);
        ASSERT_TRUE(db.open());
    }

    /// The project's quantity edited in the window, as the grid marks it.
    void editQuantity(int quantity) {
        RecordSet& items = window->data->Items;
        items.moveFirst();
        items.setValue(QStringLiteral("Stueckzahl"), quantity);
        items.setValue(QStringLiteral("Status"), int(Cls_ProjectDefinitions().I_MODIFIED));
    }
    bool save() { return projects->SaveProject(*window->data, *window->dataZubehor, deleted); }
    int storedQuantity() { return projectValue("SELECT anz FROM projektdetail WHERE pos=1").toInt(); }

    /// The line of `kind` naming the database file, in the controller's language.
    QString reason(WriteFailureKind kind) {
        const int16_t id = kind == WriteFailureKind::ReadOnly ? frimo::kTextDatabaseReadOnly
                           : kind == WriteFailureKind::Full   ? frimo::kTextDatabaseFull
                                                              : frimo::kTextDatabaseNotWritten;
        return controller.LoadString(id).arg(QDir::toNativeSeparators(databasePath()));
    }

    /// The save's message of `kind`, with nothing of a statement in it.
    void expectSaveMessage(const MessageBoxRecorder& boxes, WriteFailureKind kind) {
        ASSERT_EQ(boxes.boxes.size(), 1);
        const QString text = boxes.boxes[0].text;
        EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleCritical);
        EXPECT_TRUE(text.startsWith(controller.LoadString(Cls_DAO_Projectdata::I_MsgProjektNichtGespeichert)
                                        .arg(QStringLiteral("Halle 3")) +
                                    QStringLiteral("\n\n") + reason(kind)))
            << text.toStdString();
        for (const char* sql : {"update", "insert", "projektdetail", " : "})
            EXPECT_FALSE(text.contains(QLatin1String(sql), Qt::CaseInsensitive)) << sql << text.toStdString();
    }

    /// The project as saved before, still marked unsaved in the window with the edit kept.
    void expectKeptUnsaved(int quantity) {
        EXPECT_EQ(storedQuantity(), 1);
        RecordSet& items = window->data->Items;
        items.moveFirst();
        EXPECT_EQ(items.value(QStringLiteral("Status")).toInt(), Cls_ProjectDefinitions().I_MODIFIED);
        EXPECT_EQ(items.value(QStringLiteral("Stueckzahl")).toInt(), quantity);
    }

    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
    QVector<int32_t> deleted;
    QStringList m_locked;
};

TEST(DatabaseWriteError, ResultCodesAndMessages) {
    QTemporaryDir dir;
    const QString inWritableFolder = dir.filePath("Projekte.sqlite");
    const struct {
        const char* code;
        QString path;
        WriteFailureKind kind;
    } codes[] = {
        {"8", {}, WriteFailureKind::ReadOnly},    // SQLITE_READONLY
        {"1032", {}, WriteFailureKind::ReadOnly}, // SQLITE_READONLY_DBMOVED and the other extended codes
        {"3", {}, WriteFailureKind::ReadOnly},    // SQLITE_PERM
        {"13", {}, WriteFailureKind::Full},       // SQLITE_FULL
        {"14", inWritableFolder, WriteFailureKind::Other}, // a journal refused in a writable folder
        {"19", {}, WriteFailureKind::Other},               // a constraint
        {"5", {}, WriteFailureKind::Other},                // busy
        {"", {}, WriteFailureKind::Other},
        {"-1", {}, WriteFailureKind::Other},
    };
    for (const auto& c : codes)
        EXPECT_EQ(frimo::writeFailureKind(QString::fromLatin1(c.code), c.path), c.kind) << c.code;

    const auto english = [](int16_t id) {
        return StringTable::instance().text(id, Cls_Definitions::I_Sp_E).value_or(QString());
    };
    const struct {
        WriteFailureKind kind;
        const char* detail;
        const char* expected;
    } messages[] = {
        {WriteFailureKind::ReadOnly, "attempt to write a readonly database",
         "The project database /data/Projekte.sqlite cannot be written: the file or its folder is read-only. "
         "Make the folder writable (or ask your administrator to) and save again.\n\n"
         "Message of the database: attempt to write a readonly database"},
        {WriteFailureKind::Full, "database or disk is full",
         "The project database /data/Projekte.sqlite cannot be written: the disk is full. Free some space on "
         "the disk and save again.\n\nMessage of the database: database or disk is full"},
        {WriteFailureKind::Other, "  ", "The project database /data/Projekte.sqlite cannot be written."},
    };
    for (const auto& m : messages)
        EXPECT_EQ(frimo::databaseWriteMessage(english, m.kind, QStringLiteral("/data/Projekte.sqlite"),
                                              QString::fromLatin1(m.detail))
                      .toStdString(),
                  m.expected);
}

// Another copy holding its lock beyond the busy time is named as such, for a write and for a
// read, in the user's words with what to do; the database's "database is locked" and the
// statement never show. Any other refusal keeps its kind and the database's text as a detail.
TEST(DatabaseWriteError, AnotherCopysLockIsNamedForWritesAndReads) {
    const auto english = [](int16_t id) {
        return StringTable::instance().text(id, Cls_Definitions::I_Sp_E).value_or(QString());
    };
    const QString path = QStringLiteral("/data/Projekte.sqlite");
    const QString writeBusy = "Another copy of the program is writing to the project database "
                              "/data/Projekte.sqlite right now and did not finish within a few seconds. "
                              "Nothing has been changed. Wait a moment and try again.";
    const QString readBusy =
        "The project database /data/Projekte.sqlite cannot be read at the moment: another "
        "copy of the program is writing to it and did not finish within a few seconds. "
        "Nothing has been changed. Wait a moment and try again.";
    const struct {
        const char* code;
        const char* detail;
        QString written; // the write's message
        QString read;    // the read's message
    } cases[] = {
        {"5", "database is locked", writeBusy, readBusy},         // SQLITE_BUSY
        {"517", "database is locked", writeBusy, readBusy},       // SQLITE_BUSY_SNAPSHOT
        {"6", "database table is locked", writeBusy, readBusy},   // SQLITE_LOCKED
        {"262", "database table is locked", writeBusy, readBusy}, // SQLITE_LOCKED_SHAREDCACHE
        {"13", "database or disk is full",
         "The project database /data/Projekte.sqlite cannot be written: the disk is full. Free some space on "
         "the disk and save again.\n\nMessage of the database: database or disk is full",
         "The project database /data/Projekte.sqlite cannot be read.\n\nMessage of the database: database or "
         "disk is full"},
        {"11", "database disk image is malformed",
         "The project database /data/Projekte.sqlite cannot be written.\n\nMessage of the database: database "
         "disk image is malformed",
         "The project database /data/Projekte.sqlite cannot be read.\n\nMessage of the database: database "
         "disk image is malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(frimo::isLockWait(c.code), c.written == writeBusy);
        EXPECT_EQ(frimo::databaseWriteFailure(english, c.code, path, c.detail), c.written);
        EXPECT_EQ(frimo::databaseReadFailure(english, c.code, path, c.detail), c.read);
    }
}

// Another copy of the program holds the project database's lock for longer than this copy
// waits (a short wait here instead of the 5 s the program allows): opening the project and
// saving it are refused with the cause named and what to do, the window keeps its project and
// its unsaved change, and once the other copy is done both go through.
TEST_F(ProjectWriteRefused, AnotherCopysLockOnALoadOrASaveIsNamedAndLosesNothing) {
    editQuantity(5);
    reopen(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    const QString file = QDir::toNativeSeparators(databasePath());
    const QString readBusy = controller.LoadString(frimo::kTextDatabaseReadBusy).arg(file);
    const QString notSaved = controller.LoadString(Cls_DAO_Projectdata::I_MsgProjektNichtGespeichert)
                                 .arg(QStringLiteral("Halle 3"));
    const QString writeBusy = controller.LoadString(frimo::kTextDatabaseWriteBusy).arg(file);
    const struct {
        const char* name;
        const char* lock;                                // what the other copy holds
        std::function<QString(MessageBoxRecorder&)> run; // the text the user is shown
        QString expected;
    } cases[] = {
        {"open the project while the other copy writes its changes", "BEGIN EXCLUSIVE",
         [&](MessageBoxRecorder& boxes) {
             EXPECT_FALSE(projects->LoadProject(1));
             return boxes.boxes.value(0).text;
         },
         readBusy},
        {"the list of projects to open", "BEGIN EXCLUSIVE",
         [&](MessageBoxRecorder&) {
             try {
                 projects->getProjects();
             } catch (const SqlError& error) {
                 return QString::fromStdString(error.what()); // what the open dialog shows
             }
             return QStringLiteral("<listed>");
         },
         readBusy},
        {"save while the other copy begins a save", "BEGIN IMMEDIATE",
         [&](MessageBoxRecorder& boxes) {
             EXPECT_FALSE(save());
             return boxes.boxes.value(0).text;
         },
         notSaved + "\n\n" + writeBusy},
        {"save while the other copy writes its changes", "BEGIN EXCLUSIVE",
         [&](MessageBoxRecorder& boxes) {
             EXPECT_FALSE(save());
             return boxes.boxes.value(0).text;
         },
         notSaved + "\n\n" + writeBusy},
    };
    const std::shared_ptr<Cls_Projectdata> shown = window->data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnotherCopy other(databasePath());
        ASSERT_EQ(other.run(c.lock), SQLITE_OK);
        ASSERT_EQ(other.run("UPDATE projekte SET name = name"), SQLITE_OK);
        MessageBoxRecorder boxes;
        const QString text = c.run(boxes);
        EXPECT_EQ(text, c.expected);
        for (const char* words : {"select ", "update ", "insert ", "projektdetail", "locked"})
            EXPECT_FALSE(text.contains(QLatin1String(words), Qt::CaseInsensitive)) << words;
        other.run("ROLLBACK");
        EXPECT_EQ(window->data, shown) << "the open project stays in the window";
        expectKeptUnsaved(5);
    }
    EXPECT_TRUE(save());
    EXPECT_EQ(storedQuantity(), 5);
    EXPECT_TRUE(projects->LoadProject(1));
}

// Each write of the project database on a read-only file: saving, registering a new project,
// saving under another name, deleting and the settings written at the end of the run.
TEST_F(ProjectWriteRefused, EveryWriteOfAReadOnlyDatabaseSaysSoWithoutTheStatement) {
    editQuantity(5);
    reopen(QStringLiteral("QSQLITE_OPEN_READONLY"));
    const QString readOnly = reason(WriteFailureKind::ReadOnly);
    const struct {
        const char* name;
        std::function<QString(MessageBoxRecorder&)> run; // the text the user is shown
    } writes[] = {
        {"save",
         [&](MessageBoxRecorder& boxes) {
             EXPECT_FALSE(save());
             return boxes.boxes.value(0).text;
         }},
        {"new project",
         [&](MessageBoxRecorder&) {
             try {
                 projects->RegisterNewProject("Halle 4", "Frost GmbH", "A-101");
             } catch (const SqlError& error) {
                 return QString::fromStdString(error.what()); // what the dialog shows
             }
             return QStringLiteral("<registered>");
         }},
        {"save as",
         [&](MessageBoxRecorder& boxes) {
             EXPECT_FALSE(projects->SaveAsProject(1, "Halle 4", "Frost GmbH", "A-101"));
             return boxes.boxes.value(0).text;
         }},
        {"delete",
         [&](MessageBoxRecorder& boxes) {
             boxes.answerWith(frimo::kMsgYes);
             EXPECT_FALSE(projects->DeleteProject(1));
             return boxes.boxes.value(1).text;
         }},
        {"settings at the end",
         [&](MessageBoxRecorder& boxes) {
             controller.Envirement().WertAn = QStringLiteral("Neuer Empfänger");
             EXPECT_FALSE(controller.SetDataReportHead());
             return boxes.boxes.value(0).text;
         }},
    };
    for (const auto& w : writes) {
        MessageBoxRecorder boxes;
        const QString text = w.run(boxes);
        EXPECT_TRUE(text.contains(readOnly)) << w.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("attempt to write a readonly database")) << w.name;
        for (const char* sql : {"update ", "insert ", "delete from", "begin", "velgo_", " where ", "select "})
            EXPECT_FALSE(text.contains(QLatin1String(sql), Qt::CaseInsensitive))
                << w.name << ": " << sql << " in " << text.toStdString();
    }
    reopen(QString());
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 1);
    expectKeptUnsaved(5);
    EXPECT_TRUE(save());
    EXPECT_EQ(storedQuantity(), 5);
}

// The same through the file system (run as the user nobody when the suite runs as root, who
// writes whatever the permissions say): the database file and its folder read-only, and the
// folder alone, where the file could be written but its journal cannot be made beside it.
TEST_F(ProjectWriteRefused, ReadOnlyFolderSaysSoAndKeepsTheProjectUnsaved) {
    if (ranAsUnprivilegedUser()) return;
    const QString file = databasePath();
    const QString folder = QFileInfo(file).absolutePath();
    m_locked = {file, folder};
    const struct {
        const char* what;
        bool fileReadOnly;
        int quantity;
    } cases[] = {{"the file and its folder", true, 6}, {"the folder alone", false, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(file, c.fileReadOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        ASSERT_FALSE(QFileInfo(folder).isWritable());
        ASSERT_EQ(QFileInfo(file).isWritable(), !c.fileReadOnly);
        reopen(QString());
        editQuantity(c.quantity);
        {
            MessageBoxRecorder boxes;
            EXPECT_FALSE(save());
            expectSaveMessage(boxes, WriteFailureKind::ReadOnly);
        }
        expectKeptUnsaved(c.quantity);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    reopen(QString());
    EXPECT_TRUE(save());
    EXPECT_EQ(storedQuantity(), 8);
}

// A full disk: the database may grow by no page, and the new position needs several.
TEST_F(ProjectWriteRefused, FullDiskSaysSoAndKeepsTheProjectUnsaved) {
    editQuantity(7);
    const Cls_ProjectDefinitions d;
    bool prokoNull = false;
    window->data->addItem(2, QString(20000, QLatin1Char('K')), "QX 50", "", 200.0f, 1, "0", d.I_ADDED, "",
                          "200,00", "", "", "", "", "", false, 0, false, prokoNull, false, false, false,
                          false, false);
    const int pages = projectValue("PRAGMA page_count").toInt();
    project(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    {
        MessageBoxRecorder boxes;
        EXPECT_FALSE(save());
        expectSaveMessage(boxes, WriteFailureKind::Full);
        EXPECT_TRUE(boxes.boxes.value(0).text.contains("full")) << boxes.boxes.value(0).text.toStdString();
    }
    expectKeptUnsaved(7);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail").toInt(), 1);
    project("PRAGMA max_page_count = 1073741823");
    EXPECT_TRUE(save());
    EXPECT_EQ(storedQuantity(), 7);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail").toInt(), 2);
}

} // namespace
