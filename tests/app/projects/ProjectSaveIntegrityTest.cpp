// Saves that report what they did and loads that refuse what they cannot read: a save that
// reaches no row fails and leaves the project unsaved; a damaged stored value refuses the
// project with a message naming it; positions and quantities beyond 16 bits read back as
// stored. The id counter and the change stamps as saves and registrations meet them.

#include "core/Cls_Controler.h"
#include "core/CurrencyFactor.h"
#include "core/MessageBox.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/ProjectDatabaseCheck.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"

#include "BetweenStatements.h"
#include "MessageBoxRecorder.h"
#include "OtherConnection.h"
#include "ProjectDbFixture.h"
#include "ProjectTestWindow.h"

#include <QDir>
#include <QMap>
#include <QSqlRecord>

#include <functional>

namespace {

class ProjectSaveIntegrity : public ProjectDbTest {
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
    }
    void TearDown() override {
        projects.reset();
        DbFixture::TearDown();
    }

    /// Project 1 "Halle 3" with positions 1 (one accessory line) and 2, as the program stores
    /// them; the tables hold nothing else.
    static void storeProject() {
        project("DELETE FROM projekte");
        project("DELETE FROM projektdetail");
        project("DELETE FROM projektdetailsuppl");
        // As in a new file: no id handed out yet.
        project("UPDATE projektzaehler SET letzteid = 0");
        project("INSERT INTO projekte VALUES (1, 'Halle 3', 'Frost GmbH', 'A-100')");
        project(
            "INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis, PROKO_LG1) VALUES (1, 1, '<artikelnr>', 'QX 40', 120, 1, 10, 100, 80), "
            "(1, 2, '<artikelnr>', 'QX 50', 200, 1, 0, 200, 150)");
        project(
            "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto, "
            "Z_PROKO_LG1) VALUES (1, 1, 1, 'Z-1', 'Abtauung', 20, 5)");
    }

    static QStringList dump(const QString& table) {
        QStringList rows;
        QSqlQuery q(frimo::g_ConnProjekt());
        EXPECT_TRUE(q.exec("SELECT * FROM " + table + " ORDER BY 1, 2, 3"));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values.append(q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            rows.append(values.join('|'));
        }
        return rows;
    }
    static QStringList dumpAll() {
        return dump("projekte") + dump("projektdetail") + dump("projektdetailsuppl");
    }

    /// The positions of the loaded project in the grid's order.
    QList<int> loadedPositions() const {
        QList<int> list;
        RecordSet items = window->data->Items.clone();
        items.setSort(QStringLiteral("Position"));
        for (items.moveFirst(); !items.eof(); items.moveNext())
            list.append(items.value(QStringLiteral("Position")).toInt());
        return list;
    }

    /// Moves the loaded project's cursor to the position; false when it has none.
    bool moveTo(int position) {
        RecordSet& items = window->data->Items;
        for (items.moveFirst(); !items.eof(); items.moveNext())
            if (items.value(QStringLiteral("Position")).toInt() == position) return true;
        return false;
    }

    /// Saves the loaded project with no deletions.
    bool saveLoaded() {
        QVector<int32_t> none;
        return projects->SaveProject(*window->data, *window->dataZubehor, none);
    }

    /// A new quantity for a loaded position, as the grid marks the edit.
    void editQuantity(int position, int quantity) {
        ASSERT_TRUE(moveTo(position)) << position;
        window->data->Items.setValue(QStringLiteral("Stueckzahl"), quantity);
        window->data->Items.setValue(QStringLiteral("Status"), int(Cls_ProjectDefinitions().I_MODIFIED));
    }

    /// The text `id` with its arguments, and for a refusal of another copy's work the hint at
    /// what the user can do, as the save shows it.
    QString message(int16_t id, const QStringList& args) const {
        QString text = controller.LoadString(id);
        for (const QString& a : args)
            text = text.arg(a);
        const std::pair<int16_t, int16_t> hints[] = {
            {Cls_DAO_Projectdata::I_MsgProjektGeloescht, Cls_DAO_Projectdata::I_HinweisSpeichernUnter},
            {Cls_DAO_Projectdata::I_MsgPositionNichtGespeichert, Cls_DAO_Projectdata::I_HinweisPositionFehlt},
            {Cls_DAO_Projectdata::I_MsgPositionGeaendert, Cls_DAO_Projectdata::I_HinweisPositionGeaendert},
            {Cls_DAO_Projectdata::I_MsgKopieQuelleGeloescht,
             Cls_DAO_Projectdata::I_HinweisKopieGespeichertesProjekt}};
        for (const auto& [refusal, hint] : hints)
            if (id == refusal) text += ' ' + controller.LoadString(hint);
        return text;
    }
    /// The note of a save after which the project read back holds what another copy saved
    /// meanwhile: the position numbers it added, deleted and changed ("" for none of a kind).
    QString othersNote(const QString& name, const QString& added, const QString& deleted,
                       const QString& changed) const {
        QString text = controller.LoadString(Cls_ProjectControler::I_MsgGespeichertMitAnderen).arg(name);
        const std::pair<int16_t, QString> lines[] = {{Cls_ProjectControler::I_ZeileAndereNeu, added},
                                                     {Cls_ProjectControler::I_ZeileAndereGeloescht, deleted},
                                                     {Cls_ProjectControler::I_ZeileAndereGeaendert, changed}};
        for (const auto& [id, numbers] : lines)
            if (!numbers.isEmpty())
                text += QString::fromUtf8("\n\u2022 ") + controller.LoadString(id).arg(numbers);
        return text;
    }

    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
};

TEST_F(ProjectSaveIntegrity, SaveThatReachesNoRowFailsRolledBackAndStaysUnsaved) {
    const Cls_ProjectDefinitions d;
    struct Case {
        const char* name;
        const char* meanwhile; // what another copy of the program (or a trigger) did after the load
        bool addPosition3;     // a new position 3 with an accessory line
        int failing;           // the position the message names
    };
    const Case cases[] = {
        {"position deleted by another copy", "DELETE FROM projektdetail WHERE pos = 2", false, 2},
        {"position renumbered by another copy", "UPDATE projektdetail SET pos = 7 WHERE pos = 2", false, 2},
        {"project emptied by another copy", "DELETE FROM projektdetail", false, 1},
        {"new position swallowed by a trigger",
         "CREATE TRIGGER swallow BEFORE INSERT ON projektdetail BEGIN SELECT RAISE(IGNORE); END", true, 3},
        {"new accessory line swallowed by a trigger",
         "CREATE TRIGGER swallow BEFORE INSERT ON projektdetailsuppl BEGIN SELECT RAISE(IGNORE); END", true,
         3},
    };
    for (const Case& c : cases) {
        project("DROP TRIGGER IF EXISTS swallow");
        storeProject();
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        Cls_Projectdata& data = *window->data;
        Cls_ProjectDataZubehor& lines = *window->dataZubehor;
        editQuantity(1, 5);
        editQuantity(2, 3);
        if (c.addPosition3) {
            lines.addItem(3, "Z-3", "Gehäuse", "50,00", "", "", "", "", false, "", "", false);
            bool prokoNull = false;
            data.addItem(3, "", "QX 60", lines.GetStringVariant(3), 300.0f, 1, "0", d.I_ADDED,
                         lines.GetStringPreise(3), "250,00", "", "", "", "", "", false, 0, false, prokoNull,
                         false, false, false, false, false);
        }
        QVector<int32_t> deleted{9};
        project(c.meanwhile);
        const QStringList before = dumpAll();

        MessageBoxRecorder boxes;
        EXPECT_FALSE(projects->SaveProject(data, lines, deleted)) << c.name;
        // Rolled back: the quantity of position 1, written first, is not stored either.
        EXPECT_EQ(dumpAll(), before) << c.name;
        const QString expected = message(Cls_DAO_Projectdata::I_MsgPositionNichtGespeichert,
                                         {"Halle 3", QString::number(c.failing)});
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, expected) << c.name;
        EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleCritical) << c.name;
        EXPECT_EQ(projects->persistence().lastError(), expected) << c.name;
        // Never marked saved: the states and the list of deleted positions wait for the next try.
        EXPECT_EQ(deleted, QVector<int32_t>{9}) << c.name;
        ASSERT_TRUE(moveTo(2));
        EXPECT_EQ(data.Items.value("Status").toInt(), d.I_MODIFIED) << c.name;
        EXPECT_EQ(data.Items.value("Stueckzahl").toInt(), 3) << c.name;
        if (c.addPosition3) {
            ASSERT_TRUE(moveTo(3));
            EXPECT_EQ(data.Items.value("Status").toInt(), d.I_ADDED) << c.name;
        }
    }
}

