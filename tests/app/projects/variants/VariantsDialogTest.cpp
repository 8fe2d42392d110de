// The air-cooler variants dialog: filling from a variant set, the rules between its options,
// the gross total and the free other line, and a unit of the demo catalogue.

#include "VariantsDialogFixture.h"
#include "core/Cls_Controler.h"
#include "core/ColumnModel.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/SqlFunctions.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/variants/Cls_DAO_VarZub.h"
#include "selection/variants/Form_Varianten.h"
#include "selection/variants/OptionRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace {

// Filling ---------------------------------------------------------------------------------------------

TEST_F(FormVarianten, FillsListsSlotsAndPrices) {
    dlg.ShowDlg(unit(), D::I_LKR);
    EXPECT_EQ(field("tf_geraetV"), "4260120");
    // The set holds the price as the text 234,5; the dialog shows it with two decimals.
    EXPECT_EQ(field("tf_GeraetPreis"), "234,50");
    // The no-choice entry first, then the set's entries.
    ASSERT_EQ(combo("combo_ventilator")->count(), 4);
    EXPECT_EQ(combo("combo_ventilator")->itemText(0), "Standard");
    EXPECT_EQ(combo("Combo_abtauung")->itemText(0), "ohne"); // no defrost chosen in the window
    // unit() has no entries for this row, so just the no-choice entry is left and the article
    // field beside it stays empty.
    EXPECT_EQ(combo("Combo_befestigung")->count(), 1);
    EXPECT_TRUE(field("tf_befestigung").isEmpty());
    combo("combo_ventilator")->setCurrentIndex(1);
    EXPECT_EQ(field("tf_vent"), "V50");
    EXPECT_EQ(field("tf_VentPreis"), "10,00");
    // The total follows the choice at once: 234.50 for the unit plus 10.00 for fan 50.
    EXPECT_EQ(field("tf_GesamtPreis"), "244,50");
    // Housing rows only for the ids the set names.
    EXPECT_TRUE(box("Check_gehaeuseventklappbar")->isEnabled());
    EXPECT_TRUE(box("Check_gehaeuseedelstahl")->isEnabled());
    EXPECT_FALSE(box("Check_gehaeusetopfwisoliert")->isEnabled());
    // A check-box row with one entry is offered; one without entries is not.
    EXPECT_TRUE(box("Check_LuftZbhTextiladapter")->isEnabled());
    EXPECT_FALSE(box("Check_LuftZbhLuftfilter")->isEnabled());
    EXPECT_FALSE(dlg.isVisible());
}

// With the plain VUSK-EN row emptied, only the V462 row still has an entry. That row belongs to
// fan 100, so the box is offered when the search chose 100 and locked when it chose 50.
TEST_F(FormVarianten, VuskenBoxFollowsTheFanChoiceOfTheSearch) {
    Cls_VarZubSet set = unit();
    put(set, D::I_CtrVuskEn, {});
    ctrl.UserData().Ventilator = "100";
    dlg.ShowDlg(set, D::I_LKR);
    EXPECT_TRUE(box("Check_abtauzbhvusken")->isEnabled());
    ctrl.UserData().Ventilator = "50";
    dlg.ShowDlg(set, D::I_LKR);
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isEnabled());
}

// In caller mode the extras listed below cannot be chosen. The flag is read while filling, so the
// same dialog object must lock them in one ShowDlg and release them in the next.
TEST_F(FormVarianten, CallerModeLocksTheOrderedExtrasAndShowingFollowsMeShow) {
    ctrl.IsTaviAufrufer = true;
    dlg.b_MeShow = true;
    dlg.ShowDlg(unit(), D::I_LKR);
    EXPECT_TRUE(dlg.isVisible());
    for (const char* name :
         {"Combo_Regler", "Combo_heizregister", "Check_abtauzbhvusken", "Check_abtauzbhansaughaube",
          "Check_abtauzbhjorumvask", "Check_abtauzbhventringheiz", "Check_LuftZbhTextiladapter",
          "txtSonstiges", "tf_sonstiges", "tf_sonstigesPreis"})
        EXPECT_FALSE(dlg.GetCtrWithExpression(name)->isEnabled()) << name;
    // Cancel closes the window; the next filling starts from the design state again.
    box("Check_LuftZbhVentaxil")->setChecked(true);
    ctl<QPushButton>("btn_abbrechen")->click();
    EXPECT_FALSE(dlg.isVisible());
    // The dialog object is reused, so neither the lock nor a check mark set before the cancel may
    // leak into the next unit.
    ctrl.IsTaviAufrufer = false;
    dlg.ShowDlg(unit(), D::I_LKR);
    EXPECT_FALSE(box("Check_LuftZbhVentaxil")->isChecked());
    EXPECT_TRUE(box("Check_abtauzbhvusken")->isEnabled());
    EXPECT_TRUE(ctl<QLineEdit>("txtSonstiges")->isEnabled());
    EXPECT_TRUE(ctl<QLineEdit>("tf_sonstigesPreis")->isEnabled());
}

