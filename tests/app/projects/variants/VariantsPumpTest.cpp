// The pump-circulation window's result row through the variants dialog: the dialog for the
// row's unit and pump variant, the row into the project, the connection-side question, and the
// re-selection that keeps the user's fan speed and re-rated circuit count.

#include "PositionTiersCheck.h"
#include "PumpWindowFixture.h"

#include "core/ProjectControl.h"
#include "core/VariantsDialog.h"
#include "projectdata/Cls_ProjectPos.h"
#include "selection/variants/Form_Varianten.h"

#include <QAction>

namespace {

using D = Cls_Definitions;

// Takes a result row of the pump window through the variants dialog and checks what reaches the
// project and what a re-selection keeps. The fixture registers the real dialog and this recording
// project controller, runs the demo search and then hands each test a window with a current row.
// Tests change that row in the grid's record set, trigger the window's commands and read the
// stored position or the questions the dialog asked. Two steps that the dialog keeps private are
// reached through a probe.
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

// Points to the controller made last by the factory; ownership lies with whoever called the
// factory.
Projects* g_projects = nullptr;

} // namespace

/// Runs the dialog's private steps of the re-selection.
struct VariantsDialogProbe {
    // Runs only the dialog's checks on the current row, without a hand-over around them.
    static void pruefeHinweise(Form_Varianten& dialog) { dialog.pruefeHinweise(); }
    /// The re-selection as the window's hand-over into the project runs it.
    static void neuauswahlDerUebernahme(Form_Varianten& dialog) {
        // The mode has to be set before the re-selection starts, since that is when it is read;
        // afterwards it goes to ByDialog, the state for work inside the dialog.
        dialog.m_handOver = VariantsDialog::HandOver::ByWindow;
        dialog.NeuauswahlStarten();
        dialog.m_handOver = VariantsDialog::HandOver::ByDialog;
    }
};

namespace {

class PumpVariants : public PumpWindow {
protected:
    static void SetUpTestSuite() {
        PumpWindow::SetUpTestSuite();
        frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
        frimo::components().projectControler = [] {
            auto p = std::make_unique<Projects>();
            g_projects = p.get();
            return p;
        };
    }
    static void TearDownTestSuite() {
        frimo::components().variantsDialog = nullptr;
        frimo::components().projectControler = nullptr;
    }
    // Order matters: the dialog gets its answering function before the search, and the messages
    // are cleared last, so tests see only those they cause themselves.
    void SetUp() override {
        PumpWindow::SetUp();
        dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        // Notes each question and answers yes, so the dialog runs through without a user and the
        // tests can count what was asked.
        dialog->frage = [this](const QString& question) {
            dialogQuestions << question;
            return true;
        };
        demoDuty();
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().toStdString();
        // Set after the search, so it applies to the steps of the test and not to the result
        // already in the grid.
        controller->UserData().setDruckverlustMax(10.0);
        boxes.boxes.clear();
    }
    void setRow(const char* field, const QVariant& value) {
        RecordSet& rows = gridModel()->recordSet();
        // Writes to the record behind the current grid row, addressed by record number. Nothing is
        // rated again, so the dialog meets exactly this value.
        rows.setRowValue(window->currentRecord(), rows.fieldIndex(QLatin1String(field)), value);
    }