TEST_F(ProjectSaveIntegrity, PositionsBeyondSixteenBitsAndTheLargestQuantityReadBackAndSave) {
    struct Case {
        const char* name;
        qint64 position; // stored beside position 1, with an accessory line
        qint64 quantity;
        const char* gross; // BruttoGesamt: quantity × 200
    };
    const Case cases[] = {
        {"position 65536 (0 in 16 bits)", 65536, 2, "400,00"},
        {"position 65537 (1 in 16 bits)", 65537, 1, "200,00"},
        {"largest quantity the grid takes", 40000, 32767, "6553400,00"},
        {"largest 32-bit position", 2147483647, 1, "200,00"},
    };
    for (const Case& c : cases) {
        storeProject();
        projectPastGuards(QString("UPDATE projektdetail SET pos = %1, anz = %2 WHERE pos = 2")
                              .arg(c.position)
                              .arg(c.quantity));
        project(QString("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, "
                        "artikelbrutto) VALUES (1, %1, 1, 'Z-9', 'Gehäuse', 30)")
                    .arg(c.position));
        MessageBoxRecorder boxes;
        window->data.reset();
        EXPECT_TRUE(projects->LoadProject(1)) << c.name;
        EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name;
        if (!window->data) continue;
        EXPECT_EQ(loadedPositions(), (QList<int>{1, int(c.position)})) << c.name;
        if (!moveTo(int(c.position))) {
            ADD_FAILURE() << c.name << ": the position did not read back";
            continue;
        }
        Cls_Projectdata& data = *window->data;
        EXPECT_EQ(data.Items.value("Stueckzahl").toLongLong(), c.quantity) << c.name;
        EXPECT_EQ(data.Items.value("BruttoGesamt").toString(), c.gross) << c.name;
        // Each position keeps its own accessory lines.
        EXPECT_EQ(data.Items.value("Varianten").toString(), "Grundgerät\nGehäuse") << c.name;
        ASSERT_TRUE(moveTo(1));
        EXPECT_EQ(data.Items.value("Varianten").toString(), "Grundgerät\nAbtauung") << c.name;

        // The save reaches the stored row.
        editQuantity(int(c.position), 3);
        QVector<int32_t> deleted;
        EXPECT_TRUE(projects->SaveProject(data, *window->dataZubehor, deleted)) << c.name;
        EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name;
        EXPECT_EQ(
            projectValue(QString("SELECT anz FROM projektdetail WHERE pos = %1").arg(c.position)).toInt(), 3)
            << c.name;
        EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail").toInt(), 2) << c.name;
    }
}

TEST_F(ProjectSaveIntegrity, DamagedStoredValueRefusesTheProjectAndNamesIt) {
    struct Case {
        const char* damage; // applied to the stored project 1
        const char* position;
        const char* field;
        const char* value;
    };
    const Case cases[] = {
        {"UPDATE projektdetail SET stueckbrutto = 9e999 WHERE pos = 2", "2", "stueckbrutto", "inf"},
        {"UPDATE projektdetail SET stueckbrutto = 'abc' WHERE pos = 2", "2", "stueckbrutto", "abc"},
        {"UPDATE projektdetail SET stueckbrutto = x'00ff' WHERE pos = 2", "2", "stueckbrutto", "0x00ff"},
        {"UPDATE projektdetail SET geraetepreis = 1e300 WHERE pos = 2", "2", "geraetepreis", "1e+300"},
        {"UPDATE projektdetail SET rabatt = 'zehn' WHERE pos = 2", "2", "rabatt", "zehn"},
        {"UPDATE projektdetail SET rabatt = NULL WHERE pos = 2", "2", "rabatt", ""},
        {"UPDATE projektdetail SET PROKO_LG1 = 'teuer' WHERE pos = 1", "1", "PROKO_LG1", "teuer"},
        {"UPDATE projektdetail SET anz = 'drei' WHERE pos = 2", "2", "anz", "drei"},
        {"UPDATE projektdetail SET anz = 2.5 WHERE pos = 2", "2", "anz", "2.5"},
        {"UPDATE projektdetail SET anz = 4294967297 WHERE pos = 2", "2", "anz", "4294967297"},
        {"UPDATE projektdetail SET pos = 'zwei' WHERE pos = 2", "zwei", "pos", "zwei"},
        // 2^32 + 1 is 1 in 32 bits: it would be a second position 1.
        {"UPDATE projektdetail SET pos = 4294967297 WHERE pos = 2", "4294967297", "pos", "4294967297"},
        {"UPDATE projektdetailsuppl SET artikelbrutto = 'abc'", "1", "artikelbrutto", "abc"},
        {"UPDATE projektdetailsuppl SET Z_PROKO_LG1 = -9e999", "1", "Z_PROKO_LG1", "-inf"},
        {"UPDATE projektdetailsuppl SET pos = 1.5", "1.5", "pos", "1.5"},
        // Numbers the grid refuses when typed: they would price the offer wrongly.
        {"UPDATE projektdetail SET anz = 0 WHERE pos = 2", "2", "anz", "0"},
        {"UPDATE projektdetail SET anz = -5 WHERE pos = 2", "2", "anz", "-5"},
        {"UPDATE projektdetail SET anz = 32768 WHERE pos = 2", "2", "anz", "32768"},
        {"UPDATE projektdetail SET anz = 70000 WHERE pos = 2", "2", "anz", "70000"},
        {"UPDATE projektdetail SET rabatt = -100 WHERE pos = 2", "2", "rabatt", "-100"},
        {"UPDATE projektdetail SET rabatt = 100 WHERE pos = 2", "2", "rabatt", "100"},
        {"UPDATE projektdetail SET rabatt = 250 WHERE pos = 1", "1", "rabatt", "250"},
        {"UPDATE projektdetail SET stueckbrutto = -1e14 WHERE pos = 2", "2", "stueckbrutto", "-1e+14"},
        {"UPDATE projektdetail SET geraetepreis = -0.01 WHERE pos = 2", "2", "geraetepreis", "-0.01"},
        {"UPDATE projektdetailsuppl SET artikelbrutto = -20", "1", "artikelbrutto", "-20"},
        // Just beyond the largest amount a project holds.
        {"UPDATE projektdetail SET PROKO_LG5 = 1.0000000000000002e15 WHERE pos = 1", "1", "PROKO_LG5",
         "1000000000000000.2"},
        {"UPDATE projektdetailsuppl SET Z_PROKO_LG3 = -1.0000000000000002e15", "1", "Z_PROKO_LG3",
         "-1000000000000000.2"},
    };
    for (const Case& c : cases) {
        storeProject();
        projectPastGuards(c.damage);
        const QStringList before = dumpAll();
        window->data.reset();
        window->shown = false;
        MessageBoxRecorder boxes;
        EXPECT_FALSE(projects->LoadProject(1)) << c.damage;
        EXPECT_FALSE(window->data) << c.damage;
        EXPECT_FALSE(window->shown) << c.damage;
        const QString expected = controller.LoadString(Cls_DAO_Projectdata::I_MsgGespeicherterWertUngueltig)
                                     .arg(QStringLiteral("Halle 3"), QString::fromUtf8(c.position),
                                          QString::fromUtf8(c.field), QString::fromUtf8(c.value));
        QStringList shown;
        for (const auto& box : boxes.boxes) {
            shown.append(box.text);
            EXPECT_EQ(box.style, frimo::kStyleCritical) << c.damage;
        }
        EXPECT_EQ(shown, QStringList(expected)) << c.damage;
        EXPECT_EQ(dumpAll(), before) << c.damage;
    }
}

