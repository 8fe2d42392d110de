// The brine window's result row through the variants dialog: the velocity and pressure-drop
// question first, the dialog for the row's unit, the row into the project.

#include "BrineWindowFixture.h"

#include "core/ProjectControl.h"
#include "core/VariantsDialog.h"
#include "projectdata/Cls_ProjectPos.h"
#include "selection/variants/Form_Varianten.h"

#include <QAction>
#include <QPushButton>

namespace {

using D = Cls_Definitions;

// Stands in for the project management: it keeps the last position handed to it and counts the
// calls that show the project, so a test can check both without a project window.
class Projects : public ProjectControl {
public:
    void finalize() override {}
    void ShowProjectView(int16_t) override {}
    void closeProjectManagement() override {}
    void justShowProject() override { ++shown; }
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override { position = pos; }
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return position; }
    void StartPreisUmstellung(double) override {}
    std::shared_ptr<Cls_ProjectPos> position;
    int shown = 0;
};

// Does not own its object. The factory below sets it when it runs and hands the ownership on as a
// unique_ptr, so it is null before that.
Projects* g_projects = nullptr;

class BrineVariants : public BrineWindow {
protected:
    // The factories are registered once for the whole suite, after the base class has done its own
    // set-up. They only describe how to build the parts; nothing is created until the factory is
    // called.
    static void SetUpTestSuite() {
        BrineWindow::SetUpTestSuite();
        frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
        frimo::components().projectControler = [] {
            auto p = std::make_unique<Projects>();
            g_projects = p.get();
            return p;
        };
    }
    // The component table is shared by the whole test program, so both factories are taken out
    // again and later suites do not get this dialog or this recorder.
    static void TearDownTestSuite() {
        frimo::components().variantsDialog = nullptr;
        frimo::components().projectControler = nullptr;
    }
    // The order counts: the dialog is fetched and its question answered with yes before the
    // calculation, and the series and duty must be set before the calculation can fill the grid.
    // Each test reads the grid's current row, so a calculation without a visible result stops here
    // with the recorded messages.
    void SetUp() override {
        BrineWindow::SetUp();
        dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        dialog->frage = [](const QString&) { return true; };
        series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "2", "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    /// Sets a field of the grid's current row.
    void setRow(const char* field, const QVariant& value) {
        RecordSet& rows = gridModel()->recordSet();
        rows.setRowValue(window->currentRecord(), rows.fieldIndex(QLatin1String(field)), value);
    }

    Form_Varianten* dialog = nullptr;
};

} // namespace

// A pressure drop of 0.7 against a limit of 0.5 raises the question. Answering no must leave no
// trace: the dialog stays hidden and the window has no project position.
TEST_F(BrineVariants, TheAccessoriesAskFirstWhenALimitIsExceededAndCancelStops) {
    const QString typ = window->currentRowValue("typ").toString();
    setRow("Dps", 0.7);
    controller->UserData().setDruckverlustMax(0.5);
    answer = false;
    window->menuAction("umnuZubehoer")->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("0,5 bar")) << questions[0].toStdString();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window->projectPos(), nullptr);

    // The refusal is not remembered. The same command on the same row goes through once the answer
    // is yes.
    answer = true;
    window->menuAction("umnuZubehoer")->trigger();
    ASSERT_TRUE(dialog->isVisible()) << messages().join(" | ").toStdString();
    EXPECT_EQ(dialog->unitDesignation(), typ);
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    // No brine report is registered here: the dialog's document buttons are disabled.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("btn_Geraete_Datenblatt")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QPushButton*>("btn_Angebots_Datenblatt")->isEnabled());
}

// Both document commands need the dialog's data but not its window, so the designation must be
// filled while the dialog stays hidden and the result grid stays in view.
TEST_F(BrineVariants, TheDataSheetFillsTheDialogAndLeavesItHidden) {
    const QString typ = window->currentRowValue("typ").toString();
    for (const char* command : {"umnuGeraeted_bl", "umnuAngbd_bl"}) {
        window->menuAction(command)->trigger();
        EXPECT_EQ(dialog->unitDesignation(), typ) << command;
        EXPECT_FALSE(dialog->isVisible()) << command;
        EXPECT_TRUE(window->DataGrid1()->isVisible()) << command;
        EXPECT_EQ(BusyGuard::activeCount(), 0) << command;
    }
}

// The pressure drop equals the limit of 0.5 exactly, so this pins the boundary: reaching the limit
// is still allowed and only exceeding it asks.
TEST_F(BrineVariants, WithinTheLimitsNoQuestion) {
    setRow("wC", 1.8);
    setRow("Dps", 0.5);
    controller->UserData().setDruckverlustMax(0.5);
    window->umnuZubehoer_Click();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

// wC is raised to 2.5, above the 1.8 of the test before, yet copying the row must not ask. The
// position carries the row's designation, is not marked as stock, and the project is shown once.
TEST_F(BrineVariants, TheRowGoesIntoTheProjectWithoutQuestion) {
    const QString typ = window->currentRowValue("typ").toString();
    setRow("wC", 2.5);
    window->menuAction("mnuItemCopyRecord")->trigger();
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(g_projects->position->TypName, typ);
    EXPECT_FALSE(g_projects->position->bLager);
    EXPECT_EQ(g_projects->shown, 1);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}