// No target window exists in this fixture, so handing over the fan must end quietly for either
// type selection, without a crash or a message.
TEST_F(FormVarianten, FanHandOverWithoutItsWindowDoesNothing) {
    dlg.ShowDlg(unit(), D::I_LKR);
    ctrl.UserData().setTypauswahl(D::I_RKL);
    dlg.ventilatorUebertragen();
    ctrl.UserData().setTypauswahl(9);
    dlg.ventilatorUebertragen();
    EXPECT_TRUE(messages.isEmpty());
}

// Option rules ----------------------------------------------------------------------------------------

TEST_F(FormVarianten, EveryRuleNamesAControlOfTheDialog) {
    for (const OptionRule& rule : optionRules())
        EXPECT_NE(dlg.GetCtrWithExpression(rule.control), nullptr) << rule.control;
    // The lookup ignores case and returns a pointer into the rule table itself, hence the
    // comparison of addresses. A control without a rule gives null.
    EXPECT_EQ(findOptionRule("COMBO_VENTILATOR"), &optionRules().front());
    EXPECT_EQ(findOptionRule("tf_vent"), nullptr);
}

// The code is the start of the unit's article number, such as 426 from 4260120. The rows cover
// each flag both set and unset; 427 and an empty code stand for families without any coupling.
TEST_F(FormVarianten, FamilyRuleTable) {
    const struct {
        const char* code;
        bool textil, textilVentaxil, exclusive, g5;
    } cases[] = {{"201", true, false, true, false}, {"401", true, false, true, false},
                 {"426", true, true, false, false}, {"429", false, true, false, false},
                 {"210", false, true, false, true}, {"427", false, false, false, false},
                 {"", false, false, false, false}};
    for (const auto& c : cases) {
        const FamilyRule r = familyRule(c.code);
        EXPECT_EQ(r.vuskenSetsTextil, c.textil) << c.code;
        EXPECT_EQ(r.vuskenSetsTextilVentaxil, c.textilVentaxil) << c.code;
        EXPECT_EQ(r.textilVentaxilExclusive, c.exclusive) << c.code;
        EXPECT_EQ(r.g5, c.g5) << c.code;
    }
}

// The refused fan falls back to the choice before it. Nothing had been chosen yet, so that is
// entry 0, whose article field is empty.
TEST_F(FormVarianten, FirstFanV583WithVuskenGoesToTheNoChoiceEntry) {
    dlg.ShowDlg(unit(), D::I_LKR);
    box("Check_abtauzbhvusken")->setChecked(true);
    combo("combo_ventilator")->setCurrentIndex(2);
    EXPECT_EQ(combo("combo_ventilator")->currentIndex(), 0);
    EXPECT_TRUE(field("tf_vent").isEmpty());
    EXPECT_EQ(messages.size(), 1);
}