TEST_F(ProjectSaveIntegrity, TheEdgesOfTheGridsRangesLoad) {
    storeProject();
    projectPastGuards(
        "UPDATE projektdetail SET anz = 1, rabatt = 99.99, stueckbrutto = 0, geraetepreis = 0 WHERE pos = 2");
    // The other ends: no discount, the largest quantity, amounts of exactly the largest size.
    projectPastGuards(
        "UPDATE projektdetail SET anz = 32767, rabatt = 0, PROKO_LG5 = 1e15, PROKO_LAGER = -1e15 WHERE "
        "pos = 1");
    project("UPDATE projektdetailsuppl SET artikelbrutto = 0, Z_PROKO_LG3 = -1e15");
    MessageBoxRecorder boxes;
    EXPECT_TRUE(projects->LoadProject(1));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Another copy of the program deletes the open project; this copy then saves new and changed
// positions into it, and later a new project is registered.
TEST_F(ProjectSaveIntegrity, ASaveIntoAProjectDeletedMeanwhileFailsAndLeavesNoRow) {
    const Cls_ProjectDefinitions d;
    storeProject();
    ASSERT_TRUE(projects->LoadProject(1));
    Cls_Projectdata& data = *window->data;
    Cls_ProjectDataZubehor& lines = *window->dataZubehor;
    lines.addItem(3, "Z-3", "Gehäuse", "50,00", "", "", "", "", false, "", "", false);
    bool prokoNull = false;
    data.addItem(3, "", "QX 60", lines.GetStringVariant(3), 300.0f, 1, "0", d.I_ADDED,
                 lines.GetStringPreise(3), "250,00", "", "", "", "", "", false, 0, false, prokoNull, false,
                 false, false, false, false);
    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(1));

    MessageBoxRecorder boxes;
    QVector<int32_t> deleted;
    EXPECT_FALSE(projects->SaveProject(data, lines, deleted));
    const QString expected = message(Cls_DAO_Projectdata::I_MsgProjektGeloescht, {"Halle 3"});
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, expected);
    EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleCritical);
    EXPECT_TRUE(dumpAll().isEmpty()) << dumpAll().join('\n').toStdString();
    ASSERT_TRUE(moveTo(3));
    EXPECT_EQ(data.Items.value("Status").toInt(), d.I_ADDED) << "still unsaved";

    // Rows an earlier build left under a deleted project's id never reach a new project.
    project("INSERT INTO projektdetail (projectid, pos, artikelbez, anz, rabatt) VALUES (4, 1, 'Alt', 1, 0)");
    project("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez) VALUES (6, 1, 1, "
            "'', 'Alt')");
    const int32_t fresh = projects->RegisterNewProject("Neu", "Andere GmbH", "B-1");
    EXPECT_EQ(fresh, 7);
    window->data.reset();
    ASSERT_TRUE(projects->LoadProject(fresh));
    EXPECT_TRUE(loadedPositions().isEmpty());

    // The same when the left-behind position row holds the highest id and no accessory line does.
    project("INSERT INTO projektdetail (projectid, pos, artikelbez, anz, rabatt) VALUES (9, 1, 'Alt', 1, 0)");
    const int32_t next = projects->RegisterNewProject("Neu 2", "Andere GmbH", "B-2");
    EXPECT_EQ(next, 10);
    window->data.reset();
    ASSERT_TRUE(projects->LoadProject(next));
    EXPECT_TRUE(loadedPositions().isEmpty());
}

// Two copies of the program on one project database: each holds the project as it loaded it
// and saves through the same file. A save changes or deletes only what its copy loaded,
// unchanged since; everything else is refused, rolled back and named.
class TwoCopies : public ProjectSaveIntegrity {
public:
    /// A copy's own project in memory, loaded as the project window loads it.
    LoadedProject loadCopy() {
        LoadedProject loaded = Cls_DAO_Projectdata(&controller).LoadProject(1, 1.0);
        EXPECT_TRUE(loaded.data);
        if (loaded.data) loaded.data->setWaehrungsFaktor(1.0);
        return loaded;
    }
    static bool moveTo(Cls_Projectdata& data, int position) {
        RecordSet& items = data.Items;
        for (items.moveFirst(); !items.eof(); items.moveNext())
            if (items.value(QStringLiteral("Position")).toInt() == position) return true;
        return false;
    }
    static void edit(Cls_Projectdata& data, int position, const char* field, const QVariant& value) {
        ASSERT_TRUE(moveTo(data, position)) << position;
        data.Items.setValue(QLatin1String(field), value);
        data.Items.setValue(QStringLiteral("Status"), int(Cls_ProjectDefinitions().I_MODIFIED));
    }
    /// A new position with one accessory line, as the window adds it.
    static void add(LoadedProject& copy, int position, const char* unit, const char* line) {
        const Cls_ProjectDefinitions d;
        copy.dataZubehor->addItem(position, "Z-" + QString::number(position), QString::fromUtf8(line),
                                  "50,00", "", "", "", "", false, "", "", false);
        bool prokoNull = false;
        copy.data->addItem(position, "", QString::fromUtf8(unit),
                           copy.dataZubehor->GetStringVariant(position), 300.0f, 1, "0", d.I_ADDED,
                           copy.dataZubehor->GetStringPreise(position), "250,00", "", "", "", "", "", false,
                           0, false, prokoNull, false, false, false, false, false);
    }
    /// Removes a position from the copy as the window does; the list names it for the save.
    static void remove(LoadedProject& copy, QVector<int32_t>& deleted, int position) {
        ASSERT_TRUE(moveTo(*copy.data, position)) << position;
        if (copy.data->Items.value(QStringLiteral("Status")).toInt() != Cls_ProjectDefinitions().I_ADDED)
            deleted.append(position);
        copy.dataZubehor->DeletePosition(position);
        copy.data->Items.deleteCurrent();
    }
    bool save(LoadedProject& copy, QVector<int32_t>& deleted) {
        return projects->SaveProject(*copy.data, *copy.dataZubehor, deleted);
    }
    /// What the copy holds, as pos|unit|quantity|discount by position.
    static QStringList storedView(const LoadedProject& copy) {
        QStringList rows;
        RecordSet items = copy.data->Items.clone();
        items.setSort(QStringLiteral("Position"));
        for (items.moveFirst(); !items.eof(); items.moveNext())
            rows.append(
                QStringList{items.value("Position").toString(), items.value("Geraetetyp").toString(),
                            items.value("Stueckzahl").toString(),
                            QString::number(items.value("Rabatt").toString().replace(',', '.').toDouble())}
                    .join('|'));
        return rows;
    }
};

