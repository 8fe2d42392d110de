#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_DAO_Projectdata.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/Cls_ProjectExport.h"

#include "MessageBoxRecorder.h"
#include "ProjectDbFixture.h"
#include "ProjectTestWindow.h"
#include <QFile>
#include <QSqlRecord>

#include <chrono>
#include <future>
#include <thread>

namespace {

class ProjectDatabase : public ProjectDbTest {
protected:
    void beforeOpen() override { setFactor(QStringLiteral("1")); }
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

    /// A currency of its own with the factor (the cost figures stay unconverted).
    void setFactor(const QString& factor) {
        controller.SetPreisEinstItems(QStringLiteral("CHF"), factor);
        controller.Envirement().setAndereWaerung(1);
    }

    /// The rows of a table as text, for before-and-after comparisons.
    static QStringList dump(const QString& table) {
        QStringList rows;
        QSqlQuery q(frimo::g_ConnProjekt());
        EXPECT_TRUE(q.exec("SELECT * FROM " + table + " ORDER BY 1, 2"));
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

    /// A new project in memory with an added position 1 (two accessory lines) and an added
    /// position 2 (none; from stock, not typed by hand), prices in the display currency.
    void fillNewProject(Cls_Projectdata& data, Cls_ProjectDataZubehor& lines) {
        const Cls_ProjectDefinitions d;
        lines.addItem(1, "Z-1", "Abtauung", "20,00", "5,00", "", "4,00", "3,00", false, "", "", false);
        lines.addItem(1, "Z-2", "Gehäuse", "100,00", "", "", "", "", true, "", "7,50", true);
        bool prokoNull = false;
        data.addItem(1, "  TK 1 ", "QX 40", lines.GetStringVariant(1), 300.0f, 2, "10", d.I_ADDED,
                     lines.GetStringPreise(1), "250,00", "80,00", "75,00", "", "60,00", "", false,
                     lines.getSummeProKo(1, 2), false, prokoNull, false, false, false, false, false);
        data.setGeraet("2010110", Cls_Definitions::I_LKR);
        data.setBetriebspunkt(8.99, 1380);
        prokoNull = false;
        data.addItem(2, "   ", "QX 50", "", 500.0f, 1, "0", d.I_ADDED, "", "500,00", "", "", "", "", "300,00",
                     true, 0.0, false, prokoNull, true, true, false, true, false);
    }

    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
};

TEST_F(ProjectDatabase, RegisteringTakesTheNextIdInsideItsTransaction) {
    struct Case {
        const char* name;
        const char* existing;
        int expected;
    };
    const Case cases[] = {
        {"empty table", "", 1},
        {"only id 0", "INSERT INTO projekte VALUES (0, 'x', 'y', 'z')", 1},
        {"largest 41", "INSERT INTO projekte VALUES (41, 'x', 'y', 'z'), (5, 'a', 'b', 'c')", 42},
        {"beyond 16 bits", "INSERT INTO projekte VALUES (32767, 'x', 'y', 'z')", 32768},
    };
    for (const Case& c : cases) {
        project("DELETE FROM projekte");
        // As in a file of an earlier build, which kept no count of the ids it handed out.
        project("UPDATE projektzaehler SET letzteid = 0");
        if (*c.existing) project(c.existing);
        EXPECT_EQ(projects->RegisterNewProject("p", "k", "a"), c.expected) << c.name;
        EXPECT_EQ(window->newProjectId, c.expected) << c.name;
    }
    // Name trimmed (NULL when blank), customer and offer number as typed, quotes harmless.
    project("DELETE FROM projekte");
    const int32_t a = projects->RegisterNewProject("  Halle 3 ", "  O'Neill; DROP TABLE projekte", " 4711");
    const int32_t b = projects->RegisterNewProject("   ", "K", "1");
    EXPECT_EQ(projectValue(QString("SELECT name FROM projekte WHERE id=%1").arg(a)).toString(), "Halle 3");
    EXPECT_EQ(projectValue(QString("SELECT kunde FROM projekte WHERE id=%1").arg(a)).toString(),
              "  O'Neill; DROP TABLE projekte");
    EXPECT_EQ(projectValue(QString("SELECT angnummer FROM projekte WHERE id=%1").arg(a)).toString(), " 4711");
    EXPECT_TRUE(projectValue(QString("SELECT name FROM projekte WHERE id=%1").arg(b)).isNull());
}

TEST_F(ProjectDatabase, AnIdBeyondSixteenBitsStaysTheProjectsId) {
    project("DELETE FROM projekte");
    project("INSERT INTO projekte VALUES (40000, 'Halle 9', 'K', '1')");
    ASSERT_TRUE(projects->LoadProject(40000));
    ASSERT_TRUE(window->shown);
    EXPECT_EQ(window->data->projectID, 40000);
}

TEST_F(ProjectDatabase, FullRoundTrip) {
    MessageBoxRecorder boxes;
    // Register.
    const int32_t id = projects->RegisterNewProject(" Halle 3", "Frost GmbH", "A-100");
    ASSERT_EQ(id, 1);
    EXPECT_EQ(dump("projekte"), QStringList{"1|Halle 3|Frost GmbH|A-100"});

    // Add positions with lines and save at currency factor 2.
    setFactor("2");
    Cls_Projectdata data(&controller);
    Cls_ProjectDataZubehor lines(&controller);
    data.projectID = id;
    fillNewProject(data, lines);
    QVector<int32_t> deleted;
    ASSERT_TRUE(projects->SaveProject(data, lines, deleted));
    EXPECT_EQ(
        dump("projektdetail"),
        (QStringList{
            "1|1|TK 1|<artikelnr>|QX 40|150|2|10|125|80|75|NULL|60|NULL|0|0|0|0|0|0|0|2010110|2|8.99|1380|1",
            "1|2|NULL|<artikelnr>|QX "
            "50|250|1|0|250|NULL|NULL|NULL|NULL|300|-1|0|-1|-1|0|-1|0|NULL|NULL|NULL|NULL|1"}));
    EXPECT_EQ(dump("projektdetailsuppl"),
              (QStringList{"1|1|1|Z-1|Abtauung|10|5|NULL|4|3|0|NULL|0",
                           "1|1|2|Z-2|Gehäuse|50|NULL|NULL|NULL|NULL|-1|7.5|-1"}));
    // Saved: every position unchanged again.
    for (data.Items.moveFirst(); !data.Items.eof(); data.Items.moveNext())
        EXPECT_EQ(data.Items.value("Status").toInt(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // Load at 1.5: prices times 1.5, costs as stored, lines in order.
    setFactor("1,5");
    // The cost factor of a price switch before belongs to the project then open, not to this one.
    controller.Envirement().setOldProkoWahrungsfaktor(1.2);
    ASSERT_TRUE(projects->LoadProject(id));
    ASSERT_TRUE(window->shown);
    Cls_Projectdata& loaded = *window->data;
    EXPECT_EQ(loaded.projectName, "Halle 3");
    EXPECT_EQ(loaded.customer, "Frost GmbH");
    EXPECT_EQ(loaded.angnummer, "A-100");
    EXPECT_EQ(loaded.Maxlines, 2);
    EXPECT_EQ(controller.Envirement().OldProkoWahrungsfaktor(), -1);
    ASSERT_EQ(loaded.Items.recordCount(), 2);
    loaded.Items.moveFirst();
    EXPECT_EQ(loaded.Items.value("Position").toInt(), 1);
    EXPECT_EQ(loaded.Items.value("Kuehlstelle").toString(), "TK 1");
    EXPECT_EQ(loaded.Items.value("BruttoStueck").toString(), "225,00");
    EXPECT_EQ(loaded.Items.value("GeraetePreis").toString(), "187,50");
    EXPECT_EQ(loaded.Items.value("Rabatt").toString(), "10,00");
    EXPECT_EQ(loaded.Items.value("ProKo_LG1").toString(), "80,00");
    EXPECT_TRUE(loaded.Items.isNull("ProKo_LG3"));
    EXPECT_EQ(loaded.Items.value("Varianten").toString(), "Grundgerät\nAbtauung\nGehäuse");
    EXPECT_EQ(loaded.Items.value("ArtikelPreise").toString(), "187,50\n15,00\n75,00");
    EXPECT_EQ(loaded.Items.value("ArtikelNr").toString(), "2010110");
    EXPECT_EQ(loaded.Items.value("Produktlinie").toString(), "DX-Luftkühler");
    EXPECT_EQ(loaded.Items.value("Linie").toInt(), Cls_Definitions::I_LKR);
    EXPECT_EQ(loaded.Items.value("Status").toInt(), 0);
    // The cost is computed again at 1.5: 2 pieces at LG2 75 plus the stock line's 7.50 per
    // piece, (150 + 15) x 1.5; the net amount 2 x 225 less 10 %; the line without its LG2
    // figure marks the position.
    EXPECT_EQ(loaded.Items.value("ProKo_LG2").toString(), "75,00");
    EXPECT_EQ(loaded.Items.value("ProKo_LG5").toString(), "60,00");
    EXPECT_EQ(loaded.Items.value("Netto").toString(), "405,00");
    EXPECT_EQ(loaded.Items.value("ProKo").toString(), "247,50");
    EXPECT_EQ(loaded.Items.value("DB").toString(), "39");
    EXPECT_EQ(loaded.Items.value("ProkoNull").toString(), "X");
    loaded.Items.moveNext();
    // One stock piece at 300 x 1.5 against a net amount of 375; the variant cost figure for one
    // piece is there.
    EXPECT_EQ(loaded.Items.value("ProKo_LAGER").toString(), "300,00");
    EXPECT_EQ(loaded.Items.value("ProKo").toString(), "450,00");
    EXPECT_EQ(loaded.Items.value("DB").toString(), "-20");
    EXPECT_EQ(loaded.Items.value("ProkoNull").toString(), "");
    EXPECT_TRUE(loaded.Items.value("hat_VAR_Proko1").toBool());
    EXPECT_FALSE(loaded.Items.value("hat_VAR_Proko5").toBool());
    EXPECT_EQ(loaded.Items.value("Kuehlstelle").toString(), "");
    EXPECT_EQ(loaded.Items.value("ArtikelNr").toString(), "");
    EXPECT_EQ(loaded.Items.value("Produktlinie").toString(), "");
    EXPECT_TRUE(loaded.Items.isNull("Linie"));
    EXPECT_TRUE(loaded.Items.value("Lager").toBool());
    EXPECT_FALSE(loaded.Items.value("Manuell").toBool());
    EXPECT_TRUE(loaded.Items.value("hat_VAR_Proko3").toBool());
    EXPECT_FALSE(loaded.Items.value("hat_VAR_Proko2").toBool());

    // Edit the loaded project: position 1 to 3 pieces, position 2 deleted; save at 1.5.
    loaded.Items.moveFirst();
    loaded.Items.setValue("Stueckzahl", 3);
    loaded.Items.setValue("Kuehlstelle", "  ");
    loaded.Items.setValue("Status", 1);
    loaded.Items.moveNext();
    loaded.Items.deleteCurrent();
    deleted = {2};
    ASSERT_TRUE(projects->SaveProject(loaded, *window->dataZubehor, deleted));
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(dump("projektdetail"),
              QStringList{"1|1|NULL|<artikelnr>|QX "
                          "40|150|3|10|125|80|75|NULL|60|NULL|0|0|0|0|0|0|0|2010110|2|8.99|1380|2"});
    EXPECT_EQ(dump("projektdetailsuppl").size(), 2);

    // Save-as: the stored rows under a new id, amounts unchanged.
    ASSERT_TRUE(projects->SaveAsProject(id, "Halle 3 Kopie", "Frost AG", "A-101"));
    EXPECT_EQ(window->copyId, 2);
    ASSERT_FALSE(boxes.boxes.isEmpty());
    EXPECT_TRUE(boxes.boxes.last().text.contains("Halle 3 Kopie"));
    EXPECT_EQ(dump("projekte"),
              (QStringList{"1|Halle 3|Frost GmbH|A-100", "2|Halle 3 Kopie|Frost AG|A-101"}));
    EXPECT_EQ(
        dump("projektdetail").last(),
        "2|1|NULL|<artikelnr>|QX 40|150|3|10|125|80|75|NULL|60|NULL|0|0|0|0|0|0|0|2010110|2|8.99|1380|2");
    EXPECT_EQ(dump("projektdetailsuppl").mid(2),
              (QStringList{"2|1|1|Z-1|Abtauung|10|5|NULL|4|3|0|NULL|0",
                           "2|1|2|Z-2|Gehäuse|50|NULL|NULL|NULL|NULL|-1|7.5|-1"}));

    // Delete after the user confirmed: the original's rows go, the copy stays.
    boxes.boxes.clear();
    boxes.answerWith(frimo::kMsgYes);
    ASSERT_TRUE(projects->DeleteProject(id));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.contains("Halle 3"));
    EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleYesNo + frimo::kStyleQuestion);
    EXPECT_EQ(dump("projekte"), QStringList{"2|Halle 3 Kopie|Frost AG|A-101"});
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail WHERE projectid=1").toInt(), 0);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetailsuppl WHERE projectid=1").toInt(), 0);

