// From a row of the DX result to the variants dialog, the documents and a project position, on
// the demo catalogue with the real rating: the window's commands, the hidden dialog they drive
// and the re-selection of the chosen unit with the dialog's options.

#include "DxWindowFixture.h"

#include "PositionTiersCheck.h"
#include "RecordingProjects.h"
#include "core/VariantsDialog.h"
#include "core/db/RecordSetModel.h"
#include "core/model/NumberFormat.h"
#include "projectdata/Cls_ProjectPos.h"
#include "projectdata/SelectionPosition.h"
#include "selection/variants/Form_Varianten.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using D = Cls_Definitions;

RecordingProjects* g_projects = nullptr;

class DxVariants : public DxWindow {
protected:
    static void SetUpTestSuite() {
        DxWindow::SetUpTestSuite();
        frimo::components().variantsDialog = [] { return std::make_unique<Form_Varianten>(); };
        frimo::components().projectControler = [] {
            auto p = std::make_unique<RecordingProjects>();
            g_projects = p.get();
            return p;
        };
    }
    static void TearDownTestSuite() {
        frimo::components().variantsDialog = nullptr;
        frimo::components().projectControler = nullptr;
    }
    void SetUp() override {
        DxWindow::SetUp();
        dialog = dynamic_cast<Form_Varianten*>(controller->View_Varianten());
        ASSERT_NE(dialog, nullptr);
        dialog->frage = [this](const QString& q) {
            questions << q;
            return true;
        };
        chooseRefrigerant("R404A");
        duty(true, "2", "-6", "5");
        window->mnu_item_Berechnen_Click();
        ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
    }
    template <class T> T* ctl(const char* name) {
        auto* w = qobject_cast<T*>(dialog->GetCtrWithExpression(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString rowTyp() { return window->currentRowValue("typ").toString(); }
    /// The first fan variant the dialog offers whose choice changes the rating.
    int ratedFan() {
        auto* fan = ctl<QComboBox>("combo_ventilator");
        for (int k = 1; k < fan->count(); ++k) {
            const int16_t id = controller->GetBezId(D::I_LKR, fan->itemText(k));
            if (id >= 10 && id <= 170 && id != 40) return k;
        }
        return -1;
    }

    Form_Varianten* dialog = nullptr;
    QStringList questions;
};

TEST_F(DxVariants, TheAccessoryCommandShowsTheRowsUnit) {
    const QString typ = rowTyp();
    ASSERT_FALSE(typ.isEmpty());
    window->menuAction("umnuZubehoer")->trigger();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Varianten und Zubehör");
    EXPECT_EQ(dialog->unitDesignation(), typ);
    if (const QString dir = qEnvironmentVariable("FRIMO_GRAB_DIR"); !dir.isEmpty())
        dialog->grab().save(dir + "/variants-dialog.png");
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    // The window's position of the row went to the dialog: gross price and stock flag.
    ASSERT_NE(dialog->getBenutzerSelection(), nullptr);
    EXPECT_EQ(dialog->getBenutzerSelection()->TypName, typ);

    // From the report window too: the window keeps its result on show behind the dialog.
    dialog->hide();
    controller->ShowVarZub(D::I_LKR);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(window->DataGrid1()->isVisible());
}

TEST_F(DxVariants, TheRowIntoTheProjectWithTheDefaultChoices) {
    const QString typ = rowTyp();
    const double preis = window->currentRowValue("preis").toDouble();
    window->menuAction("mnuItemCopyRecord")->trigger();
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    const Cls_ProjectPos& pos = *g_projects->position;
    EXPECT_EQ(pos.TypName, typ);
    EXPECT_EQ(pos.GeraetePreis, frimo::formatNumber(preis / controller->getBruttoFactor(), "###,##0.00",
                                                    controller->Envirement().separators()));
    EXPECT_EQ(pos.ProjectDataZubehor.RsZ.recordCount(), 0);
    EXPECT_EQ(g_projects->shown, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The last row of the grid goes into the project with each cost tier apart, at a discount factor
// that is not 1; a stock unit stays one in the standard selection, never in the profi selection.
TEST_F(DxVariants, TheLastRowGoesIntoTheProjectWithItsTiersAndTheStockFlagOfTheMode) {
    controller->Envirement().setRabattFaktor("0,8");
    auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
    ASSERT_NE(model, nullptr);
    const int last = model->rowCount() - 1;
    ASSERT_GT(last, 0);
    const frimo::Separators seps = controller->Envirement().separators();
    expectTheLastRowInEachSelection(
        model->recordSet(),
        [&](int16_t auswahl, int& record, QString& typ) {
            window->i_AuswahlId = auswahl;
            window->DataGrid1()->setCurrentIndex(model->index(last, 0));
            typ = rowTyp();
            ASSERT_NE(typ, model->data(model->index(last - 1, 0)).toString());
            record = window->currentRecord();
        },
        [&] {
            g_projects->position.reset();
            window->menuAction("mnuItemCopyRecord")->trigger();
            return g_projects->position;
        },
        [&] {
            EXPECT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
            return g_projects->position;
        },
        [&] { return frimo::parseLocaleNumber(ctl<QLineEdit>("tf_GeraetPreis")->text(), seps); }, 0.8, seps,
        [](const Cls_ProjectPos& pos) {
            RecordSet lines = pos.ProjectDataZubehor.RsZ.clone();
            for (lines.moveFirst(); !lines.eof(); lines.moveNext())
                ASSERT_FALSE(lines.value("Artikelnr").toString().contains('V', Qt::CaseInsensitive));
        });
}

TEST_F(DxVariants, AFanVariantRatesTheUnitAgainBeforeItGoesIntoTheProject) {
    const QString typ = rowTyp();
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "the demo unit " << typ.toStdString() << " offers no rated fan variant";
    auto* fan = ctl<QComboBox>("combo_ventilator");
    fan->setCurrentIndex(k);
    const QString fanText = fan->currentText();
    boxes.boxes.clear();
    ctl<QPushButton>("Btn_Project")->click();
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    EXPECT_EQ(g_projects->position->TypName, typ);
    // The re-selection rated the row again (outside the copy command it says so); the window
    // keeps its result and the grid stands on the unit.
    EXPECT_TRUE(shown(2044)) << messages().join(" | ").toStdString();
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(controller->UserData().Ventilator.toInt(), controller->GetBezId(D::I_LKR, fanText));
    EXPECT_FALSE(dialog->b_NeueWerteDanach);
    EXPECT_TRUE(window->DataGrid1()->isVisible());
    EXPECT_FALSE(window->menuAction("mnu_item_Berechnen")->isEnabled());
    EXPECT_FALSE(controller->UserData().b_NoCheckQ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
    RecordSet lines = g_projects->position->ProjectDataZubehor.RsZ.clone();
    ASSERT_EQ(lines.recordCount(), 1);
    lines.moveFirst();
    EXPECT_EQ(lines.value("artikelbez").toString(), fanText);
}

// Who hands the unit over decides only whether the user hears of the re-rating: the window's
// command "Position für Projekt übernehmen" changes its row without a note, the dialog's own
// button says so. Either way the position is the re-rated unit with its fan line, and the next
// hand-over of the dialog tells again.
TEST_F(DxVariants, OnlyTheWindowsHandOverRatesTheUnitAgainWithoutANote) {
    const QString typ = rowTyp();
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "the demo unit " << typ.toStdString() << " offers no rated fan variant";
    auto* fan = ctl<QComboBox>("combo_ventilator");
    const struct {
        VariantsDialog::HandOver by;
        int fanIndex;
        bool told;
    } cases[] = {
        {VariantsDialog::HandOver::ByWindow, k, false},
        // Back to the unit's own fan: rated again, now through the dialog's button.
        {VariantsDialog::HandOver::ByDialog, 0, true},
        {VariantsDialog::HandOver::ByWindow, k, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by == VariantsDialog::HandOver::ByWindow ? "by the window" : "by the dialog");
        fan->setCurrentIndex(c.fanIndex);
        const QString fanText = fan->currentText();
        const double priceBefore = window->currentRowValue("preis").toDouble();
        g_projects->position.reset();
        boxes.boxes.clear();
        if (c.by == VariantsDialog::HandOver::ByDialog)
            ctl<QPushButton>("Btn_Project")->click();
        else
            dialog->Project_Uebernehmen(c.by);
        ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
        EXPECT_EQ(shown(2044), c.told) << messages().join(" | ").toStdString();
        EXPECT_EQ(g_projects->position->TypName, typ);
        EXPECT_EQ(rowTyp(), typ);
        EXPECT_NE(window->currentRowValue("preis").toDouble(), priceBefore)
            << "the row is rated with the fan";
        EXPECT_EQ(controller->UserData().Ventilator.toInt(), controller->GetBezId(D::I_LKR, fanText));
        EXPECT_EQ(BusyGuard::activeCount(), 0);
    }
    // The dialog's button after a window's hand-over: the note comes again.
    fan->setCurrentIndex(0);
    boxes.boxes.clear();
    ctl<QPushButton>("Btn_Project")->click();
    EXPECT_TRUE(shown(2044)) << messages().join(" | ").toStdString();
}

TEST_F(DxVariants, TheDataSheetTakesTheInputsAsTheyStandAndLeavesTheDialogHidden) {
    QTableView* grid = window->DataGrid1();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_GT(model->rowCount(), 1);
    grid->setCurrentIndex(model->index(1, 0));
    const QString typ = rowTyp();
    // The filter holds something else than the panels show: the panels' values go in first.
    controller->UserData().Kaelteleistung = 99;
    window->menuAction("umnuGeraeted_bl")->trigger();
    EXPECT_NEAR(controller->UserData().Kaelteleistung, 5.0, 1e-9);
    EXPECT_EQ(dialog->unitDesignation(), typ);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(window->DgridRowAct(), 2);
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DxVariants, ElectricDefrostSwitchWithoutSuchAUnitSaysSoAndKeepsTheUnit) {
    const QString typ = rowTyp();
    window->umnuZubehoer_Click();
    const int16_t abtauung = controller->UserData().Abtauung;
    boxes.boxes.clear();
    ctl<QPushButton>("btn_changeElAbtau")->click();
    QCoreApplication::processEvents();
    // The demo catalogue has no unit of the same name with an E in fourth place.
    EXPECT_TRUE(shown(2038)) << messages().join(" | ").toStdString();
    EXPECT_NE(controller->UserData().Abtauung, abtauung);
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(dialog->unitDesignation(), typ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

} // namespace

/// Reaches into the dialog where a test needs a unit the catalogue does not hold.
struct VariantsDialogProbe {
    static void setUnit(Form_Varianten& dialog, const QString& designation) {
        dialog.m_unitBez = designation;
    }
};

namespace {

TEST_F(DxVariants, ARatedOptionWithoutAUnitKeepsTheResultAndTheFilter) {
    const QString typ = rowTyp();
    const auto before = window->getData();
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "no rated fan variant";
    const QString fan = controller->UserData().Ventilator;
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(k);
    // A designation the catalogue does not hold, quotes and all: it is a bound value, so the
    // unit's query finds nothing.
    VariantsDialogProbe::setUnit(*dialog, typ + "' OR '1'='1");
    boxes.boxes.clear();
    ctl<QPushButton>("Btn_Project")->click();
    EXPECT_EQ(g_projects->position, nullptr);
    EXPECT_TRUE(shown(1971) || shown(1947)) << messages().join(" | ").toStdString();
    EXPECT_TRUE(dialog->b_Abbruch);
    // The window keeps the result it showed; fan and corrosion go back in the filter.
    EXPECT_EQ(window->getData(), before);
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(controller->UserData().Ventilator, fan);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST_F(DxVariants, TheProfiSelectionDrivingTheHiddenDialogIsNotAskedAgain) {
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "no rated fan variant";
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(k);
    dialog->hide();
    controller->UserData().setProfiAuswahl(true);
    const QString fan = controller->UserData().Ventilator;
    boxes.boxes.clear();
    dialog->Project_Uebernehmen(VariantsDialog::HandOver::ByDialog);
    EXPECT_FALSE(shown(2044));
    EXPECT_EQ(controller->UserData().Ventilator, fan);
    ASSERT_NE(g_projects->position, nullptr);
}

TEST_F(DxVariants, ACancelledQuestionStopsBeforeAnythingIsWrittenOrSearched) {
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "no rated fan variant";
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(k);
    // A unit run in mode "S" without the capacitor accessory.
    auto* model = qobject_cast<RecordSetModel*>(window->DataGrid1()->model());
    RecordSet& rows = model->recordSet();
    rows.setRowValue(window->currentRecord(), rows.fieldIndex("typ"), QStringLiteral("JZ 2-S1A"));
    const auto before = window->getData();
    const QString fan = controller->UserData().Ventilator;
    dialog->frage = [this](const QString& q) {
        questions << q;
        return false;
    };
    boxes.boxes.clear();
    ctl<QPushButton>("Btn_Project")->click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), text(3332));
    EXPECT_EQ(g_projects->position, nullptr);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(controller->UserData().Ventilator, fan);
    EXPECT_EQ(window->getData(), before);
    EXPECT_EQ(BusyGuard::activeCount(), 0);

    // Answered with "Weiter", the unit is rated again and goes into the project.
    dialog->frage = [](const QString&) { return true; };
    ctl<QPushButton>("Btn_Project")->click();
    EXPECT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
}

} // namespace

namespace {

TEST_F(DxVariants, ElectricDefrostSwitchFindsTheSameUnitWithTheE) {
    // Fin class B: coils with a defrost heater.
    window->mnu_neuewerte_Click();
    series({"QX"}, {}, {"B"});
    duty(true, "-5", "-12", "5");
    window->mnu_item_Berechnen_Click();
    QTableView* grid = window->DataGrid1();
    ASSERT_TRUE(grid->isVisible()) << messages().join(" | ").toStdString();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    int row = -1;
    for (int r = 0; r < model->rowCount() && row < 0; ++r) {
        grid->setCurrentIndex(model->index(r, 0));
        if (!rowTyp().endsWith('A')) row = r;
    }
    if (row < 0) GTEST_SKIP() << "no unit with a defrost heater in the result";
    const QString typ = rowTyp();
    ASSERT_EQ(controller->UserData().Abtauung, 2) << "air defrost chosen in the window";
    window->umnuZubehoer_Click();
    boxes.boxes.clear();
    ctl<QPushButton>("btn_changeElAbtau")->click();
    QCoreApplication::processEvents();
    const QString electric = typ.left(3) + "E" + typ.mid(3);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(controller->UserData().Abtauung, 590);
    EXPECT_EQ(rowTyp(), electric);
    EXPECT_EQ(dialog->unitDesignation(), electric);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(grid->isVisible());

    // And back.
    ctl<QPushButton>("btn_changeElAbtau")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->UserData().Abtauung, 2);
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(dialog->unitDesignation(), typ);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

} // namespace

namespace {

// Fan EC and back to standard: the row comes back to the speed the user chose it at, where
// the standard fan's rows hold it, not to the standard speed nearest the EC fan's own.
// The dialog opens with the choices of the window's equipment strip, the list's first entry
// after "no choice" and its last one alike.
TEST_F(DxVariants, TheDialogOpensWithTheStripsChoiceUpToTheListsLastEntry) {
    const struct {
        const char* strip;
        const char* list;
    } lists[] = {{"CboxVentilator", "combo_ventilator"},
                 {"CboxKorrosion", "Combo_rostschutz"},
                 {"CboxAbtauung", "Combo_abtauung"}};
    bool lastTried = false; // a list whose last entry is not its first one after "no choice"
    for (const auto& l : lists) {
        window->umnuZubehoer_Click();
        auto* list = ctl<QComboBox>(l.list);
        ASSERT_NE(list, nullptr);
        QStringList entries;
        for (int k = 0; k < list->count(); ++k)
            entries << list->itemText(k);
        dialog->hide();
        auto* strip = window->findChild<QComboBox*>(QLatin1String(l.strip));
        ASSERT_NE(strip, nullptr) << l.strip;
        // A list with nothing but "no choice" (the demo unit's defrost list) has no entry to try.
        for (const int k : {1, int(entries.size()) - 1}) {
            if (k < 1 || k >= int(entries.size())) continue;
            const int inStrip = strip->findText(entries[k], Qt::MatchFixedString);
            if (inStrip < 0) continue;
            SCOPED_TRACE(std::string(l.list) + ": " + entries[k].toStdString());
            strip->setCurrentIndex(inStrip);
            if (!window->DataGrid1()->isVisible()) window->mnu_item_Berechnen_Click();
            ASSERT_TRUE(window->DataGrid1()->isVisible()) << messages().join(" | ").toStdString();
            window->umnuZubehoer_Click();
            list = ctl<QComboBox>(l.list);
            ASSERT_NE(list, nullptr) << messages().join(" | ").toStdString();
            EXPECT_EQ(list->count(), entries.size());
            EXPECT_EQ(list->currentIndex(), k);
            dialog->hide();
            lastTried = lastTried || (k > 1 && k == int(entries.size()) - 1);
        }
    }
    EXPECT_TRUE(lastTried) << "no list's last entry is in the window's strip";
}

TEST_F(DxVariants, AFanChangedAndChangedBackKeepsTheSpeedTheUserChose) {
    // The re-rating searches the unit without the user's limits: it finds the unit at its other
    // speeds too, which the search had left out.
    const QString typ = rowTyp();
    const QVariant chosenSpeed = window->currentRowValue("drehzahl");
    const QVariant chosenCapacity = window->currentRowValue("Leistung");

    window->umnuZubehoer_Click();
    auto* fan = ctl<QComboBox>("combo_ventilator");
    const int standard = fan->currentIndex();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "no rated fan variant";
    fan->setCurrentIndex(k);
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(rowTyp(), typ) << messages().join(" | ").toStdString();
    const QVariant otherFanSpeed = window->currentRowValue("drehzahl");

    window->umnuZubehoer_Click();
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(standard);
    ctl<QPushButton>("btn_Geraete_Datenblatt")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rowTyp(), typ);
    EXPECT_EQ(window->currentRowValue("drehzahl").toDouble(), chosenSpeed.toDouble())
        << "the other fan turned at " << otherFanSpeed.toDouble();
    if (chosenCapacity.isValid()) {
        EXPECT_NEAR(window->currentRowValue("Leistung").toDouble(), chosenCapacity.toDouble(), 1e-6);
    }
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

} // namespace

namespace {

// A unit taken into the project right after a fan change carries the operating point the grid
// shows then, the re-rated one, not that of the row before the change.
TEST_F(DxVariants, APositionTakenOverRightAfterAFanChangeCarriesTheRatingTheGridShows) {
    const QString typ = rowTyp();
    const double chosenSpeed = window->currentRowValue("Drehzahl").toDouble();
    const double chosenCapacity = window->currentRowValue("Leistung").toDouble();
    window->umnuZubehoer_Click();
    const int k = ratedFan();
    if (k < 0) GTEST_SKIP() << "the demo unit " << typ.toStdString() << " offers no rated fan variant";
    ctl<QComboBox>("combo_ventilator")->setCurrentIndex(k);
    ctl<QPushButton>("Btn_Project")->click();
    QCoreApplication::processEvents();
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    ASSERT_EQ(rowTyp(), typ);
    const double ratedSpeed = window->currentRowValue("Drehzahl").toDouble();
    const double ratedCapacity = window->currentRowValue("Leistung").toDouble();
    ASSERT_TRUE(ratedSpeed != chosenSpeed || ratedCapacity != chosenCapacity)
        << "the fan variant rates the unit as the standard fan does";
    const Cls_ProjectPos& pos = *g_projects->position;
    ASSERT_TRUE(pos.Leistung.has_value());
    ASSERT_TRUE(pos.Drehzahl.has_value());
    EXPECT_DOUBLE_EQ(*pos.Leistung, ratedCapacity);
    EXPECT_DOUBLE_EQ(*pos.Drehzahl, ratedSpeed);
}

// A dialog that ends on another unit than the row the user chose hands over no operating point:
// neither the capacity nor the fan speed of that row belong to the dialog's unit.
TEST_F(DxVariants, APositionOfAnotherUnitThanTheRowChosenCarriesNoOperatingPoint) {
    QTableView* grid = window->DataGrid1();
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    grid->setCurrentIndex(model->index(0, 0));
    const QString dialogUnit = rowTyp();
    window->umnuZubehoer_Click();
    ASSERT_EQ(dialog->unitDesignation(), dialogUnit);
    // The user's chosen row is now one of another unit, the dialog still on its own.
    int other = -1;
    for (int r = 1; r < model->rowCount() && other < 0; ++r) {
        grid->setCurrentIndex(model->index(r, 0));
        if (rowTyp() != dialogUnit) other = r;
    }
    if (other < 0) GTEST_SKIP() << "the result holds one unit only";
    const std::shared_ptr<Cls_ProjectPos> chosen = positionFromRow(*window);
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(chosen->Drehzahl.has_value());
    ASSERT_TRUE(chosen->Leistung.has_value());
    controller->setBenutzerPosition(chosen);
    ctl<QPushButton>("Btn_Project")->click();
    QCoreApplication::processEvents();
    ASSERT_NE(g_projects->position, nullptr) << messages().join(" | ").toStdString();
    const Cls_ProjectPos& pos = *g_projects->position;
    EXPECT_EQ(pos.TypName, dialogUnit);
    EXPECT_FALSE(pos.Leistung.has_value());
    EXPECT_FALSE(pos.Drehzahl.has_value());
}

} // namespace