TEST_F(TwoCopies, ASaveReachesOnlyWhatItsCopyLoadedUnchanged) {
    struct Case {
        const char* name;
        std::function<bool(TwoCopies&, LoadedProject& b, QVector<int32_t>& bDeleted)> copyB; // saved first
        std::function<void(TwoCopies&, LoadedProject& a, QVector<int32_t>& aDeleted)> copyA; // then saved
        int16_t refusal;    // 0: A's save goes through
        QStringList args;   // the refusal's; for a save that goes through, what A's note lists
                            // as added, deleted and changed by the other copy (none: no note)
        QStringList stored; // pos|artikelbez|anz|rabatt afterwards
    };
    const Case cases[] = {
        {"lost update: both change the discount of one position",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>&) {
             edit(*b.data, 2, "Rabatt", "7");
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>&) { edit(*a.data, 2, "Rabatt", "3"); },
         Cls_DAO_Projectdata::I_MsgPositionGeaendert,
         {"Halle 3", "2"},
         {"1|QX 40|1|10", "2|QX 50|1|7"}},
        {"a change to a position the other copy deleted",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>& deleted) {
             remove(b, deleted, 2);
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>&) { edit(*a.data, 2, "Stueckzahl", 5); },
         Cls_DAO_Projectdata::I_MsgPositionNichtGespeichert,
         {"Halle 3", "2"},
         {"1|QX 40|1|10"}},
        {"a deletion of a position the other copy changed",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>&) {
             edit(*b.data, 2, "Stueckzahl", 4);
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>& deleted) { remove(a, deleted, 2); },
         Cls_DAO_Projectdata::I_MsgPositionGeaendert,
         {"Halle 3", "2"},
         {"1|QX 40|1|10", "2|QX 50|4|0"}},
        {"reused number: the other copy deleted the position and saved a new unit under its number",
         [](TwoCopies& t, LoadedProject& b, QVector<int32_t>& deleted) {
             remove(b, deleted, 2);
             if (!t.save(b, deleted)) return false;
             add(b, 2, "QX 60", "Gehäuse");
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>& deleted) { remove(a, deleted, 2); },
         Cls_DAO_Projectdata::I_MsgPositionGeaendert,
         {"Halle 3", "2"},
         {"1|QX 40|1|10", "2|QX 60|1|0"}},
        {"a deletion of a position the other copy deleted too: gone as wanted",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>& deleted) {
             remove(b, deleted, 2);
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>& deleted) {
             remove(a, deleted, 2);
             edit(*a.data, 1, "Stueckzahl", 6);
         },
         0,
         {},
         {"1|QX 40|6|10"}},
        {"a renumbered new position leaves the other copy's position under its old number alone",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>&) {
             add(b, 3, "QX 60", "Gehäuse");
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>& deleted) {
             add(a, 3, "QX 70", "Haube");
             ASSERT_TRUE(moveTo(*a.data, 3));
             a.data->Items.setValue("Position", 4);
             a.dataZubehor->PositionAktuaslisieren(3, 4);
             deleted.append(3);
         },
         0,
         {"3", "", ""},
         {"1|QX 40|1|10", "2|QX 50|1|0", "3|QX 60|1|0", "4|QX 70|1|0"}},
        {"changes to different positions both go through",
         [](TwoCopies&, LoadedProject& b, QVector<int32_t>&) {
             edit(*b.data, 1, "Rabatt", "12");
             return true;
         },
         [](TwoCopies&, LoadedProject& a, QVector<int32_t>&) { edit(*a.data, 2, "Stueckzahl", 9); },
         0,
         {"", "", "1"},
         {"1|QX 40|1|12", "2|QX 50|9|0"}},
    };
    for (const Case& c : cases) {
        storeProject();
        LoadedProject a = loadCopy();
        LoadedProject b = loadCopy();
        ASSERT_TRUE(a.data && b.data) << c.name;
        QVector<int32_t> aDeleted, bDeleted;
        ASSERT_TRUE(c.copyB(*this, b, bDeleted)) << c.name;
        MessageBoxRecorder boxes;
        ASSERT_TRUE(save(b, bDeleted)) << c.name;
        ASSERT_TRUE(boxes.boxes.isEmpty()) << c.name;
        c.copyA(*this, a, aDeleted);
        const QStringList before = dumpAll();
        const QVector<int32_t> aDeletedBefore = aDeleted;
        EXPECT_EQ(save(a, aDeleted), c.refusal == 0) << c.name;
        QStringList stored;
        QSqlQuery q(frimo::g_ConnProjekt());
        ASSERT_TRUE(q.exec("SELECT pos, artikelbez, anz, rabatt FROM projektdetail ORDER BY pos"));
        while (q.next())
            stored.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                      q.value(3).toString()}
                              .join('|'));
        EXPECT_EQ(stored, c.stored) << c.name;
        // Each stored position keeps its own accessory lines, none is left without its position.
        EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetailsuppl s WHERE NOT EXISTS (SELECT 1 FROM "
                               "projektdetail d WHERE d.projectid = s.projectid AND d.pos = s.pos)")
                      .toInt(),
                  0)
            << c.name;
        if (c.refusal == 0) {
            // Saved; the copy now holds the project as stored and hears what the other copy did.
            if (c.args.isEmpty()) {
                EXPECT_TRUE(boxes.boxes.isEmpty()) << c.name;
            } else {
                ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
                EXPECT_EQ(boxes.boxes[0].text, othersNote("Halle 3", c.args[0], c.args[1], c.args[2]))
                    << c.name;
                EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleInformation) << c.name;
            }
            EXPECT_TRUE(aDeleted.isEmpty()) << c.name;
            EXPECT_EQ(storedView(a), stored) << c.name;
            continue;
        }
        // Refused whole: nothing of A's save is stored, its changes wait in the window.
        EXPECT_EQ(dumpAll(), before) << c.name;
        EXPECT_EQ(aDeleted, aDeletedBefore) << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, message(c.refusal, c.args)) << c.name;
        EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleCritical) << c.name;
    }
}

TEST_F(TwoCopies, ACopySavesItsOwnChangesAgainAndAgain) {
    storeProject();
    LoadedProject a = loadCopy();
    QVector<int32_t> deleted;
    MessageBoxRecorder boxes;
    for (int round = 1; round <= 3; ++round) {
        edit(*a.data, 2, "Stueckzahl", round + 1);
        add(a, 10 * round, "QX 60", "Gehäuse");
        ASSERT_TRUE(save(a, deleted)) << round;
        remove(a, deleted, 10 * round);
        edit(*a.data, 1, "Rabatt", QString::number(round));
        ASSERT_TRUE(save(a, deleted)) << round;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(projectValue("SELECT group_concat(pos || ':' || anz || ':' || rabatt, ' ') FROM projektdetail")
                  .toString(),
              "1:1:3.0 2:4:0.0");
}

TEST_F(TwoCopies, BothAddingUnderOneNumberTheSecondMovesToTheNextFreeNumber) {
    storeProject();
    LoadedProject a = loadCopy();
    LoadedProject b = loadCopy();
    QVector<int32_t> aDeleted, bDeleted;
    add(b, 3, "QX 60", "Gehäuse");
    ASSERT_TRUE(save(b, bDeleted));
    add(a, 3, "QX 70", "Haube");
    edit(*a.data, 1, "Stueckzahl", 2);
    const QStringList before = dumpAll();

    MessageBoxRecorder boxes;
    EXPECT_FALSE(save(a, aDeleted));
    EXPECT_EQ(dumpAll(), before);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              message(Cls_DAO_Projectdata::I_MsgPositionsnummerVergeben, {"Halle 3", "3", "13"}));
    EXPECT_FALSE(boxes.boxes[0].text.contains("UNIQUE"));
    // The new position now carries the next free number, its accessory line with it.
    ASSERT_TRUE(moveTo(*a.data, 13));
    EXPECT_EQ(a.data->Items.value("Geraetetyp").toString(), "QX 70");
    EXPECT_EQ(a.dataZubehor->GetStringVariant(13), "Haube");
    EXPECT_TRUE(a.dataZubehor->GetStringVariant(3).isEmpty());

    // The second save stores it there, beside the other copy's position; the copy then holds
    // the project as stored, with the other copy's position and the file's total, and says so.
    boxes.boxes.clear();
    EXPECT_TRUE(save(a, aDeleted));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, othersNote("Halle 3", "3", "", ""));
    EXPECT_EQ(storedView(a), (QStringList{"1|QX 40|2|10", "2|QX 50|1|0", "3|QX 60|1|0", "13|QX 70|1|0"}));
    EXPECT_EQ(a.dataZubehor->GetStringVariant(3), "Gehäuse");
    double gross = 0;
    for (const int row : a.data->Items.visibleRows())
        gross += a.data->Items.rowValue(row, a.data->Items.fieldIndex("BruttoGesamt"))
                     .toString()
                     .remove('.')
                     .replace(',', '.')
                     .toDouble();
    EXPECT_DOUBLE_EQ(gross, projectValue("SELECT sum(stueckbrutto * anz) FROM projektdetail").toDouble());
    EXPECT_DOUBLE_EQ(gross, 1040);
    EXPECT_EQ(
        projectValue("SELECT group_concat(pos || ':' || artikelbez || ':' || anz, ' ') FROM (SELECT * FROM "
                     "projektdetail ORDER BY pos)")
            .toString(),
        "1:QX 40:2 2:QX 50:1 3:QX 60:1 13:QX 70:1");
    EXPECT_EQ(projectValue("SELECT group_concat(pos || ':' || artikelbez, ' ') FROM (SELECT * FROM "
                           "projektdetailsuppl ORDER BY pos)")
                  .toString(),
              "1:Abtauung 3:Gehäuse 13:Haube");
}