    // List.
    project("INSERT INTO projekte VALUES (0, 'verborgen', 'x', 'Z-999'), (3, 'B', 'y', 'B-1')");
    RecordSet list = projects->getProjects();
    QStringList shown;
    for (list.moveFirst(); !list.eof(); list.moveNext())
        shown.append(list.value("id").toString() + ":" + list.value("angnummer").toString());
    EXPECT_EQ(shown, (QStringList{"3:B-1", "2:A-101"}));
}

// Every flag and every cost figure of a position and of an accessory line is stored in its own
// column and read back from it: one flag set at a time, and cost figures that all differ, so
// that a value written to or read from its neighbour's column shows.
TEST_F(ProjectDatabase, EveryFlagAndCostFigureKeepsItsOwnColumn) {
    const Cls_ProjectDefinitions d;
    const char* flags[] = {"Lager",          "Manuell",        "hat_VAR_Proko", "hat_VAR_Proko1",
                           "hat_VAR_Proko2", "hat_VAR_Proko3", "hat_VAR_Proko5"};
    const auto row = [](const QString& sql) {
        QSqlQuery q(frimo::g_ConnProjekt());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList values;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                values.append(q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        return values.join('|');
    };
    int32_t lastId = 0;
    for (int set = 0; set < 7; ++set) {
        SCOPED_TRACE(flags[set]);
        project("DELETE FROM projekte");
        project("DELETE FROM projektdetail");
        project("DELETE FROM projektdetailsuppl");
        const int32_t id = projects->RegisterNewProject("Halle", "K", "A");
        lastId = id;
        Cls_Projectdata data(&controller);
        Cls_ProjectDataZubehor lines(&controller);
        data.projectID = id;
        // The line's two flags differ too, the one or the other set.
        const bool lineManuell = set % 2 == 0;
        lines.addItem(1, "Z-1", "Abtauung", "20,00", "1,10", "1,20", "1,30", "1,50", lineManuell, "", "1,70",
                      !lineManuell);
        bool on[7] = {};
        on[set] = true;
        bool prokoNull = false;
        data.addItem(1, "TK", "QX 40", lines.GetStringVariant(1), 300.0f, 1, "10", d.I_ADDED,
                     lines.GetStringPreise(1), "250,00", "11,00", "12,00", "13,00", "15,00", "17,00", on[0],
                     lines.getSummeProKo(1, 1), on[1], prokoNull, on[2], on[3], on[4], on[5], on[6]);
        QVector<int32_t> deleted;
        ASSERT_TRUE(projects->SaveProject(data, lines, deleted));

        QStringList storedFlags;
        for (bool f : on)
            storedFlags << (f ? "-1" : "0");
        EXPECT_EQ(row("SELECT PROKO_LG1, PROKO_LG2, PROKO_LG3, PROKO_LG5, PROKO_LAGER, Lager, Manuell, "
                      "hat_VAR_Proko, hat_VAR_Proko1, hat_VAR_Proko2, hat_VAR_Proko3, hat_VAR_Proko5 "
                      "FROM projektdetail"),
                  "11|12|13|15|17|" + storedFlags.join('|'));
        EXPECT_EQ(row("SELECT Z_PROKO_LG1, Z_PROKO_LG2, Z_PROKO_LG3, Z_PROKO_LG5, Z_Proko_Lager, Z_Manuell, "
                      "Z_Lager FROM projektdetailsuppl"),
                  QString("1.1|1.2|1.3|1.5|1.7|") + (lineManuell ? "-1|0" : "0|-1"));

        ASSERT_TRUE(projects->LoadProject(id));
        ASSERT_TRUE(window->data);
        const RecordSet& items = window->data->Items;
        ASSERT_EQ(items.recordCount(), 1);
        const int first = items.visibleRows()[0];
        const auto value = [&items, first](const char* field) {
            return items.rowValue(first, items.fieldIndex(QLatin1String(field)));
        };
        EXPECT_EQ(value("ProKo_LG1").toString(), "11,00");
        EXPECT_EQ(value("ProKo_LG2").toString(), "12,00");
        EXPECT_EQ(value("ProKo_LG3").toString(), "13,00");
        EXPECT_EQ(value("ProKo_LG5").toString(), "15,00");
        EXPECT_EQ(value("ProKo_LAGER").toString(), "17,00");
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(value(flags[f]).toBool(), f == set) << flags[f];

        const RecordSet& loadedLines = window->dataZubehor->RsZ;
        ASSERT_EQ(loadedLines.recordCount(), 1);
        const int line = loadedLines.visibleRows()[0];
        const auto lineValue = [&loadedLines, line](const char* field) {
            return loadedLines.rowValue(line, loadedLines.fieldIndex(QLatin1String(field)));
        };
        EXPECT_EQ(lineValue("Z_ProKo_LG1").toString(), "1,10");
        EXPECT_EQ(lineValue("Z_ProKo_LG2").toString(), "1,20");
        EXPECT_EQ(lineValue("Z_ProKo_LG3").toString(), "1,30");
        EXPECT_EQ(lineValue("Z_ProKo_LG5").toString(), "1,50");
        EXPECT_EQ(lineValue("Z_ProKo_Lager").toString(), "1,70");
        EXPECT_EQ(lineValue("Z_Manuell").toBool(), lineManuell);
        EXPECT_EQ(lineValue("Z_Lager").toBool(), !lineManuell);
    }

    // A yes stored as 1 (another writer's true, not the program's -1) is read as yes as well.
    project("UPDATE projektdetail SET Lager = 1, Manuell = 1, hat_VAR_Proko = 1, hat_VAR_Proko1 = 1, "
            "hat_VAR_Proko2 = 1, hat_VAR_Proko3 = 1, hat_VAR_Proko5 = 1");
    project("UPDATE projektdetailsuppl SET Z_Manuell = 1, Z_Lager = 1");
    ASSERT_TRUE(projects->LoadProject(lastId));
    ASSERT_TRUE(window->data);
    const RecordSet& items = window->data->Items;
    ASSERT_EQ(items.recordCount(), 1);
    for (const char* flag : flags)
        EXPECT_TRUE(items.rowValue(items.visibleRows()[0], items.fieldIndex(QLatin1String(flag))).toBool())
            << flag;
    const RecordSet& loadedLines = window->dataZubehor->RsZ;
    ASSERT_EQ(loadedLines.recordCount(), 1);
    for (const char* flag : {"Z_Manuell", "Z_Lager"})
        EXPECT_TRUE(
            loadedLines.rowValue(loadedLines.visibleRows()[0], loadedLines.fieldIndex(QLatin1String(flag)))
                .toBool())
            << flag;
}

TEST_F(ProjectDatabase, DeletingNeedsTheUsersYes) {
    project("INSERT INTO projekte VALUES (5, 'Halle 5', 'K', 'A')");
    project("INSERT INTO projektdetail (projectid, pos, artikelbez) VALUES (5, 1, 'QX')");
    MessageBoxRecorder boxes;
    boxes.answerWith(frimo::kMsgNo);
    EXPECT_FALSE(projects->DeleteProject(5));
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte WHERE id=5").toInt(), 1);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail WHERE projectid=5").toInt(), 1);
}