// Here fan 50 was chosen before, so the refusal returns to index 1 and restores its article number
// too. The VUSK-EN choice wins over the new fan and stays checked.
TEST_F(FormVarianten, V583WithVuskenOnQxiGoesBackAndTells) {
    dlg.ShowDlg(unit(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(1);
    box("Check_abtauzbhvusken")->setChecked(true);
    combo("combo_ventilator")->setCurrentIndex(2); // V5.83
    EXPECT_EQ(combo("combo_ventilator")->currentIndex(), 1);
    EXPECT_EQ(field("tf_vent"), "V50");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ctrl.LoadString(2045));
    EXPECT_TRUE(box("Check_abtauzbhvusken")->isChecked());
}

// The reverse order of the test before: the fan comes first and locks the box. Changing the fan
// releases the box but does not check it.
TEST_F(FormVarianten, V583LocksVuskenOnQxiOnly) {
    dlg.ShowDlg(unit(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(2);
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isEnabled());
    combo("combo_ventilator")->setCurrentIndex(1);
    EXPECT_TRUE(box("Check_abtauzbhvusken")->isEnabled());
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isChecked());

    // The same pair on a QX unit is not refused: the fan stays and no message appears. The result
    // -1 means that neither VUSK-EN row is in use.
    dlg.ShowDlg(unit("QX-F 2-01B"), D::I_LKR);
    box("Check_abtauzbhvusken")->setChecked(true);
    combo("combo_ventilator")->setCurrentIndex(2);
    EXPECT_EQ(combo("combo_ventilator")->currentIndex(), 2);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(dlg.ctrVuskEnAktiv(), -1);
}

// The box stays checked while the fan changes, so article and price must be rewritten from the
// other row each time: fan 100 takes the V462 row and fan 50 the plain one.
TEST_F(FormVarianten, VuskenRowOffersV462ForFan100AndKeepsANumericArticleNumber) {
    dlg.ShowDlg(unit(), D::I_LKR);
    box("Check_abtauzbhvusken")->setChecked(true);
    combo("combo_ventilator")->setCurrentIndex(3); // fan 100
    EXPECT_EQ(dlg.ctrVuskEnAktiv(), D::I_CtrVuskEnV462);
    EXPECT_EQ(field("tf_zbhvusken"), "000123"); // an unpriced article number, not a price
    // A price of zero is shown as 0,00, not left empty; an empty field means that the row is not
    // chosen.
    EXPECT_EQ(field("tf_zbhvuskenPreis"), "0,00");
    combo("combo_ventilator")->setCurrentIndex(1);
    EXPECT_EQ(dlg.ctrVuskEnAktiv(), D::I_CtrVuskEn);
    EXPECT_EQ(field("tf_zbhvusken"), "1 x VU");
    EXPECT_EQ(field("tf_zbhvuskenPreis"), "12,50");
}

// The housing is checked before the fan is chosen, so the rule has to clear the mark and its price
// as well as lock the box. Going back to fan 50 unlocks it, but the user has to choose it again.
TEST_F(FormVarianten, Fan100ClearsAndLocksHingedFanAndStainlessHousing) {
    dlg.ShowDlg(unit(), D::I_LKR);
    box("Check_gehaeuseedelstahl")->setChecked(true);
    EXPECT_EQ(field("tf_edelstahlPreis"), "8,00");
    combo("combo_ventilator")->setCurrentIndex(3);
    EXPECT_FALSE(box("Check_gehaeuseedelstahl")->isChecked());
    EXPECT_FALSE(box("Check_gehaeuseedelstahl")->isEnabled());
    EXPECT_FALSE(box("Check_gehaeuseventklappbar")->isEnabled());
    EXPECT_TRUE(field("tf_edelstahlPreis").isEmpty());
    combo("combo_ventilator")->setCurrentIndex(1);
    EXPECT_TRUE(box("Check_gehaeuseedelstahl")->isEnabled());
    EXPECT_FALSE(box("Check_gehaeuseedelstahl")->isChecked());
}

TEST_F(FormVarianten, FamiliesCoupleVuskenWithTheAirSide) {
    // In this family one click on VUSK-EN brings the adapter and Ventaxil along, and taking it off
    // removes both.
    dlg.ShowDlg(unit("QX-1", "4260000"), D::I_LKR); // family 426
    box("Check_abtauzbhvusken")->setChecked(true);
    EXPECT_TRUE(box("Check_LuftZbhTextiladapter")->isChecked());
    EXPECT_TRUE(box("Check_LuftZbhVentaxil")->isChecked());
    box("Check_abtauzbhvusken")->setChecked(false);
    EXPECT_FALSE(box("Check_LuftZbhTextiladapter")->isChecked());
    EXPECT_FALSE(box("Check_LuftZbhVentaxil")->isChecked());

    // In family 201 the adapter and Ventaxil exclude each other: VUSK-EN brings just the adapter,
    // and whichever of the two is checked hides the other. Choosing Ventaxil also clears and locks
    // VUSK-EN.
    dlg.ShowDlg(unit("QX-1", "2010000"), D::I_LKR); // family 201
    box("Check_abtauzbhvusken")->setChecked(true);
    EXPECT_TRUE(box("Check_LuftZbhTextiladapter")->isChecked());
    // isHidden is asked instead of isVisible because the dialog itself is not shown; isVisible
    // would be false for every control in it.
    EXPECT_TRUE(box("Check_LuftZbhVentaxil")->isHidden());
    box("Check_LuftZbhTextiladapter")->setChecked(false);
    box("Check_LuftZbhVentaxil")->setChecked(true);
    EXPECT_TRUE(box("Check_LuftZbhTextiladapter")->isHidden());
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isChecked());
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isEnabled());
    EXPECT_EQ(field("tf_ZbhVentaxilPreis"), "4,00");
}