// At the end of the numbers: a taken number moves to the last one a new position may carry, and
// one step beyond it the user is told that no number is free instead.
TEST_F(TwoCopies, BothAddingAtTheEndOfTheNumbersMoveToTheLastOneOrAreToldItIsFull) {
    const struct {
        int32_t taken;
        int32_t movedTo; // 0: no free number
    } cases[] = {{kLargestNewPosition - 10, kLargestNewPosition}, {kLargestNewPosition - 9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        storeProject();
        LoadedProject a = loadCopy();
        LoadedProject b = loadCopy();
        QVector<int32_t> aDeleted, bDeleted;
        add(b, c.taken, "QX 60", "Gehäuse");
        ASSERT_TRUE(save(b, bDeleted));
        add(a, c.taken, "QX 70", "Haube");
        const QStringList before = dumpAll();

        MessageBoxRecorder boxes;
        EXPECT_FALSE(save(a, aDeleted));
        EXPECT_EQ(dumpAll(), before);
        ASSERT_EQ(boxes.boxes.size(), 1);
        const QString taken = QString::number(c.taken);
        if (c.movedTo > 0) {
            EXPECT_EQ(boxes.boxes[0].text, message(Cls_DAO_Projectdata::I_MsgPositionsnummerVergeben,
                                                   {"Halle 3", taken, QString::number(c.movedTo)}));
            ASSERT_TRUE(moveTo(*a.data, c.movedTo));
            EXPECT_EQ(a.data->Items.value("Geraetetyp").toString(), "QX 70");
            boxes.boxes.clear();
            EXPECT_TRUE(save(a, aDeleted));
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(boxes.boxes[0].text, othersNote("Halle 3", taken, "", ""));
        } else {
            EXPECT_EQ(boxes.boxes[0].text,
                      message(Cls_DAO_Projectdata::I_MsgPositionsnummerVoll, {"Halle 3", taken}));
        }
    }
}

TEST_F(TwoCopies, ADeletedProjectsIdIsNeverHandedOutAgain) {
    storeProject();
    LoadedProject stale = loadCopy();
    add(stale, 3, "QX 60", "Gehäuse");
    edit(*stale.data, 1, "Stueckzahl", 9);
    QVector<int32_t> deleted;
    remove(stale, deleted, 2);

    // Another copy deletes the project, which held the highest id, and registers a new one.
    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(1));
    Cls_DAO_Projectdata other;
    const int32_t fresh = other.RegisterNewProject("Neu", "Andere GmbH", "B-1");
    EXPECT_EQ(fresh, 2);
    project("INSERT INTO projektdetail (projectid, pos, kuehlstelle, artikelbez, anz, rabatt) VALUES "
            "(2, 1, 'Raum 1', 'NEU 1', 1, 0), (2, 2, NULL, 'NEU 2', 1, 0)");
    const QStringList before = dumpAll();

    MessageBoxRecorder boxes;
    EXPECT_FALSE(save(stale, deleted));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, message(Cls_DAO_Projectdata::I_MsgProjektGeloescht, {"Halle 3"}));
    EXPECT_EQ(dumpAll(), before);

    // A copy of an earlier build keeps no count and hands the id out again (on a file that does
    // not yet refuse it): the stale save still reaches no row of the new project, whichever one
    // of name, customer and offer number tells it from the project the stale copy loaded.
    project("DELETE FROM projektdetail WHERE projectid = 2");
    project("DELETE FROM projekte WHERE id = 2");
    project("UPDATE projektzaehler SET letzteid = 0");
    for (const char* head :
         {"'Neu', 'Andere GmbH', 'B-1'", "'Neu', 'Frost GmbH', 'A-100'", "'Halle 3', 'Andere GmbH', 'A-100'",
          "'Halle 3', 'Frost GmbH', 'B-1'", "'Halle 3', 'Frost GmbH', NULL"}) {
        SCOPED_TRACE(head);
        project("DELETE FROM projektdetail");
        project("DELETE FROM projekte");
        projectPastGuards(QStringLiteral("INSERT INTO projekte VALUES (1, %1)").arg(QLatin1String(head)));
        project("INSERT INTO projektdetail (projectid, pos, kuehlstelle, artikelbez, anz, rabatt) VALUES "
                "(1, 1, 'Raum 1', 'NEU 1', 1, 0), (1, 2, NULL, 'NEU 2', 1, 0)");
        const QStringList reused = dumpAll();
        boxes.boxes.clear();
        EXPECT_FALSE(save(stale, deleted));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message(Cls_DAO_Projectdata::I_MsgProjektGeloescht, {"Halle 3"}));
        EXPECT_EQ(dumpAll(), reused);
    }
    project("DELETE FROM projektdetail");
    project("DELETE FROM projekte");
    project("UPDATE projektzaehler SET letzteid = 2");

    // Deleted: the next project still gets an id of its own, also after a restart.
    m_persistent.reset();
    open(&controller);
    EXPECT_EQ(Cls_DAO_Projectdata().RegisterNewProject("Neu 2", "", ""), 3);
    // A copy of a project takes a fresh id as well.
    EXPECT_EQ(Cls_DAO_Projectdata().SaveAsProject(3, "Kopie", "", ""), 4);
    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(4));
    EXPECT_EQ(Cls_DAO_Projectdata().RegisterNewProject("Neu 3", "", ""), 5);
}

// The accessory lines by position: of the file, or of a copy's project in memory. A line whose
// position is not there shows as the position's lines with "(no position)".
using LinesByPosition = QMap<int, QStringList>;

LinesByPosition storedLines() {
    LinesByPosition state;
    QSqlQuery q(frimo::g_ConnProjekt());
    EXPECT_TRUE(q.exec("SELECT pos FROM projektdetail WHERE projectid = 1"));
    while (q.next())
        state[q.value(0).toInt()];
    EXPECT_TRUE(
        q.exec("SELECT pos, artikelbez FROM projektdetailsuppl WHERE projectid = 1 ORDER BY pos, lfdnr"));
    while (q.next()) {
        if (!state.contains(q.value(0).toInt())) state[q.value(0).toInt()].append("(no position)");
        state[q.value(0).toInt()].append(q.value(1).toString());
    }
    return state;
}

QString describe(const LinesByPosition& state) {
    QStringList parts;
    for (auto it = state.begin(); it != state.end(); ++it)
        parts.append(QString::number(it.key()) + ":[" + it.value().join(", ") + "]");
    return parts.join(' ');
}

LinesByPosition heldLines(const LoadedProject& copy) {
    LinesByPosition state;
    RecordSet items = copy.data->Items.clone();
    for (items.moveFirst(); !items.eof(); items.moveNext())
        state[items.value("Position").toInt()];
    RecordSet lines = copy.dataZubehor->RsZ.clone();
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const int pos = lines.value("Position").toInt();
        if (!state.contains(pos)) state[pos].append("(no position)");
        state[pos].append(lines.value("artikelbez").toString());
    }
    return state;
}