TEST_F(ProjectDatabase, FailedDeletionChangesNothingAndIsReported) {
    project("INSERT INTO projekte VALUES (5, 'Halle 5', 'K', 'A')");
    project("INSERT INTO projektdetail (projectid, pos, artikelbez) VALUES (5, 1, 'QX')");
    project("CREATE TRIGGER no_delete BEFORE DELETE ON projekte BEGIN SELECT RAISE(ABORT, 'forced failure'); "
            "END");
    const QStringList before = dumpAll();
    MessageBoxRecorder boxes;
    boxes.answerWith(frimo::kMsgYes);
    EXPECT_FALSE(projects->DeleteProject(5));
    EXPECT_EQ(dumpAll(), before);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[1].style, frimo::kStyleCritical);
    // Text 1924 under its title, then the database's reason.
    EXPECT_TRUE(boxes.boxes[1].text.startsWith("Löschen von Projektdaten mit Fehler abgebrochen.\n\n"))
        << boxes.boxes[1].text.toStdString();
    EXPECT_TRUE(boxes.boxes[1].text.contains("forced failure"));
    EXPECT_TRUE(boxes.boxes[1].caption.endsWith(" - Löschen von Projektdaten"))
        << boxes.boxes[1].caption.toStdString();
}

// The placeholders the database keeps where no article number was stored stay there as they are
// and show nowhere: not in the grid's fields, the accessory lines' numbers nor the CSV file.
TEST_F(ProjectDatabase, PlaceholdersStayStoredAndAreNeverShown) {
    project("INSERT INTO projekte VALUES (9, 'Halle 9', 'K', 'A-9')");
    project("INSERT INTO projektdetail (projectid, pos, artikelnr, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis, geraeteartnr, produktlinie) VALUES "
            "(9, 1, '<artikelnr>', 'QX 1', 10, 1, 0, 10, NULL, NULL), "
            "(9, 2, '<ARTIKELNR>', 'QX 2', 10, 1, 0, 10, NULL, NULL), "
            "(9, 3, '4711-01', 'QX 3', 10, 1, 0, 10, NULL, NULL), "
            "(9, 4, '<artikelnr>', 'QX 4', 10, 1, 0, 10, '2010110-S03', 0), "
            "(9, 5, '<artikelnr>', 'QX 5', 10, 1, 0, 10, ' <artNr> ', 9)");
    project(
        "INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto) VALUES "
        "(9, 4, 1, '<artNr>', 'Sonstiges', 1), (9, 4, 2, 'Z-1', 'Abtauung', 2), "
        "(9, 4, 3, '<artikelNr>', 'Rahmen', 3), (9, 5, 1, '<artNr>', 'Sonstiges', 1), "
        "(9, 5, 2, '<artikelNr>', 'Rahmen', 2)");
    MessageBoxRecorder boxes;
    ASSERT_TRUE(projects->LoadProject(9));
    Cls_Projectdata& data = *window->data;
    Cls_ProjectDataZubehor& lines = *window->dataZubehor;
    const struct {
        int position;
        const char* article;
        const char* line;
        const char* lineArticles;
    } cases[] = {
        {1, "", "", ""},
        {2, "", "", ""},
        {3, "4711-01", "", ""}, // an article number an earlier build stored is one
        {4, "2010110-S03", "Sole-Luftkühler", "\nZ-1\n"},
        {5, "", "", ""}, // an unknown line has no name; lines all without a number show none
    };
    for (const auto& c : cases) {
        RecordSet items = data.Items.clone();
        items.setFilter(QStringLiteral("Position = %1").arg(c.position));
        ASSERT_EQ(items.recordCount(), 1) << c.position;
        EXPECT_EQ(items.value("ArtikelNr").toString(), QString::fromUtf8(c.article)) << c.position;
        EXPECT_EQ(items.value("Produktlinie").toString(), QString::fromUtf8(c.line)) << c.position;
        EXPECT_EQ(lines.GetStringArtikelnr(c.position), QString::fromUtf8(c.lineArticles)) << c.position;
    }
    Cls_ProjectExport exporter;
    const QString file = path("placeholders.csv");
    ASSERT_TRUE(exporter.ExportProject(file, data, "5", "50,00", "50,00"));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(csv.readAll());
    EXPECT_FALSE(written.contains('<')) << written.toStdString();
    EXPECT_TRUE(written.contains(";Sole-Luftkühler;2010110-S03\r\n")) << written.toStdString();

    // Saved and copied, the rows keep their placeholders as they were.
    data.Items.moveFirst();
    data.Items.setValue("Stueckzahl", 2);
    data.Items.setValue("Status", 1);
    QVector<int32_t> deleted;
    ASSERT_TRUE(projects->SaveProject(data, lines, deleted));
    ASSERT_TRUE(projects->SaveAsProject(9, "Kopie", "K", "A-10"));
    for (const QString& table : {QStringLiteral("projektdetail"), QStringLiteral("projektdetailsuppl")}) {
        QStringList copied;
        for (QString row : dump(table)) {
            if (!row.startsWith("10|")) continue;
            copied << row.replace(0, 2, "9");
        }
        QStringList stored;
        for (const QString& row : dump(table))
            if (row.startsWith("9|")) stored << row;
        EXPECT_EQ(copied, stored) << table.toStdString();
    }
    EXPECT_EQ(
        projectValue("SELECT group_concat(artikelnr, ',') FROM projektdetail WHERE projectid = 9").toString(),
        "<artikelnr>,<ARTIKELNR>,4711-01,<artikelnr>,<artikelnr>");
    EXPECT_EQ(projectValue("SELECT group_concat(artikelnr, ',') FROM projektdetailsuppl WHERE projectid = 9")
                  .toString(),
              "<artNr>,Z-1,<artikelNr>,<artNr>,<artikelNr>");
}