    Form_Varianten* dialog = nullptr;
    QStringList dialogQuestions;
};

TEST_F(PumpVariants, TheDialogShowsTheRowsUnitAndTheRowGoesIntoTheProject) {
    const QString typ = window->currentRowValue("Typ").toString();
    // Fixed figures replace the rated ones, so the outcome does not hang on what the search gave
    // for this row.
    setRow("wC", 1.0);
    setRow("DpR", 0.1);
    window->menuAction("umnuZubehoer")->trigger();
    ASSERT_TRUE(dialog->isVisible()) << messages().toStdString();
    EXPECT_EQ(dialog->unitDesignation(), typ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    // The row is handed over while the dialog is already open for the same unit.
    window->menuAction("mnuItemCopyRecord")->trigger();
    ASSERT_NE(g_projects->position, nullptr) << messages().toStdString();
    EXPECT_EQ(g_projects->position->TypName, typ);
    EXPECT_FALSE(g_projects->position->bLager);
}

// The row handed on through the dialog keeps each cost tier and variant flag of the row apart.
TEST_F(PumpVariants, TheRowThroughTheDialogKeepsEachCostTierAndFlagApart) {
    setRow("wC", 1.0);
    setRow("DpR", 0.1);
    // The shared check gets two callbacks: one writes a field of the row, the other sends the row
    // through dialog and project command and returns the new position. The reset inside keeps an
    // earlier position from passing as the result of a failed hand-over.
    expectEachCostTierAndFlagApart([this](const char* field, const QVariant& value) { setRow(field, value); },
                                   [this] {
                                       g_projects->position.reset();
                                       window->menuAction("umnuZubehoer")->trigger();
                                       EXPECT_TRUE(dialog->isVisible()) << messages().toStdString();
                                       window->menuAction("mnuItemCopyRecord")->trigger();
                                       return g_projects->position;
                                   });
}

TEST_F(PumpVariants, TheConnectionSideQuestionFollowsTheRowsCircuitCount) {
    window->umnuZubehoer_Click();
    const struct {
        int rr, rl, x;
        bool asked;
    } cases[] = {{3, 5, 1, true}, {3, 5, 3, true}, {4, 5, 2, false}, {4, 6, 3, false}};
    // In the cases that ask, RR times RL divided by X is odd: 3 x 5 / 1 = 15 and 3 x 5 / 3 = 5. In
    // the others it is even: 4 x 5 / 2 = 10 and 4 x 6 / 3 = 8.
    for (const auto& c : cases) {
        dialogQuestions.clear();
        setRow("RR", c.rr);
        setRow("RL", c.rl);
        setRow("X", c.x);
        VariantsDialogProbe::pruefeHinweise(*dialog);
        EXPECT_EQ(dialogQuestions.size(), c.asked ? 1 : 0) << c.rr << "x" << c.rl << "/" << c.x;
        // Guards the index: when the expected question is missing, the count above has already
        // failed.
        if (c.asked && !dialogQuestions.isEmpty()) {
            EXPECT_EQ(dialogQuestions[0], text(3313));
        }
    }
}

TEST_F(PumpVariants, TheReselectionKeepsTheFanSpeedAndTheReratedCircuitCount) {
    // A unit with two fan speeds, on its second speed.
    int chosen = -1;
    // Compares neighbouring rows, so the two speeds of a unit are found when they stand next to
    // each other; the loop stops at the first such pair.
    for (int r = 1; r < shownRows() && chosen < 0; ++r)
        if (shownValue(r, "Typ") == shownValue(r - 1, "Typ") &&
            shownValue(r, "Drehzahl") != shownValue(r - 1, "Drehzahl"))
            chosen = r;
    if (chosen < 0) GTEST_SKIP() << "no unit with two fan speeds in the result";
    // setCurrentRecord takes a record number, so the shown row is translated first.
    window->setCurrentRecord(gridModel()->rowIndex(chosen));
    const QString typ = window->currentRowValue("Typ").toString();
    const int drehzahl = window->currentRowValue("Drehzahl").toInt();
    const QString variant = window->currentRowValue("SK_Var").toString();
    const int x = window->currentRowValue("X").toInt();
    const QVector<int16_t> offered = FormPlk::moeglicheX(
        window->currentRowValue("SK_Var").toString(), int16_t(window->currentRowValue("RL").toInt()),
        int16_t(window->currentRowValue("RR").toInt()), int16_t(window->currentRowValue("Pakete").toInt()),
        FormPlk::libraryCircuitLists());
    // The neighbour of the catalogue count in the coil's list.
    const int at = int(offered.indexOf(int16_t(x)));
    ASSERT_GE(at, 0);
    ASSERT_GT(offered.size(), 1);
    // Takes the next count in the list, or the one before if the current count is the last: from
    // 2, 4, 6 a 4 becomes 6 and a 6 becomes 4. With more than one entry, a last entry has a
    // predecessor, so the index stays valid.
    const int16_t other = at + 1 < offered.size() ? offered[at + 1] : offered[at - 1];
    window->Xcalc(other);
    // Makes sure the row really counts as re-rated; otherwise the checks at the end would prove
    // nothing.
    ASSERT_TRUE(window->currentRowValue("XChanged").toBool()) << messages().toStdString();

    // Opened only after the re-rating, so the dialog takes over the changed row.
    window->umnuZubehoer_Click();
    VariantsDialogProbe::neuauswahlDerUebernahme(*dialog);
    EXPECT_FALSE(dialog->b_Abbruch) << messages().toStdString();
    EXPECT_EQ(window->currentRowValue("Typ").toString(), typ);
    EXPECT_EQ(window->currentRowValue("Drehzahl").toInt(), drehzahl);
    // The user's pump variant, not another one whose catalogue count happens to be the same.
    EXPECT_EQ(window->currentRowValue("SK_Var").toString(), variant);
    // Expects the user's count and not x, which a plain new search of the catalogue unit would
    // bring back.
    EXPECT_EQ(window->currentRowValue("X").toInt(), other) << messages().toStdString();
    EXPECT_TRUE(window->currentRowValue("XChanged").toBool());
}

} // namespace