// Another copy's save arriving between the two reads of a load (the accessory lines, then the
// positions): the load holds one state of the file, before or after that save, never lines of
// the one and positions of the other. A position added next then stores only its own line.
TEST_F(TwoCopies, ALoadReadsOneStateOfTheFileWhileAnotherCopySaves) {
    struct Case {
        const char* name;
        const char* otherSave;
    };
    const Case cases[] = {
        {"it deletes the last position with its line",
         "DELETE FROM projektdetailsuppl WHERE projectid = 1 AND pos = 30;"
         "DELETE FROM projektdetail WHERE projectid = 1 AND pos = 30"},
        {"it adds a position with its line",
         "INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
         "geraetepreis, stand) VALUES (1, 40, '<artikelnr>', 'QX 90', 400, 1, 0, 400, 0);"
         "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto) "
         "VALUES (1, 40, 1, 'Z-40', 'Haube 40', 40)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project("DELETE FROM projektdetail");
        project("DELETE FROM projektdetailsuppl");
        project("DELETE FROM projekte");
        // As in a new file: no id handed out yet.
        project("UPDATE projektzaehler SET letzteid = 0");
        project("INSERT INTO projekte VALUES (1, 'Halle 3', 'Frost GmbH', 'A-100')");
        project(
            "INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis) VALUES (1, 10, '<artikelnr>', 'QX 40', 120, 1, 0, 100), "
            "(1, 20, '<artikelnr>', 'QX 50', 200, 1, 0, 200), (1, 30, '<artikelnr>', 'QX 70', 300, 1, 0, "
            "300)");
        project(
            "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto) "
            "VALUES (1, 10, 1, 'Z-10', 'Abtauung 10', 20), (1, 20, 1, 'Z-20', 'Abtauung 20', 20), "
            "(1, 30, 1, 'Z-30', 'Edelstahl 30', 999)");
        const LinesByPosition before = storedLines();
        AnotherCopy other(frimo::g_ConnProjekt().databaseName());
        int during = -1;
        LoadedProject a;
        {
            BetweenStatements between(frimo::g_ConnProjekt(), "LEFT JOIN PROJEKTDETAIL",
                                      [&] { during = other.save(c.otherSave); });
            a = loadCopy();
            ASSERT_TRUE(between.ran());
        }
        ASSERT_TRUE(a.data);
        // A save the load kept waiting goes through once the load is done, as the other copy
        // tries again.
        if (during != SQLITE_OK) {
            EXPECT_EQ(during, SQLITE_BUSY);
            ASSERT_EQ(other.save(c.otherSave), SQLITE_OK);
        }
        const LinesByPosition after = storedLines();
        const LinesByPosition held = heldLines(a);
        EXPECT_TRUE(held == before || held == after) << describe(held).toStdString();
        // The window's next number: ten above the highest position it shows.
        int next = 10;
        for (const int row : a.data->Items.visibleRows())
            next = std::max(next, a.data->Items.rowValue(row, 0).toInt() + 10);
        add(a, next, "QX 100", "Eigene Haube");
        QVector<int32_t> deleted;
        MessageBoxRecorder boxes;
        // A number the other copy took meanwhile moves on once, as the window's save does.
        if (!save(a, deleted)) {
            ASSERT_TRUE(save(a, deleted)) << boxes.boxes.value(0).text.toStdString();
        }
        EXPECT_EQ(projectValue("SELECT group_concat(s.artikelbez, '|') FROM projektdetailsuppl s JOIN "
                               "projektdetail d ON d.projectid = s.projectid AND d.pos = s.pos "
                               "WHERE d.artikelbez = 'QX 100'")
                      .toString(),
                  "Eigene Haube");
    }
}

// A line the file holds for a position it does not hold (another program wrote it so) is no
// line of the project: the window does not show it, and a new position under that number stores
// only its own.
TEST_F(TwoCopies, ALineWithoutItsPositionIsNotTakenOverByANewPosition) {
    MessageBoxRecorder boxes;
    storeProject();
    project(
        "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto) VALUES "
        "(1, 3, 1, 'Z-DEAD', 'Edelstahl ohne Position', 999), (1, 3, 2, 'Z-DEAD2', 'Zweite', 1), "
        "(1, 3, 3, 'Z-DEAD3', 'Dritte', 1)");
    LoadedProject a = loadCopy();
    EXPECT_EQ(heldLines(a), (LinesByPosition{{1, {"Abtauung"}}, {2, {}}}));
    EXPECT_EQ(a.data->Maxlines, 1) << "the tallest position has one line";
    add(a, 3, "QX 60", "Gehäuse");
    QVector<int32_t> deleted;
    ASSERT_TRUE(save(a, deleted)) << boxes.boxes.value(0).text.toStdString();
    EXPECT_EQ(projectValue("SELECT group_concat(artikelnr || ' ' || artikelbez || ' ' || artikelbrutto, '|') "
                           "FROM projektdetailsuppl WHERE projectid = 1 AND pos = 3")
                  .toString(),
              "Z-3 Gehäuse 50.0");
}

// After "save as" the window goes on with the copy: its next save reaches the copy's rows.
TEST_F(TwoCopies, TheWindowGoesOnSavingIntoItsSavedAsCopy) {
    storeProject();
    LoadedProject a = loadCopy();
    QVector<int32_t> deleted;
    edit(*a.data, 1, "Stueckzahl", 3);
    ASSERT_TRUE(save(a, deleted));
    edit(*a.data, 2, "Stueckzahl", 4);
    remove(a, deleted, 1);
    const int32_t copy = Cls_DAO_Projectdata().SaveAsProject(1, "Kopie", "Frost GmbH", "A-101");
    ASSERT_GT(copy, 1);
    // As the window takes the copy over.
    a.data->projectID = copy;
    a.data->loadedHead.clear();
    MessageBoxRecorder boxes;
    EXPECT_TRUE(save(a, deleted));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(
        projectValue("SELECT group_concat(projectid || ':' || pos || ':' || anz, ' ') FROM (SELECT * FROM "
                     "projektdetail ORDER BY projectid, pos)")
            .toString(),
        QString("1:1:3 1:2:1 %1:2:4").arg(copy));
}

// A save-as of a project no window shows has only the stored rows to copy: when another copy
// deleted them meanwhile none is made, and the user hears why instead of "saved" over an empty
// project.
TEST_F(TwoCopies, ASaveAsOfAProjectDeletedMeanwhileMakesNoEmptyCopy) {
    storeProject();
    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(1));
    const QStringList before = dumpAll();
    MessageBoxRecorder boxes;
    EXPECT_FALSE(projects->SaveAsProject(1, "Halle 3 neu", "Frost GmbH", "A-101"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, message(Cls_DAO_Projectdata::I_MsgKopieQuelleGeloescht, {"Halle 3 neu"}));
    EXPECT_EQ(dumpAll(), before);
    EXPECT_EQ(window->copyId, 0) << "the window must not go on with a copy that does not exist";
    // The project still stored is copied as before.
    storeProject();
    EXPECT_TRUE(projects->SaveAsProject(1, "Halle 3 neu", "Frost GmbH", "A-101"));
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail WHERE projectid = " +
                           QString::number(window->copyId))
                  .toInt(),
              2);
}