TEST_F(ProjectDatabase, SaveFailingMidwayLeavesDatabaseAndProjectUnsaved) {
    // A stored project with positions 1 and 2; in memory 1 modified, 2 deleted, 3 added with a
    // line. The line's insert, the last statement of the save, fails.
    project("INSERT INTO projekte VALUES (1, 'P', 'K', 'A')");
    project("INSERT INTO projektdetail (projectid, pos, artikelbez, anz, rabatt) VALUES (1, 1, 'QX', 1, 0), "
            "(1, 2, 'QY', 1, 0)");
    project("CREATE TRIGGER fail_line BEFORE INSERT ON projektdetailsuppl BEGIN SELECT RAISE(ABORT, 'forced "
            "failure'); END");
    const QStringList before = dumpAll();

    const Cls_ProjectDefinitions d;
    Cls_Projectdata data(&controller);
    Cls_ProjectDataZubehor lines(&controller);
    data.projectID = 1;
    // As loaded: the stored positions with the stamp they carry (none written yet).
    data.storedStamps = {{1, 0}, {2, 0}};
    bool prokoNull = false;
    data.addItem(1, "", "QX", "", 100.0f, 4, "0", d.I_MODIFIED, "", "100", "", "", "", "", "", false, 0,
                 false, prokoNull, false, false, false, false, false);
    lines.addItem(3, "Z", "Zubehör", "10", "", "", "", "", false, "", "", false);
    data.addItem(3, "", "QZ", lines.GetStringVariant(3), 100.0f, 1, "0", d.I_ADDED, lines.GetStringPreise(3),
                 "100", "", "", "", "", "", false, 0, false, prokoNull, false, false, false, false, false);
    QVector<int32_t> deleted{2};

    MessageBoxRecorder boxes;
    EXPECT_FALSE(projects->SaveProject(data, lines, deleted));
    EXPECT_EQ(dumpAll(), before);
    // Still unsaved: the states and the list of deleted positions are kept for the next try.
    EXPECT_EQ(deleted, QVector<int32_t>{2});
    data.Items.moveFirst();
    EXPECT_EQ(data.Items.value("Status").toInt(), d.I_MODIFIED);
    data.Items.moveNext();
    EXPECT_EQ(data.Items.value("Status").toInt(), d.I_ADDED);
    EXPECT_EQ(lines.RsZ.recordCount(), 1); // no filter left behind
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleCritical);
    // Told plainly, the database's own text as a detail, never the statement.
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(
        controller.LoadString(Cls_DAO_Projectdata::I_MsgProjektNichtGespeichert).arg(QStringLiteral("1"))))
        << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("forced failure"));
    EXPECT_FALSE(boxes.boxes[0].text.contains("projektdetailsuppl", Qt::CaseInsensitive));

    // Once the cause is gone the same project saves.
    project("DROP TRIGGER fail_line");
    boxes.boxes.clear();
    EXPECT_TRUE(projects->SaveProject(data, lines, deleted));
    EXPECT_EQ(dump("projektdetail").size(), 2);
    EXPECT_EQ(projectValue("SELECT anz FROM projektdetail WHERE pos=1").toInt(), 4);
    EXPECT_EQ(dump("projektdetailsuppl").size(), 1);
}

