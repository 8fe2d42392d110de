/*
 * Exercises a project controller through a test window and logging report objects, so that
 * outcomes can be read without a real window or printout. The fixture hands the window to the
 * controller but keeps a raw pointer to it, and installs a report factory whose products write
 * into the fixture's log. Tests set the window's role or the user kind, call the controller, then
 * compare window flags, log entries, recorded message boxes or the position records themselves.
 * The factory is global state, so it is set and reset with each fixture.
 */
#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projectdata/ProjectArticle.h"
#include "projects/Cls_ProjectControler.h"

#include "MessageBoxRecorder.h"
#include "ProjectTestWindow.h"
#include "model/UnitsTestSupport.h"

#include <gtest/gtest.h>

namespace {

/// Counts the reports a print makes.
struct ReportLog {
    // Entries stand in call order, so comparing the whole list checks which reports ran, how often
    // and in what sequence.
    QStringList made;
};

// Holds the log by reference because the factory builds a new object on each call; the entries
// must outlast the report object that wrote them.
class LoggingReports : public ProjectReports {
public:
    explicit LoggingReports(ReportLog& log) : m_log(log) {}
    void projectList(Cls_Projectdata&, int16_t group) override {
        m_log.made << QString("list %1").arg(group);
    }
    void costListing(Cls_Projectdata&) override { m_log.made << "costs"; }
    void articleList(Cls_Projectdata&, Cls_ProjectDataZubehor*) override { m_log.made << "articles"; }

private:
    ReportLog& m_log;
};

class ProjectControlerTest : public ::testing::Test {
protected:
    ProjectControlerTest() {
        controller.i_spracheflag = 1;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        auto w = std::make_unique<TestProjectWindow>();
        // Taken before the move, since w is empty afterwards. The constructor receives ownership,
        // so this pointer must never be deleted here.
        window = w.get();
        projects = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        // The lambda captures this fixture, so it must not stay installed once the fixture is
        // gone.
        frimo::projectReportsFactory() = [this] { return std::make_unique<LoggingReports>(reports); };
    }
    // Clears the factory while the members still exist; otherwise a later print could call a
    // lambda that points to a destroyed fixture.
    ~ProjectControlerTest() override { frimo::projectReportsFactory() = nullptr; }

