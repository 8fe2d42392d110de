// "Take over in project" from the brine window on the demo catalogue, with the real variants
// dialog, project controller and project window: the brine unit goes into the project under
// the article its data sheet names (its circuit variant, for some series with the circuit count)
// and as a brine air cooler, so that it is told apart from a DX unit of the same type.

#include "BrineWindowFixture.h"

#include "FrmDatenblatt.h"
#include "ProjectHandOverSetup.h"

#include "core/VariantsDialog.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmNewProject.h"
#include "projects/FrmProject.h"
#include "reports/lks/Cls_DAO_LKSReport.h"
#include "reports/lks/LksReports.h"
#include "selection/variants/Form_Varianten.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// SetUp leaves each test with a finished search and a visible result grid, so a test body only has
// to pick rows and hand them over.
class BrineHandOver : public BrineWindow {
protected:
    // The factories must be registered before the first SetUp, whose casts to Form_Varianten,
    // Cls_ProjectControler and FrmProject succeed only when the controller hands out these real
    // classes.
    static void SetUpTestSuite() {
        BrineWindow::SetUpTestSuite();
        frimo::registerLksReports();
        registerProjectHandOver();
    }
    static void TearDownTestSuite() { unregisterProjectHandOver(); }

    // A failed assertion here skips the test body but not TearDown, which therefore has to cope
    // with a project window that is still null.
    void SetUp() override {
        BrineWindow::SetUp();
        auto* dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        // Answers yes to whatever the dialog asks, so that no question waits for a user.
        dialog->frage = [](const QString&) { return true; };
        projects = dynamic_cast<Cls_ProjectControler*>(controller->getProjectControler());
        ASSERT_NE(projects, nullptr);
        projectWindow = dynamic_cast<FrmProject*>(projects->window());
        ASSERT_NE(projectWindow, nullptr);
        series({"QX"}, {"QZ"}, {"A", "B", "K", "L"});
        duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "2", "85", "-8", "-4", "4");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        if (projectWindow != nullptr) {
            projectWindow->setUnloadCancel(false);
            // The answer has to be in place before unload(), which can ask about unsaved changes.
            boxes.answerWith(frimo::kMsgNo); // leave without saving
            projectWindow->unload();
        }
        // Qt does not carry out deleteLater() in a plain processEvents() call, so the pending
        // deletions are delivered here, before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BrineWindow::TearDown();
    }

    /// Makes the first grid row whose circuit variant belongs to one of `series` current; false
    /// when the result has none.
    bool chooseRowOfSeries(const QStringList& series) {
        QAbstractItemModel* model = window->DataGrid1()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // currentRowValue() reads the current row, so the search moves the selection itself;
            // after a miss the last row stays current.
            window->DataGrid1()->setCurrentIndex(model->index(row, 0));
            const QString variant = window->currentRowValue(QStringLiteral("SK_Var")).toString();
            // Only the first three characters count: a variant beginning with "306" matches the
            // entry "306". An empty list accepts the first row, provided that it has a variant at
            // all.
            if (series.isEmpty() || series.contains(variant.left(3))) return !variant.isEmpty();
        }
        return false;
    }

    Cls_ProjectControler* projects = nullptr;
    FrmProject* projectWindow = nullptr;
};

TEST_F(BrineHandOver, TheUnitGoesIntoTheProjectUnderTheArticleItsDataSheetNames) {
    const struct {
        const char* name;
        QStringList series;
    } cases[] = {
        {"a series ordered under a name with the circuit count", {"306", "312", "316", "426"}},
        {"a series ordered under its circuit variant",
         {"201", "211", "212", "213", "214", "401", "405", "420"}},
    };
    // Grows only when a unit is handed over, so a case skipped for lack of a row does not upset
    // the count: the second case then expects 1 position instead of 2.
    int taken = 0;
    for (const auto& c : cases) {
        if (!chooseRowOfSeries(c.series)) {
            ADD_FAILURE() << c.name << ": the demo duty found no such unit";
            continue;
        }
        const QString typ = window->currentRowValue(QStringLiteral("typ")).toString();
        // The expected number is worked out from the grid row before the hand-over, with the row's
        // own X and SK_Var.
        const QString article =
            Cls_DAO_LKSReport::getArtNr_Kuehler(int16_t(window->currentRowValue(QStringLiteral("X")).toInt()),
                                                window->currentRowValue(QStringLiteral("SK_Var")).toString());
        boxes.boxes.clear();
        // True for the first unit taken only; the next one joins the project already open.
        if (!projectWindow->hasProject()) {
            boxes.answerWith(frimo::kMsgYes); // no project open: create one
            // The timer is set before the command is triggered, because the modal dialog blocks
            // trigger() until it closes; the dialog's own event loop then runs this lambda. It
            // captures nothing, so it may run after this block has ended.
            QTimer::singleShot(0, [] {
                auto* newProject = qobject_cast<FrmNewProject*>(QApplication::activeModalWidget());
                if (newProject == nullptr) return;
                newProject->Tf_Project->setText(QStringLiteral("Sole"));
                newProject->Tf_Customer->setText(QStringLiteral("Kälte Süd"));
                QTest::mouseClick(newProject->BtnCreate, Qt::LeftButton);
            });
        }
        window->menuAction(QStringLiteral("mnuItemCopyRecord"))->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(projectWindow->hasProject()) << c.name << ": " << messages().join(" | ").toStdString();
        ASSERT_EQ(projectWindow->project()->Items.recordCount(), ++taken)
            << messages().join(" | ").toStdString();
        RecordSet items = projectWindow->project()->Items.clone();
        // The count has just been checked, so the last record is the position this case added.
        items.moveLast();
        EXPECT_EQ(items.value("Geraetetyp").toString(), typ) << c.name;
        EXPECT_EQ(items.value("ArtikelNr").toString(), article) << c.name;
        // The product line is held twice, as text and as a number, and both must say brine; a DX
        // unit carries "DX-Luftkühler" here.
        EXPECT_EQ(items.value("Produktlinie").toString(), "Sole-Luftkühler") << c.name;
        EXPECT_EQ(items.value("Linie").toInt(), D::I_LKS) << c.name;
    }
}

} // namespace