// "Save project as" is the way out the refusals of another copy's work name: the project the
// window shows goes to the new project with the window's changes, whatever the other copy did,
// and the source keeps what the other copy stored.
TEST_F(TwoCopies, SaveAsKeepsTheWindowsWorkAfterEveryRefusalOfAnotherCopysWork) {
    struct Case {
        const char* name;
        std::function<void(TwoCopies&)> otherCopy;    // saved after the window's load
        std::function<void(Cls_Projectdata&)> window; // the window's unsaved change
        Cls_DAO_Projectdata::Refusal refusal;
        QStringList copy;   // pos|unit|quantity|discount of the new project
        QStringList source; // of project 1 afterwards
    };
    const auto change = [](int position, const char* field, const QVariant& value) {
        return [=](Cls_Projectdata& data) { edit(data, position, field, value); };
    };
    const Case cases[] = {
        {"the other copy changed the position",
         [](TwoCopies& t) {
             LoadedProject b = t.loadCopy();
             edit(*b.data, 2, "Rabatt", "7");
             QVector<int32_t> deleted;
             ASSERT_TRUE(t.save(b, deleted));
         },
         change(2, "Rabatt", "3"),
         Cls_DAO_Projectdata::Refusal::PositionChanged,
         {"1|QX 40|1|10.0", "2|QX 50|1|3.0"},
         {"1|QX 40|1|10.0", "2|QX 50|1|7.0"}},
        {"the other copy deleted the position",
         [](TwoCopies& t) {
             LoadedProject b = t.loadCopy();
             QVector<int32_t> deleted;
             remove(b, deleted, 2);
             ASSERT_TRUE(t.save(b, deleted));
         },
         change(2, "Stueckzahl", 5),
         Cls_DAO_Projectdata::Refusal::PositionMissing,
         {"1|QX 40|1|10.0", "2|QX 50|5|0.0"},
         {"1|QX 40|1|10.0"}},
        {"the other copy deleted the project",
         [](TwoCopies&) { ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(1)); },
         change(1, "Stueckzahl", 4),
         Cls_DAO_Projectdata::Refusal::ProjectGone,
         {"1|QX 40|4|10.0", "2|QX 50|1|0.0"},
         {}},
    };
    const auto rows = [](int32_t id) {
        QStringList list;
        QSqlQuery q(frimo::g_ConnProjekt());
        EXPECT_TRUE(
            q.exec(QString("SELECT pos, artikelbez, anz, rabatt FROM projektdetail WHERE projectid = %1 "
                           "ORDER BY pos")
                       .arg(id)));
        while (q.next())
            list.append(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                    QString::number(q.value(3).toDouble(), 'f', 1)}
                            .join('|'));
        return list;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeProject();
        ASSERT_TRUE(projects->LoadProject(1));
        Cls_Projectdata& shown = *window->data;
        c.otherCopy(*this);
        c.window(shown);
        QVector<int32_t> deleted;
        MessageBoxRecorder boxes;
        EXPECT_FALSE(projects->SaveProject(shown, *window->dataZubehor, deleted));
        EXPECT_EQ(projects->lastSaveRefusal(), c.refusal);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.contains(controller.LoadString(1048).remove(" ...")))
            << "the refusal names the way out: " << boxes.boxes[0].text.toStdString();

        // File > Save project as: the copy, then the window goes on with it and saves into it.
        ASSERT_TRUE(projects->SaveAsProject(1, "Halle 3 (2)", "Frost GmbH", "A-101"));
        const int32_t copy = window->copyId;
        ASSERT_GT(copy, 1);
        shown.projectID = copy;
        shown.loadedHead.clear();
        EXPECT_TRUE(projects->SaveProject(shown, *window->dataZubehor, deleted));
        EXPECT_EQ(rows(copy), c.copy);
        EXPECT_EQ(rows(1), c.source);
        EXPECT_EQ(storedView(LoadedProject{window->data, window->dataZubehor}).size(), c.copy.size());
        project(QString("DELETE FROM projektdetail WHERE projectid = %1").arg(copy));
        project(QString("DELETE FROM projektdetailsuppl WHERE projectid = %1").arg(copy));
        project(QString("DELETE FROM projekte WHERE id = %1").arg(copy));
    }
}

// When another copy deleted the project, the window's positions are the only source left:
// "Save project as" stores them as the window shows them, each field of every position and
// accessory line (prices in another currency too), and the window goes on with them saved.
TEST_F(ProjectSaveIntegrity, SaveAsOfAProjectDeletedMeanwhileStoresThePositionsAsTheWindowShowsThem) {
    const Cls_ProjectDefinitions d;
    storeProject();
    projectPastGuards(
        "UPDATE projektdetail SET kuehlstelle = 'Raum A', leistung = 7.73, drehzahl = 1380, "
        "geraeteartnr = '2010110', produktlinie = 0, PROKO_LG2 = 70, PROKO_LG3 = 65, PROKO_LG5 = 60, "
        "PROKO_LAGER = 55, Lager = -1, hat_VAR_Proko2 = -1 WHERE pos = 1");
    project("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto, "
            "Z_PROKO_LG1, Z_PROKO_LG2, Z_Lager) VALUES (1, 1, 2, 'Z-2', 'Edelstahl', 33.5, 12, 11, -1)");
    controller.SetPreisEinstItems(QStringLiteral("CHF"), QStringLiteral("1,5"));
    ASSERT_TRUE(projects->LoadProject(1));
    Cls_Projectdata& data = *window->data;
    Cls_ProjectDataZubehor& lines = *window->dataZubehor;
    // Unsaved work: a changed quantity and discount, a new position with its line.
    editQuantity(2, 4);
    window->data->Items.setValue(QStringLiteral("Rabatt"), "12,5");
    lines.addItem(3, "Z-3", "Gehäuse", "75,00", "30,00", "", "", "", false, "", "", false);
    bool prokoNull = false;
    data.addItem(3, "Raum C", "QX 60", lines.GetStringVariant(3), 450.0, 2, "5", d.I_ADDED,
                 lines.GetStringPreise(3), "375,00", "300,00", "290,00", "", "", "", false, 30.0, false,
                 prokoNull, false, false, false, false, false);
    data.setGeraet("2010120", 1);
    data.setBetriebspunkt(9.5, 1050.0);
    // Every field as the window holds it, amounts compared by value ("75,00" and "75" alike).
    // The sums of a row (gross, net, cost, margin) follow from these, as the window computes them.
    const auto fields = [](const RecordSet& set, const QStringList& skip) {
        QStringList rows;
        RecordSet walk = set.clone();
        walk.setSort(QStringLiteral("Position"));
        for (walk.moveFirst(); !walk.eof(); walk.moveNext()) {
            QStringList values;
            for (int f = 0; f < walk.fieldCount(); ++f) {
                if (skip.contains(walk.field(f).name)) continue;
                QString text = walk.value(f).toString();
                bool number = false;
                const double value = QString(text).remove('.').replace(',', '.').toDouble(&number);
                if (number) text = QString::number(value, 'f', 2);
                values.append(walk.field(f).name + '=' + text);
            }
            rows.append(values.join(' '));
        }
        return rows;
    };
    const QStringList derived{"Status", "BruttoGesamt", "Netto", "DB", "ProKo", "ProkoNull"};
    const QStringList shownPositions = fields(data.Items, derived);
    const QStringList shownLines = fields(lines.RsZ, {});

    ASSERT_TRUE(Cls_DAO_Projectdata().DeleteProject(1));
    MessageBoxRecorder boxes;
    QVector<int32_t> deleted;
    EXPECT_FALSE(projects->SaveProject(data, lines, deleted));
    boxes.boxes.clear();
    ASSERT_TRUE(projects->SaveAsProject(1, "Halle 3 gerettet", "Frost GmbH", "A-101"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              message(Cls_DAO_Projectdata::I_MsgKopieAusFenster, {"Halle 3", "Halle 3 gerettet"}));
    const int32_t copy = window->copyId;
    ASSERT_GT(copy, 1);
    // Stored as shown: the new project read back holds every field the window showed.
    LoadedProject stored = Cls_DAO_Projectdata(&controller).LoadProject(copy, 1.5);
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(fields(stored.data->Items, derived), shownPositions);
    EXPECT_EQ(fields(stored.dataZubehor->RsZ, {"Kennzeichen"}), fields(lines.RsZ, {"Kennzeichen"}));
    EXPECT_EQ(fields(lines.RsZ, {}), shownLines);
    // The window holds them as saved: the next save into the new project writes nothing twice.
    for (const int row : data.Items.visibleRows())
        EXPECT_EQ(data.Items.rowValue(row, data.Items.fieldIndex("Status")).toInt(), d.I_UNMODIFIED);
    data.projectID = copy;
    data.loadedHead.clear();
    const QStringList before = dumpAll();
    EXPECT_TRUE(projects->SaveProject(data, lines, deleted));
    EXPECT_EQ(dumpAll(), before);
}

// A currency factor the price settings would refuse when typed (a damaged stored option value)
// converts no price: the project is not opened and not saved, and the user is told which value.
TEST_F(ProjectSaveIntegrity, AnUnusableCurrencyFactorOpensAndSavesNoProject) {
    for (const char* factor : {"0", "-2", "abc", "", "nan", "inf", "1e308", "1000000001"}) {
        storeProject();
        controller.SetPreisEinstItems(QStringLiteral("Euro"), QStringLiteral("1"));
        ASSERT_TRUE(projects->LoadProject(1));
        editQuantity(1, 5);
        const QStringList before = dumpAll();
        controller.SetPreisEinstItems(QStringLiteral("CHF"), QString::fromUtf8(factor));
        const QString named = controller.LoadString(frimo::kMsgCurrencyFactorUnusable)
                                  .arg(QString::fromUtf8(factor), QStringLiteral("1000000000"));
        MessageBoxRecorder boxes;
        QVector<int32_t> deleted;
        EXPECT_FALSE(projects->SaveProject(*window->data, *window->dataZubehor, deleted)) << factor;
        ASSERT_EQ(boxes.boxes.size(), 1) << factor;
        EXPECT_TRUE(boxes.boxes[0].text.endsWith(named)) << factor << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(dumpAll(), before) << factor;

        boxes.boxes.clear();
        window->data.reset();
        EXPECT_FALSE(projects->LoadProject(1)) << factor;
        EXPECT_FALSE(window->data) << factor;
        ASSERT_EQ(boxes.boxes.size(), 1) << factor;
        EXPECT_EQ(boxes.boxes[0].text, named) << factor;
    }
    // A usable factor converts as before: 120 EUR at 1,5.
    controller.SetPreisEinstItems(QStringLiteral("CHF"), QStringLiteral("1,5"));
    ASSERT_TRUE(projects->LoadProject(1));
    ASSERT_TRUE(moveTo(1));
    EXPECT_EQ(window->data->Items.value("BruttoStueck").toString(), "180,00");
}

TEST_F(ProjectSaveIntegrity, TheDamageMessageComesInTheUsersLanguage) {
    storeProject();
    projectPastGuards("UPDATE projektdetail SET rabatt = 'zehn' WHERE pos = 2");
    controller.i_spracheflag = 2;
    MessageBoxRecorder boxes;
    EXPECT_FALSE(projects->LoadProject(1));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              "The project \"Halle 3\" cannot be opened: position 2 holds the stored value "
              "\"zehn\" in the field rabatt, which the program cannot use (not a number, "
              "outside the permitted range, or used twice). The project database has not "
              "been changed.");

    // The unusable currency factor too, and the save into a project that is gone.
    controller.SetPreisEinstItems(QStringLiteral("CHF"), QStringLiteral("0"));
    boxes.boxes.clear();
    EXPECT_FALSE(projects->LoadProject(1));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("The stored exchange rate \"0\" of the price settings"))
        << boxes.boxes[0].text.toStdString();
}

