// "Take over in project" from the DX window as the user does it, on the demo catalogue with the
// real variants dialog, project controller and project window: the chosen unit lands in the open
// project (or in the one the user creates first) with its catalogue article number and product
// line; the "Other" line's typed article number reaches the project's lines, the data sheet and
// the answer to an ordering system, and the internal role's placeholder shows nowhere.

#include "DxWindowFixture.h"

#include "AnswerFile.h"
#include "FrmDatenblatt.h"
#include "ProjectHandOverSetup.h"

#include "core/VariantsDialog.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectDataZubehor.h"
#include "projectdata/Cls_Projectdata.h"
#include "projects/Cls_ProjectControler.h"
#include "projects/FrmNewProject.h"
#include "projects/FrmProject.h"
#include "reports/lkr/LkrReports.h"
#include "selection/variants/Form_Varianten.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace {

using D = Cls_Definitions;

class DxHandOver : public DxWindow {
protected:
    static void SetUpTestSuite() {
        DxWindow::SetUpTestSuite();
        frimo::registerLkrReports();
        registerProjectHandOver();
    }
    static void TearDownTestSuite() { unregisterProjectHandOver(); }

    void SetUp() override {
        DxWindow::SetUp();
        dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        dialog->frage = [](const QString&) { return true; };
        projects = dynamic_cast<Cls_ProjectControler*>(controller->getProjectControler());
        ASSERT_NE(projects, nullptr);
        projectWindow = dynamic_cast<FrmProject*>(projects->window());
        ASSERT_NE(projectWindow, nullptr);
        chooseRefrigerant("R404A");
        duty(true, "2", "-6", "5");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }

    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        if (projectWindow != nullptr) {
            projectWindow->setUnloadCancel(false);
            boxes.answerWith(frimo::kMsgNo); // leave without saving
            projectWindow->unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DxWindow::TearDown();
    }

    template <class T> T* ctl(const char* name) {
        auto* w = qobject_cast<T*>(dialog->GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    /// The unit's article number as the catalogue has it.
    static QString catalogueArticle(const QString& designation) {
        QSqlQuery q = QueryText(QStringLiteral("SELECT artnr FROM velgo_lk_geraet WHERE bez = "))
                          .appendValue(designation)
                          .exec(frimo::g_ConnProdukt());
        return q.next() ? q.value(0).toString() : QStringLiteral("<not in the catalogue>");
    }

    /// Confirms the new-project dialog that the next modal loop shows with a name and a customer.
    static void createProjectInTheDialog(const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* newProject = qobject_cast<FrmNewProject*>(QApplication::activeModalWidget());
            if (newProject == nullptr) return;
            newProject->Tf_Angnummer->setText(QStringLiteral("Q-1"));
            newProject->Tf_Project->setText(name);
            newProject->Tf_Customer->setText(QStringLiteral("Kälte Nord"));
            QTest::mouseClick(newProject->BtnCreate, Qt::LeftButton);
        });
    }

    /// Types the "Other" line as the user does, leaving each field.
    void fillOtherLine(const char* middle) {
        const std::pair<const char*, QString> fields[] = {{"txtSonstiges", QStringLiteral("Montagekonsole")},
                                                          {"tf_sonstiges", QString::fromUtf8(middle)},
                                                          {"tf_sonstigesPreis", QStringLiteral("100")}};
        for (const auto& [name, text] : fields) {
            auto* field = ctl<QLineEdit>(name);
            if (field == nullptr) return;
            field->setText(text);
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(field, &out);
        }
    }

    Cls_Projectdata& project() { return *projectWindow->project(); }
    /// A field of the project's only position.
    QVariant position(const char* field) {
        RecordSet items = project().Items.clone();
        items.moveFirst();
        return items.eof() ? QVariant(QStringLiteral("<no position>")) : items.value(QLatin1String(field));
    }

    Form_Varianten* dialog = nullptr;
    Cls_ProjectControler* projects = nullptr;
    FrmProject* projectWindow = nullptr;
};

TEST_F(DxHandOver, TakeOverInProjectAddsTheUnitWithItsArticleNumberToTheProjectTheUserCreates) {
    const QString typ = window->currentRowValue("typ").toString();
    ASSERT_FALSE(typ.isEmpty());
    ASSERT_FALSE(projectWindow->hasProject());
    boxes.answerWith(frimo::kMsgYes); // no project open: create one
    createProjectInTheDialog(QStringLiteral("Halle Nord"));
    window->menuAction("mnuItemCopyRecord")->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(shown(3626)) << messages().join(" | ").toStdString();
    ASSERT_TRUE(projectWindow->isVisible());
    EXPECT_EQ(projectWindow->Tf_Project->text(), "Halle Nord");
    ASSERT_EQ(project().Items.recordCount(), 1) << messages().join(" | ").toStdString();
    EXPECT_EQ(position("Geraetetyp").toString(), typ);
    EXPECT_EQ(position("ArtikelNr").toString(), catalogueArticle(typ));
    EXPECT_EQ(position("Produktlinie").toString(), "DX-Luftkühler");
    // The result stays for the next unit; a second take-over goes into the open project unasked.
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    boxes.boxes.clear();
    window->menuAction("mnuItemCopyRecord")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(3626));
    EXPECT_EQ(project().Items.recordCount(), 2);
}