    // Declared before projects, which is given its address: members are destroyed in reverse
    // order, so the controller object outlives its user.
    Cls_Controler controller;
    TestProjectWindow* window = nullptr;
    std::unique_ptr<Cls_ProjectControler> projects;
    ReportLog reports;
};

TEST_F(ProjectControlerTest, WindowRoleAndRestore) {
    window->minimized = true;
    projects->ShowProjectView(Cls_Definitions::I_RollIntern);
    EXPECT_EQ(window->rolle, Cls_Definitions::I_RollIntern);
    EXPECT_FALSE(window->minimized);
    EXPECT_TRUE(window->shown);
    projects->ReturnToControler();
    EXPECT_FALSE(window->shown);
    EXPECT_TRUE(window->loaded);
}

TEST_F(ProjectControlerTest, JustShowProjectOpensInternalUsersInTheirRoleOnce) {
    struct Case {
        const char* name;
        int16_t user;
        bool loaded;
        int16_t expectedRole;
    };
    // Each pass starts in the customer role. Only the first case may change it: an internal user
    // with an unloaded window ends in the internal role, while a loaded window keeps the role it
    // had.
    const Case cases[] = {
        {"internal user, window not loaded", Cls_Definitions::I_RollIntern, false,
         Cls_Definitions::I_RollIntern},
        {"internal user, window loaded", Cls_Definitions::I_RollIntern, true, Cls_Definitions::I_RollKunde},
        {"customer", Cls_Definitions::I_RollKunde, false, Cls_Definitions::I_RollKunde},
    };
    for (const Case& c : cases) {
        // The window is shared by all cases, so every field checked below is put back first; a
        // leftover shown flag would let the next case pass by itself.
        window->rolle = Cls_Definitions::I_RollKunde;
        window->loaded = c.loaded;
        window->minimized = true;
        window->shown = false;
        controller.Envirement().WertBenutzerArt = c.user;
        projects->justShowProject();
        EXPECT_EQ(window->rolle, c.expectedRole) << c.name;
        EXPECT_TRUE(window->shown) << c.name;
        EXPECT_FALSE(window->minimized) << c.name;
    }
}

TEST_F(ProjectControlerTest, PrintByRoleAndEmptyProjectRefused) {
    Cls_Projectdata data(&controller);
    MessageBoxRecorder boxes;
    // The project has no positions yet, so each of the two roles must give one message box and no
    // report.
    for (int16_t role : {Cls_Definitions::I_RollIntern, Cls_Definitions::I_RollKunde}) {
        window->rolle = role;
        projects->PrintProject(data);
    }
    EXPECT_TRUE(reports.made.isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, "Es gibt keinen Datensatz.");
    EXPECT_EQ(boxes.boxes[0].style, frimo::kStyleInformation);

    bool prokoNull = false;
    data.addItem(1, "", "QX", "", 100.0f, 1, "0", 2, "", "100", "", "", "", "", "", false, 0, false,
                 prokoNull, false, false, false, false, false);
    window->rolle = Cls_Definitions::I_RollIntern;
    projects->PrintProject(data);
    // With one position, the internal role prints list group 2 and then the costs; the customer
    // role below prints group 0 alone.
    EXPECT_EQ(reports.made, (QStringList{"list 2", "costs"}));
    // The log keeps growing across prints, so it is emptied to leave just the customer's entry for
    // the next comparison.
    reports.made.clear();
    window->rolle = Cls_Definitions::I_RollKunde;
    projects->PrintProject(data);
    EXPECT_EQ(reports.made, QStringList{"list 0"});
}

// Units and language can be switched while a project stays open: the list names each position's
// product line and operating point as they are chosen when it is printed, every position the
// project still holds when one before it was deleted unsaved.
TEST_F(ProjectControlerTest, APrintNamesProductLineAndOperatingPointInTheUnitsAndLanguageChosenNow) {
    controller.Envirement().setRstUnitData(standardUnitRows());
    controller.Envirement().setUnitsystemID(1);
    controller.i_spracheflag = 1;
    Cls_Projectdata data(&controller);
    bool prokoNull = false;
    for (int32_t pos = 1; pos <= 3; ++pos) {
        data.addItem(pos, "", QStringLiteral("LKR %1").arg(100 * pos), "", 100.0, 1, "0", 2, "", "100", "",
                     "", "", "", "", false, 0, false, prokoNull, false, false, false, false, false);
        data.setGeraet("4711", 0);
        data.setBetriebspunkt(8.99, 1380);
    }
    // Reads from the record the cursor stands on, so the result depends on the last move in
    // data.Items.
    const auto shown = [&data](const char* field) {
        return data.Items.value(QLatin1String(field)).toString();
    };
    const QString germanLine = shown("Produktlinie");
    ASSERT_TRUE(shown("Betriebspunkt").contains("kW")) << qPrintable(shown("Betriebspunkt"));
    // Three positions were added and the first is removed without a save, leaving two that the
    // print must still reach.
    data.Items.moveFirst();
    data.Items.deleteCurrent();
    ASSERT_EQ(data.Items.recordCount(), 2);

    // Switched only after the positions were filled, so their texts begin in kW and German and can
    // be right afterwards only if printing renews them.
    controller.Envirement().setUnitsystemID(2);
    controller.i_spracheflag = 2;
    window->rolle = Cls_Definitions::I_RollKunde;
    projects->PrintProject(data);
    ASSERT_EQ(reports.made, QStringList{"list 0"});
    for (data.Items.moveFirst(); !data.Items.eof(); data.Items.moveNext()) {
        SCOPED_TRACE(qPrintable(shown("Geraetetyp")));
        EXPECT_TRUE(shown("Betriebspunkt").contains("BTUH")) << qPrintable(shown("Betriebspunkt"));
        EXPECT_FALSE(shown("Betriebspunkt").contains("kW")) << qPrintable(shown("Betriebspunkt"));
        // 8.99 kW = 30 675 BTU/h (1 kW = 3412.14 BTU/h), the speed as it was stored.
        EXPECT_EQ(shown("Betriebspunkt"), QString::fromUtf8("30.675\u00A0BTUH  1380\u00A0min-1"));
        EXPECT_EQ(shown("Produktlinie"), controller.LoadString(int16_t(frimo::projects::kProductLineTexts)));
        // Guards the check above: it would prove nothing if both languages gave the same text.
        EXPECT_NE(shown("Produktlinie"), germanLine);
        // The stored values stay as they were: only their texts follow.
        EXPECT_DOUBLE_EQ(data.Items.value(QStringLiteral("Leistung")).toDouble(), 8.99);
        EXPECT_EQ(data.Items.value(QStringLiteral("Linie")).toInt(), 0);
    }
}

TEST_F(ProjectControlerTest, PositionCacheIsOfferedUntilCleared) {
    EXPECT_FALSE(projects->IsItemCached);
    auto pos = std::make_shared<Cls_ProjectPos>(&controller);
    controller.setProjectControler(nullptr);
    projects->setPosition(pos);
    EXPECT_TRUE(projects->IsItemCached);
    // Compares shared pointers, so the very same object must come back, not an equal copy.
    EXPECT_EQ(projects->getPosition(), pos);
    projects->clearSelection();
    EXPECT_FALSE(projects->IsItemCached);
    // The record stays referenced; only the offer is withdrawn.
    EXPECT_EQ(projects->getPosition(), pos);
}

TEST_F(ProjectControlerTest, ARebuiltPositionOfTheSameTypeTakesItsRowsOperatingPointWhenItHasNone) {
    struct Case {
        const char* name;
        const char* typ;
        // An empty optional means the rebuilt position has no value of its own.
        std::optional<double> leistung, drehzahl;
        std::optional<double> expectedLeistung, expectedDrehzahl;
        const char* expectedArtikel;
    };
    // The row holds 8.5 and 1400. A position of the same type with neither value takes both; one
    // with only 7.0 keeps it and its speed stays empty, so the pair is never mixed from two
    // sources. Another type takes neither.
    const Case cases[] = {
        {"same type, no operating point", "QX 50", {}, {}, 8.5, 1400.0, "2010110"},
        {"same type, own capacity only", "QX 50", 7.0, {}, 7.0, std::nullopt, "2010110"},
        {"same type, own speed only", "QX 50", {}, 900.0, std::nullopt, 900.0, "2010110"},
        {"other type", "QX 60", {}, {}, std::nullopt, std::nullopt, "9999"},
    };
    for (const Case& c : cases) {
        auto row = std::make_shared<Cls_ProjectPos>(&controller);
        row->TypName = "QX 50";
        row->ArtikelNr = "2010110";
        row->Produktlinie = Cls_Definitions::I_LKR;
        row->Leistung = 8.5;
        row->Drehzahl = 1400.0;
        // The row must be set before setPosition, which compares the new position with it and
        // fills pos in place.
        projects->setBenutzerPosition(row);
        auto pos = std::make_shared<Cls_ProjectPos>(&controller);
        pos->TypName = c.typ;
        if (QString(c.typ) != "QX 50") pos->ArtikelNr = "9999"; // no catalogue look-up here
        pos->Leistung = c.leistung;
        pos->Drehzahl = c.drehzahl;
        projects->setPosition(pos);
        // Expected in all four cases, so the product line follows the row even when the type
        // differs.
        EXPECT_EQ(pos->Produktlinie, Cls_Definitions::I_LKR) << c.name;
        EXPECT_EQ(pos->Leistung, c.expectedLeistung) << c.name;
        EXPECT_EQ(pos->Drehzahl, c.expectedDrehzahl) << c.name;
        EXPECT_EQ(pos->ArtikelNr, c.expectedArtikel) << c.name;
    }
}

} // namespace