// A stamp that no save can match (a fraction, text) would refuse every save of its position as
// "changed by another copy", and opening again would not help. Another copy's start gives it a
// fresh stamp: a copy that read it before is refused once (it may have read what is no longer
// stored), and once it opens the project again, the save passes.
TEST_F(ProjectSaveIntegrity, AStampTheStartSetRightSavesAgainButNotFromACopyThatReadItBefore) {
    struct Case {
        const char* name;
        const char* stamp;
    };
    // The counter at 1: a fresh stamp of counter + 1 would be 2, the number a copy reads
    // from 1.5, and would let that copy's stale save through.
    const Case cases[] = {{"a fraction", "1.5"}, {"text", "'abc'"}, {"a negative number", "-2"}};
    storeProject();
    for (const Case& c : cases) {
        project("UPDATE projektzaehler SET letzterstand = 1");
        project(QString("UPDATE projektdetail SET stand = %1 WHERE pos = 2").arg(c.stamp));
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        {
            OtherConnection starting(frimo::g_ConnProjekt().databaseName());
            const frimo::ProjectDatabaseCheck check =
                frimo::checkProjectDatabase(starting.db(), schemaScript());
            EXPECT_EQ(check.state, frimo::ProjectDatabaseState::Upgraded)
                << c.name << check.detail.toStdString();
            EXPECT_FALSE(check.repaired.isEmpty()) << c.name;
        }
        MessageBoxRecorder boxes;
        const int stored = projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt();
        editQuantity(2, 3);
        EXPECT_FALSE(saveLoaded()) << c.name;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_TRUE(boxes.boxes[0].text.contains("Position 2"))
            << c.name << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), stored) << c.name;
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        editQuantity(2, 4);
        EXPECT_TRUE(saveLoaded()) << c.name;
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), 4) << c.name;
        editQuantity(2, 5);
        EXPECT_TRUE(saveLoaded()) << c.name;
        EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos = 2").toInt(), 5) << c.name;
    }
}

// The statements of the earlier build, as it writes them: a change that keeps the stamp, and a
// registration that takes the largest id in use plus one, are refused by the file with words
// saying why; this build's own saves, registrations, deletions and copies pass.
TEST_F(ProjectSaveIntegrity, TheFileRefusesAnEarlierBuildsWritesThatUndoTheGuaranteesAndTakesThisBuilds) {
    storeProject();
    ASSERT_TRUE(projects->LoadProject(1));
    OtherConnection earlier(frimo::g_ConnProjekt().databaseName());
    // The earlier build saves a change of position 1 it read before this copy saved it.
    editQuantity(1, 5);
    ASSERT_TRUE(saveLoaded());
    QString refused =
        earlier.refusal("update projektdetail set kuehlstelle=?,anz=?,rabatt=? where projectid =? and pos=?",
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
        EXPECT_EQ(earlier.refusal(sql), "") << sql;
    const qint64 next =
        earlier
            .value("SELECT max(coalesce((SELECT max(id) FROM projekte), 0), coalesce((SELECT "
                   "max(projectid) FROM projektdetail), 0), coalesce((SELECT max(projectid) FROM "
                   "projektdetailsuppl), 0))")
            .toLongLong() +
        1;
    EXPECT_EQ(next, 1);
    refused = earlier.refusal(
        "insert into projekte(id,name,kunde,angnummer) values(?,?,?,?)",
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
    ASSERT_TRUE(saveLoaded());
    ASSERT_TRUE(projects->LoadProject(id));
    editQuantity(1, 9);
    ASSERT_TRUE(saveLoaded());
    EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE projectid = 2").toInt(), 9);
    const int32_t copy = projects->persistence().SaveAsProject(id, "Kopie", "K", "B");
    EXPECT_EQ(copy, 3);
    ASSERT_TRUE(projects->LoadProject(copy));
    editQuantity(1, 11);
    ASSERT_TRUE(saveLoaded());
    EXPECT_TRUE(projects->persistence().DeleteProject(copy));
    EXPECT_EQ(projects->RegisterNewProject("Neu", "K", "C"), 4);
    EXPECT_EQ(projectValue("SELECT letzteid FROM projektzaehler").toInt(), 4);
}

// Counters at their end, or damaged while the program runs, refuse the registration or the save
// with the file, the counter and what to do, in the user's language; nothing is written.
TEST_F(ProjectSaveIntegrity, ACounterAtItsEndOrDamagedWhileRunningIsNamedInTheUsersLanguage) {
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
    storeProject();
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
            EXPECT_FALSE(saveLoaded()) << c.name;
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
