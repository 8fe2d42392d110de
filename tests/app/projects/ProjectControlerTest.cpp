#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"

#include "MessageBoxRecorder.h"
#include "ProjectTestWindow.h"

#include <gtest/gtest.h>

namespace {

/// Counts the reports a print makes.
struct ReportLog {
    QStringList made;
};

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
        window = w.get();
        projects = std::make_unique<Cls_ProjectControler>(&controller, std::move(w));
        frimo::projectReportsFactory() = [this] { return std::make_unique<LoggingReports>(reports); };
    }
    ~ProjectControlerTest() override { frimo::projectReportsFactory() = nullptr; }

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
    const Case cases[] = {
        {"internal user, window not loaded", Cls_Definitions::I_RollIntern, false,
         Cls_Definitions::I_RollIntern},
        {"internal user, window loaded", Cls_Definitions::I_RollIntern, true, Cls_Definitions::I_RollKunde},
        {"customer", Cls_Definitions::I_RollKunde, false, Cls_Definitions::I_RollKunde},
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(reports.made, (QStringList{"list 2", "costs"}));
    reports.made.clear();
    window->rolle = Cls_Definitions::I_RollKunde;
    projects->PrintProject(data);
    EXPECT_EQ(reports.made, QStringList{"list 0"});
}

TEST_F(ProjectControlerTest, PositionCacheIsOfferedUntilCleared) {
    EXPECT_FALSE(projects->IsItemCached);
    auto pos = std::make_shared<Cls_ProjectPos>(&controller);
    controller.setProjectControler(nullptr);
    projects->setPosition(pos);
    EXPECT_TRUE(projects->IsItemCached);
    EXPECT_EQ(projects->getPosition(), pos);
    projects->clearSelection();
    EXPECT_FALSE(projects->IsItemCached);
    // The record stays referenced; only the offer is withdrawn.
    EXPECT_EQ(projects->getPosition(), pos);
}

} // namespace
