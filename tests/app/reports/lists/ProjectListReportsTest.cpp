// The reports the project print asks for: the project list and the cost listing open windows
// of their own, which stay while the user keeps them; a position whose money text is no number
// stops the list with a message and leaves no half-filled window.

#include "ProjectListReports.h"
#include "FrmDatenblatt.h"

#include "MessageBoxRecorder.h"

#include "core/Cls_AppObject.h"
#include "core/Cls_Controler.h"
#include "core/MainStartup.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"
#include "projectdata/Cls_Projectdata.h"

#include <gtest/gtest.h>

namespace {

class ProjectListReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frimo::setProgramFolder(qEnvironmentVariable("FRIMO_BIN_DIR", QStringLiteral(FRIMO_BIN_DIR_DEFAULT)));
        g_AppObject = std::make_unique<Cls_AppObject>();
        Cls_Controler& c = g_AppObject->getCtrlr();
        c.i_spracheflag = Cls_Definitions::I_Sp_D;
        c.s_SepDec = QStringLiteral(",");
        c.s_SepThou = QStringLiteral(".");
        data = std::make_unique<Cls_Projectdata>(&c);
        RecordSet& items = data->Items;
        items.addNew();
        items.setValue(QStringLiteral("Position"), 1);
        items.setValue(QStringLiteral("Varianten"), QStringLiteral("Grundgerät"));
        items.setValue(QStringLiteral("Stueckzahl"), 1);
        items.setValue(QStringLiteral("BruttoGesamt"), QStringLiteral("100,00"));
        items.setValue(QStringLiteral("Netto"), QStringLiteral("100,00"));
        items.setValue(QStringLiteral("ProKo"), QStringLiteral("80,00"));
    }
    void TearDown() override {
        for (FrmDatenblatt* window : FrmDatenblatt::openReportWindows())
            window->close();
        // The next print lets the reports of closed windows go; an empty project opens none.
        Cls_Projectdata empty(&g_AppObject->getCtrlr());
        ProjectListReports reports;
        reports.projectList(empty, 0);
        reports.costListing(empty);
        data.reset();
        g_AppObject.reset();
    }
    static std::vector<int16_t> openTypes() {
        std::vector<int16_t> types;
        for (FrmDatenblatt* window : FrmDatenblatt::openReportWindows())
            if (window->isVisible()) types.push_back(window->I_ReportTyp);
        return types;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<Cls_Projectdata> data;
};

TEST_F(ProjectListReportsTest, TheInternalPrintOpensBothWindowsInOnePrintGroup) {
    ProjectListReports reports;
    reports.projectList(*data, 2);
    reports.costListing(*data);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(openTypes(), (std::vector<int16_t>{Cls_Definitions::I_PRZU, Cls_Definitions::I_DBA}));
    for (FrmDatenblatt* window : FrmDatenblatt::openReportWindows())
        EXPECT_NE(window->DatenblattTyp(), 0);
}

TEST_F(ProjectListReportsTest, AMoneyTextThatIsNoNumberIsToldAndLeavesNoWindow) {
    data->Items.setValue(QStringLiteral("Netto"), QStringLiteral("zehn"));
    ProjectListReports reports;
    reports.projectList(*data, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(g_AppObject->getCtrlr().LoadString(3870)));
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("zehn")));
    EXPECT_TRUE(openTypes().empty());
}

} // namespace