// Three exclusions on one unit. The article number puts it in family 426, so checking VUSK-EN also
// checks both air-side boxes, and the heater then has three marks to clear, not one.
TEST_F(FormVarianten, LockingRulesOfHeaterDefrostAndStepSwitch) {
    dlg.ShowDlg(unit("QX-1"), D::I_LKR);
    box("Check_abtauzbhvusken")->setChecked(true);
    combo("Combo_heizregister")->setCurrentIndex(2);
    EXPECT_EQ(field("tf_heizregisterPreis"), "140,00");
    for (const char* name : {"Check_abtauzbhvusken", "Check_LuftZbhTextiladapter", "Check_LuftZbhVentaxil"}) {
        EXPECT_FALSE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(box(name)->isChecked()) << name;
    }
    EXPECT_TRUE(field("tf_zbhvuskenPreis").isEmpty());
    // Returning to the no-choice entry lifts the lock but restores none of the cleared marks.
    combo("Combo_heizregister")->setCurrentIndex(0);
    EXPECT_TRUE(box("Check_abtauzbhvusken")->isEnabled());
    EXPECT_FALSE(box("Check_abtauzbhvusken")->isChecked());

    // Corrosion protection is chosen first, so the defrost choice must reset the list to entry 0
    // and empty its price before locking it; otherwise the locked price would still count in the
    // total.
    combo("Combo_rostschutz")->setCurrentIndex(1);
    EXPECT_EQ(field("tf_rostschutzPreis"), "5,00");
    combo("Combo_abtauung")->setCurrentIndex(1);
    EXPECT_EQ(combo("Combo_rostschutz")->currentIndex(), 0);
    EXPECT_FALSE(combo("Combo_rostschutz")->isEnabled());
    EXPECT_TRUE(field("tf_rostschutzPreis").isEmpty());

    // The step switch clears and locks the condenser box. Taking it off again unlocks the box
    // without checking it.
    box("check_VentZbhkondensator")->setChecked(true);
    box("Check_VentZbhstufenschalter")->setChecked(true);
    EXPECT_FALSE(box("check_VentZbhkondensator")->isChecked());
    EXPECT_FALSE(box("check_VentZbhkondensator")->isEnabled());
    box("Check_VentZbhstufenschalter")->setChecked(false);
    EXPECT_TRUE(box("check_VentZbhkondensator")->isEnabled());
    EXPECT_FALSE(box("check_VentZbhkondensator")->isChecked());
}

// Total and other line ----------------------------------------------------------------------------------

TEST_F(FormVarianten, TotalCountsShownNumbersOnly) {
    dlg.ShowDlg(unit(), D::I_LKR);
    combo("combo_ventilator")->setCurrentIndex(3);
    EXPECT_EQ(field("tf_GesamtPreis"), "264,50");
    ctl<QLineEdit>("tf_sonstigesPreis")->setText("1.000,5");
    EXPECT_EQ(field("tf_GesamtPreis"), "1.265,00");
    ctl<QLineEdit>("tf_sonstigesPreis")->setText("abc");
    EXPECT_EQ(field("tf_GesamtPreis"), "264,50");
}

TEST_F(FormVarianten, OtherPriceIsFormattedOrRefusedWithAMessage) {
    dlg.ShowDlg(unit(), D::I_LKR);
    auto* price = ctl<QLineEdit>("tf_sonstigesPreis");
    price->setText("12,5");
    // The price is checked when the field loses focus. The event is sent directly because a hidden
    // dialog cannot take the focus.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(price, &out);
    EXPECT_EQ(price->text(), "12,50");
    EXPECT_TRUE(messages.isEmpty());
    price->setText("12x");
    QCoreApplication::sendEvent(price, &out);
    EXPECT_EQ(price->text(), "12x"); // kept for the user to mend
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("12x"));
}

TEST_F(FormVarianten, GrossPriceNeedsADiscountFactorAndANumber) {
    dlg.ShowDlg(unit(), D::I_LKR);
    ctrl.SetRabattFaktor("0,8");
    // 234.50 / 0.8 = 293.125, which is rounded up to 293,13. A missing result would show as a dash
    // in the failure text.
    EXPECT_EQ(dlg.bruttoPreis("tf_GeraetPreis").value_or("-"), "293,13");
    ctrl.SetRabattFaktor("0");
    EXPECT_FALSE(dlg.bruttoPreis("tf_GeraetPreis").has_value());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ctrl.LoadString(I_MsgBruttoFaktorNull));
    // The factor is valid again, so the text alone causes the second refusal. Each refusal adds
    // one message, and the second quotes the typed word.
    ctrl.SetRabattFaktor("1");
    ctl<QLineEdit>("tf_sonstigesPreis")->setText("zwölf");
    EXPECT_FALSE(dlg.bruttoPreis("tf_sonstigesPreis").has_value());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("zwölf"));
}