TEST_F(ProjectDatabase, FailedCopyLeavesNoRowAndTheWindowOnTheSource) {
    project("INSERT INTO projekte VALUES (1, 'P', 'K', 'A')");
    project("INSERT INTO projektdetail (projectid, pos, artikelbez) VALUES (1, 1, 'QX')");
    project("CREATE TRIGGER fail_copy BEFORE INSERT ON projektdetail BEGIN SELECT RAISE(ABORT, 'forced "
            "failure'); END");
    const QStringList before = dumpAll();
    MessageBoxRecorder boxes;
    EXPECT_FALSE(projects->SaveAsProject(1, "Kopie", "K", "B"));
    EXPECT_EQ(dumpAll(), before);
    EXPECT_EQ(window->copyId, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Beim Speichern des Projektes unter dem Namen Kopie"));
    EXPECT_EQ(projects->persistence().SaveAsProject(1, "Kopie", "K", "B"), -1);
}

TEST_F(ProjectDatabase, CopyOfAProjectWithoutPositionsAndWithBlankColdRooms) {
    project("INSERT INTO projekte VALUES (1, 'Leer', 'K', 'A'), (2, 'Voll', 'K', 'B')");
    project("INSERT INTO projektdetail (projectid, pos, kuehlstelle, artikelbez, PROKO_LG1, PROKO_LG2) "
            "VALUES (2, 4, '   ', 'QX', 0, NULL), (2, 5, ' TK 9 ', 'QY', 1.5, 2)");
    EXPECT_EQ(projects->persistence().SaveAsProject(1, "Leer 2", "K", "C"), 3);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projektdetail WHERE projectid=3").toInt(), 0);
    EXPECT_EQ(projects->persistence().SaveAsProject(2, "Voll 2", "K", "D"), 4);
    EXPECT_TRUE(projectValue("SELECT kuehlstelle FROM projektdetail WHERE projectid=4 AND pos=4").isNull());
    EXPECT_EQ(projectValue("SELECT kuehlstelle FROM projektdetail WHERE projectid=4 AND pos=5").toString(),
              "TK 9");
    EXPECT_EQ(projectValue("SELECT PROKO_LG1 FROM projektdetail WHERE projectid=4 AND pos=4").toDouble(),
              0.0);
    EXPECT_TRUE(projectValue("SELECT PROKO_LG2 FROM projektdetail WHERE projectid=4 AND pos=4").isNull());
}

TEST_F(ProjectDatabase, ProjectWithoutPositionsLoadsEmptyAndAMissingOneIsReported) {
    project("INSERT INTO projekte VALUES (4, 'Leer', 'K', 'A')");
    ASSERT_TRUE(projects->LoadProject(4));
    EXPECT_EQ(window->data->Items.recordCount(), 0);
    EXPECT_EQ(window->data->Maxlines, 1);
    EXPECT_EQ(window->data->projectName, "Leer");
    MessageBoxRecorder boxes;
    EXPECT_FALSE(projects->LoadProject(99));
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(ProjectDatabase, LoadingCountsLinesAndOrdersThem) {
    struct Case {
        const char* name;
        const char* lines; // accessory lines of project 1: (pos, lfdnr, artikelbez)
        int maxlines;
        const char* firstVarianten;
    };
    const Case cases[] = {
        {"two lines first", "(1, 2, 'B'), (1, 1, 'A'), (2, 1, 'C')", 2, "Grundgerät\nA\nB"},
        {"two lines second", "(1, 1, 'A'), (2, 1, 'C'), (2, 2, 'D')", 2, "Grundgerät\nA"},
        {"no lines", "", 1, "Grundgerät"},
    };
    for (const Case& c : cases) {
        projectPastGuards("DELETE FROM projekte");
        project("DELETE FROM projektdetail");
        project("DELETE FROM projektdetailsuppl");
        project("INSERT INTO projekte VALUES (1, 'P', 'K', 'A')");
        project(
            "INSERT INTO projektdetail (projectid, pos, kuehlstelle, artikelbez, stueckbrutto, anz, rabatt, "
            "geraetepreis, PROKO_LG1) VALUES (1, 2, NULL, 'QY', 100, 1, 0, 100, 80), "
            "(1, 1, 'TK', 'QX', 100, 1, 0, 100, 80)");
        if (*c.lines)
            project(QString("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, "
                            "artikelbrutto) "
                            "SELECT 1, column1, column2, 'Z', column3, 10 FROM (VALUES %1)")
                        .arg(c.lines));
        ASSERT_TRUE(projects->LoadProject(1)) << c.name;
        Cls_Projectdata& data = *window->data;
        EXPECT_EQ(data.Maxlines, c.maxlines) << c.name;
        data.Items.moveFirst();
        EXPECT_EQ(data.Items.value("Position").toInt(), 1) << c.name;
        EXPECT_EQ(data.Items.value("Varianten").toString(), QString::fromUtf8(c.firstVarianten)) << c.name;
        data.Items.moveNext();
        EXPECT_EQ(data.Items.value("Kuehlstelle").toString(), "") << c.name;
        EXPECT_FALSE(data.Items.value("Lager").toBool()) << c.name;
        EXPECT_EQ(window->dataZubehor->RsZ.recordCount(), QString(c.lines).count('(')) << c.name;
    }
}

TEST_F(ProjectDatabase, TextsWithApostrophesAndSeparatorsAreStoredAsTyped) {
    const QString odd = "O'Brien; \"Halle\" 1/2 -- ,";
    const int32_t id = projects->RegisterNewProject(odd, odd, "A'1");
    Cls_Projectdata data(&controller);
    Cls_ProjectDataZubehor lines(&controller);
    data.projectID = id;
    lines.addItem(1, "Z'1", odd, "10,00", "", "", "", "", false, "", "", false);
    bool prokoNull = false;
    data.addItem(1, odd, odd, lines.GetStringVariant(1), 100.0f, 1, "0", 2, lines.GetStringPreise(1), "100",
                 "", "", "", "", "", false, 0, false, prokoNull, false, false, false, false, false);
    QVector<int32_t> deleted;
    ASSERT_TRUE(projects->SaveProject(data, lines, deleted));
    ASSERT_GT(projects->persistence().SaveAsProject(id, odd, odd, "B'2"), id);
    ASSERT_TRUE(projects->LoadProject(id + 1));
    EXPECT_EQ(window->data->projectName, odd);
    EXPECT_EQ(window->data->customer, odd);
    window->data->Items.moveFirst();
    EXPECT_EQ(window->data->Items.value("Kuehlstelle").toString(), odd.trimmed());
    EXPECT_EQ(window->data->Items.value("Geraetetyp").toString(), odd.trimmed());
    EXPECT_EQ(window->data->Items.value("Varianten").toString(), "Grundgerät\n" + odd);
    EXPECT_EQ(projectValue("SELECT count(*) FROM projekte").toInt(), 2);
}

TEST_F(ProjectDatabase, SwappedPositionNumbersAreDeletedBeforeTheyAreInsertedAgain) {
    // Stored: 1 = QX with a line, 2 = QY. The user swaps their numbers: both old numbers are
    // deleted and both rows inserted whole under their new numbers, the line moving along.
    project("INSERT INTO projekte VALUES (1, 'P', 'K', 'A')");
    project("INSERT INTO projektdetail (projectid, pos, artikelbez, stueckbrutto, anz, rabatt, geraetepreis) "
            "VALUES (1, 1, 'QX', 100, 1, 0, 100), (1, 2, 'QY', 200, 1, 0, 200)");
    project("INSERT INTO projektdetailsuppl (projectid, pos, lfdnr, artikelnr, artikelbez, artikelbrutto) "
            "VALUES (1, 1, 1, 'Z', 'Zu QX', 10)");
    ASSERT_TRUE(projects->LoadProject(1));
    Cls_Projectdata& data = *window->data;
    Cls_ProjectDataZubehor& lines = *window->dataZubehor;
    const Cls_ProjectDefinitions d;
    lines.PositionAktuaslisieren(1, 99);
    lines.PositionAktuaslisieren(2, 1);
    lines.PositionAktuaslisieren(99, 2);
    for (data.Items.moveFirst(); !data.Items.eof(); data.Items.moveNext()) {
        data.Items.setValue("Position", 3 - data.Items.value("Position").toInt());
        data.Items.setValue("Status", d.I_ADDED);
    }
    QVector<int32_t> deleted{1, 2};
    ASSERT_TRUE(projects->SaveProject(data, lines, deleted));
    EXPECT_EQ(projectValue("SELECT group_concat(pos || '=' || artikelbez, ' ') FROM "
                           "(SELECT pos, artikelbez FROM projektdetail ORDER BY pos)")
                  .toString(),
              "1=QY 2=QX");
    EXPECT_EQ(dump("projektdetailsuppl"), QStringList{"1|2|1|Z|Zu QX|10|NULL|NULL|NULL|NULL|0|NULL|0"});
}

TEST_F(ProjectDatabase, TwoCopiesRegisteringAtOnceGetDifferentIds) {
    // Another copy of the program holds a write transaction with its new project 1 when this
    // one registers: this copy waits for it and takes 2, instead of computing 1 as well.
    const QString file = frimo::g_ConnProjekt().databaseName();
    std::promise<void> begun;
    std::thread other([&file, &begun] {
        const QString name = QStringLiteral("other_copy");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec("BEGIN IMMEDIATE"));
            EXPECT_TRUE(q.exec("INSERT INTO projekte VALUES (1, 'Andere', 'K', 'A')"));
            begun.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_TRUE(q.exec("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    begun.get_future().wait();
    int32_t id = 0;
    EXPECT_NO_THROW(id = projects->RegisterNewProject("Meins", "K", "B"));
    other.join();
    EXPECT_EQ(id, 2);
    EXPECT_EQ(dump("projekte"), (QStringList{"1|Andere|K|A", "2|Meins|K|B"}));
}

} // namespace