// Under a discount factor the row shows the net price: the position carries the list price
// before the factor and the discount, and its net price is the price the row showed.
TEST_F(DxHandOver, ThePositionCarriesTheListPriceAndTheDiscountTheRowsPriceHadApplied) {
    controller->Envirement().setRabattFaktor(QStringLiteral("0,8"));
    window->mnu_neuewerte_Click();
    duty(true, "2", "-6", "5");
    window->mnu_item_Berechnen_Click();
    ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    const double shown = window->currentRowValue("preis").toDouble();
    ASSERT_GT(shown, 0);
    boxes.answerWith(frimo::kMsgYes);
    createProjectInTheDialog(QStringLiteral("Halle Süd"));
    window->menuAction("mnuItemCopyRecord")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(project().Items.recordCount(), 1) << messages().join(" | ").toStdString();
    const frimo::Separators seps = controller->Envirement().separators();
    const auto amount = [&](const char* field) {
        return frimo::parseLocaleNumber(position(field).toString(), seps).value_or(-1);
    };
    EXPECT_NEAR(amount("BruttoStueck"), shown / 0.8, 0.006);
    EXPECT_NEAR(amount("Rabatt"), 20, 1e-9);
    EXPECT_NEAR(amount("Netto"), shown, 0.011);
}

// The free other line: a customer's typed article number is kept and shown; the internal role
// types its cost there, stored under the placeholder, which shows nowhere.
TEST_F(DxHandOver, TheOtherLinesArticleNumberIsKeptAndTheInternalPlaceholderShownNowhere) {
    struct Case {
        const char* name;
        int16_t role;
        const char* middle; // what the user types between description and price
        const char* stored; // the line's article number in the project
        const char* shown;  // in the article list, the data sheet and the answer
    };
    const Case cases[] = {
        {"customer", D::I_RollKunde, "K-4711", "K-4711", "K-4711"},
        {"customer, a number only", D::I_RollKunde, "4711", "4711", "4711"},
        {"internal: the field is the cost", D::I_RollIntern, "80", "<artNr>", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        controller->Envirement().WertBenutzerArt = c.role;
        boxes.boxes.clear();
        window->menuAction("umnuZubehoer")->trigger();
        ASSERT_TRUE(dialog->isVisible()) << c.name;
        fillOtherLine(c.middle);

        // The data sheet's supplement rows and the answer read the same choice.
        ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
        QCoreApplication::processEvents();
        const QString article = QString::fromUtf8(c.shown);
        const QStringList answer = frimo::answer::accessoryLines(*controller, dialog->choice());
        bool answered = false;
        for (const QString& line : answer)
            if (line.contains(QStringLiteral("Sonstiges"))) {
                answered = true;
                EXPECT_TRUE(
                    line.endsWith(QLatin1Char('=') + (article.isEmpty() ? QStringLiteral(" ") : article)))
                    << c.name << ": " << line.toStdString();
            }
        EXPECT_TRUE(answered) << c.name << ": " << answer.join(" | ").toStdString();

        // Into a project.
        if (!projectWindow->hasProject()) {
            boxes.answerWith(frimo::kMsgYes);
            createProjectInTheDialog(QStringLiteral("Sonstiges %1").arg(++n));
        }
        window->menuAction("umnuZubehoer")->trigger();
        fillOtherLine(c.middle);
        ctl<QPushButton>("Btn_Project")->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(projectWindow->hasProject()) << c.name << ": " << messages().join(" | ").toStdString();
        RecordSet items = project().Items.clone();
        items.moveLast();
        const int pos = items.value("Position").toInt();
        RecordSet lines = projectWindow->accessoryLines()->RsZ.clone();
        lines.setFilter(QStringLiteral("Position = %1").arg(pos));
        QStringList stored;
        for (lines.moveFirst(); !lines.eof(); lines.moveNext())
            if (lines.value("artikelbez").toString().contains(QStringLiteral("Montagekonsole")))
                stored << lines.value("artikelnr").toString();
        EXPECT_EQ(stored, QStringList(QString::fromUtf8(c.stored))) << c.name;
        const QStringList numbers = projectWindow->accessoryLines()->GetStringArtikelnr(pos).split(QChar(10));
        EXPECT_FALSE(projectWindow->accessoryLines()->GetStringArtikelnr(pos).contains('<')) << c.name;
        if (!article.isEmpty()) {
            EXPECT_TRUE(numbers.contains(article)) << c.name;
        }
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
    }
}

} // namespace