TEST_F(FormVarianten, LookupAndRememberedValues) {
    EXPECT_EQ(dlg.GetCtrWithExpression("TF_GESAMTPREIS")->objectName(), "tf_GesamtPreis");
    EXPECT_EQ(dlg.GetCtrWithExpression("tf_nothing"), nullptr);
    // The remembered values have the indexes 0 to 19 and may be negative. The first index past
    // either end throws instead of touching foreign memory.
    dlg.LetLastValue(19, -7);
    EXPECT_EQ(dlg.lastValue(19), -7);
    EXPECT_THROW(dlg.LetLastValue(20, 1), std::out_of_range);
    EXPECT_THROW(dlg.lastValue(-1), std::out_of_range);
}

// A unit of the demo catalogue ----------------------------------------------------------------------------

TEST_F(FormVarianten, DemoDxUnitShowsItsCatalogueLists) {
    // The environment variable takes precedence; without it the folder fixed at build time is
    // used.
    QString folder = qEnvironmentVariable("FRIMO_BIN_DIR");
    if (folder.isEmpty()) folder = QStringLiteral(FRIMO_BIN_DIR_DEFAULT);
    {
        // The inner block ends the life of the connection object and of the DAO before
        // removeDatabase is called below. Qt warns and leaves queries unusable if a connection is
        // removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "variants_dialog");
        db.setDatabaseName(folder + "/Velgo.sqlite");
        // Opened read-only so the test cannot change the demo catalogue.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
        // SQL functions belong to one connection, so they are registered on this one after opening
        // and before the DAO runs its queries.
        frimo::registerSqlFunctions(db);
        Cls_Persistent persistent;
        persistent.setVarZubLanguage(D::I_LKR, 1);
        Cls_DAO_VarZub dao(db);
        dao.AppPersistent = &persistent;
        dao.Separators = {",", "."};
        const Cls_VarZubSet& set = dao.GetDataVarZub("1", {}, {}, "QXI-F 2-01B", D::I_LKR, {});
        const QVector<CtrItem> heiz = set.entries(D::I_CtrHeizreg);
        ASSERT_EQ(heiz.size(), 2);

        dlg.ShowDlg(set, D::I_LKR);
        EXPECT_EQ(field("tf_geraetV"), "4260120");
        // No option is chosen after filling, so the total is the bare unit price.
        EXPECT_EQ(field("tf_GesamtPreis"), field("tf_GeraetPreis"));
        // Every list row holds its no-choice entry and the set's entries.
        for (const auto& [name, index] : {std::pair{"combo_ventilator", D::I_CtrVent},
                                          {"Combo_abtauung", D::I_CtrAbtau},
                                          {"Combo_rostschutz", D::I_CtrKorr},
                                          {"Combo_Regler", D::I_CtrRegeler},
                                          {"Combo_befestigung", D::I_CtrBefest}})
            EXPECT_EQ(combo(name)->count(), set.entries(index).size() + 1) << name;
        // Every check-box row with exactly one entry is offered.
        for (int16_t c = D::I_CtrAnsaugh; c <= D::I_CtrLuftFilter; ++c) {
            const Cls_Definitions defs;
            EXPECT_EQ(box(defs.ControlName(c, 0, D::I_VZAuswahl).toLatin1().constData())->isEnabled(),
                      set.AnzItems(c) == 0)
                << c;
        }
        auto* heater = combo("Combo_heizregister");
        // The no-choice entry shifts the list by one against the set: list index 1 shows heiz[0],
        // and index 2, chosen below, must bring the article and price of heiz[1].
        ASSERT_EQ(heater->count(), 3);
        EXPECT_EQ(heater->itemText(1), heiz[0].Bez);
        heater->setCurrentIndex(2);
        EXPECT_EQ(field("tf_heizregister"), heiz[1].Artno);
        EXPECT_EQ(field("tf_heizregisterPreis"),
                  frimo::formatNumber(heiz[1].Preis, "###,##0.00", {",", "."}));
    }
    QSqlDatabase::removeDatabase("variants_dialog");
}

} // namespace
