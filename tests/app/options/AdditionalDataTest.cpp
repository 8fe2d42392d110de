#include "OptionsFixture.h"

#include "options/DlgZu_ZusatzDaten.h"
#include "options/DlgZu_ZusatzDatenSole.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using Def = Cls_Definitions;

class AdditionalData : public OptionsFixture {
protected:
    DlgZu_ZusatzDaten* page() { return window.DlgZu_ZusatzDaten1(); }
    DlgZu_ZusatzDatenSole* sole() { return window.DlgZu_ZusatzDatenSole1(); }
    /// The nineteen values in the order of SetZusatzValues, the flow regime `equat`.
    static QVector<QVariant> values(const QVariant& equat) {
        QVector<QVariant> v;
        for (int i = 0; i < 19; ++i)
            v << QVariant(1234.567 + i);
        v[8] = equat;
        return v;
    }
};

TEST_F(AdditionalData, TheFlowRegimeByCode) {
    const struct {
        QVariant code;
        const char* text;
    } cases[] = {{0, "laminar"}, {1, "turbulent"}, {2, "turbulent"}, {3, ""}, {QVariant(), ""}};
    openPage(Def::I_LKS, Form_DlgZu::I_PageZusatzDaten);
    for (const auto& c : cases) {
        page()->SetZusatzValues(values(c.code), "QX 2-04B");
        EXPECT_EQ(page()->field(DlgZu_ZusatzDaten::kRowEquat)->text(), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(page()->typeLabel()->text(), "QX 2-04B");
    // Grouped with two decimals; the Phi2 row without decimals.
    EXPECT_EQ(page()->field(2)->text(), "1.236,57");
    EXPECT_EQ(page()->field(1)->text(), "1.236");
}

TEST_F(AdditionalData, APumpUnitGreysTheFlowRegimeAndTheNextUnitGetsItBack) {
    openPage(Def::I_LKP, Form_DlgZu::I_PageZusatzDaten);
    page()->SetZusatzValues(values(1), "PQ 1");
    EXPECT_EQ(page()->label(7)->text(), "Kältemittelgeschw. wR");
    EXPECT_TRUE(page()->field(DlgZu_ZusatzDaten::kRowEquat)->text().isEmpty());
    EXPECT_FALSE(page()->label(DlgZu_ZusatzDaten::kRowEquat)->isEnabled());
    EXPECT_FALSE(page()->unitLabel(DlgZu_ZusatzDaten::kRowEquat)->isEnabled());

    openPage(Def::I_LKS, Form_DlgZu::I_PageZusatzDaten);
    page()->SetZusatzValues(values(1), "QX 2-04B");
    EXPECT_EQ(page()->label(7)->text(), "Solegeschw. WS");
    EXPECT_EQ(page()->field(DlgZu_ZusatzDaten::kRowEquat)->text(), "turbulent");
    EXPECT_TRUE(page()->label(DlgZu_ZusatzDaten::kRowEquat)->isEnabled());
    EXPECT_TRUE(page()->unitLabel(DlgZu_ZusatzDaten::kRowEquat)->isEnabled());
}

TEST_F(AdditionalData, TwelveRowsForTheRoleThePageIsGiven) {
    // The role id the page asks for is the customer's, whatever the destination id.
    env().WertDestID = 30;
    env().WertBenutzerArt = Def::I_RollIntern;
    openPage(Def::I_LKS, Form_DlgZu::I_PageZusatzDaten);
    int shown = 0;
    for (int i = 0; i < DlgZu_ZusatzDaten::kRows; ++i)
        shown += page()->field(i)->isVisibleTo(page()) ? 1 : 0;
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(window.windowTitle(), "Zusatz-Daten");
}

// The rows of a quantity with a unit name it in the user's unit system; the others keep their
// own unit whatever the system.
TEST_F(AdditionalData, EachRowNamesItsUnitAndOnlyUnitRowsFollowTheUnitSystem) {
    env().setRstUnitData(makeUnitRows({{1, 1, "°C", 1.8, 32, "0.0", 1},
                                       {2, 1, "°F", 1.8, 32, "0", 1},
                                       {1, 3, "m", 3.28084, 0, "0.0", 1},
                                       {2, 3, "ft", 3.28084, 0, "0.0", 1},
                                       {1, 9, "m/s", 196.85, 0, "0.00", 1},
                                       {2, 9, "ft/min", 196.85, 0, "0", 1},
                                       {1, 13, "m³/h", 4.40287, 0, "0.00", 1},
                                       {2, 13, "gpm", 4.40287, 0, "0.0", 1}}));
    const struct {
        int row;
        const char *si, *us;
    } cases[] = {{0, "[°C]", "[°F]"},       {1, "[%]", "[%]"},          {2, "[kJ/kg]", "[kJ/kg]"},
                 {7, "[m/s]", "[ft/min]"},  {8, "[m³/h]", "[gpm]"},     {10, "[m]", "[ft]"},
                 {11, "[m/s]", "[ft/min]"}, {12, "[W/m²K]", "[W/m²K]"}, {16, "[Pa]", "[Pa]"}};
    for (int16_t system : {int16_t(1), int16_t(2)}) {
        env().setUnitsystemID(system);
        openPage(Def::I_LKS, Form_DlgZu::I_PageZusatzDaten);
        for (const auto& c : cases)
            EXPECT_EQ(page()->unitLabel(c.row)->text(), QString::fromUtf8(system == 1 ? c.si : c.us))
                << "row " << c.row << ", system " << system;
    }
    env().setUnitsystemID(1);
}

TEST_F(AdditionalData, TheBrinePageShowsTemperaturesInTheUsersUnits) {
    env().setRstUnitData(standardUnitRows());
    env().setUnitsystemID(2);
    openPage(Def::I_LKS, Form_DlgZu::I_PageZusatzDatenSole);
    sole()->SetZusatzValues(34, 3.6, 0.48, 4.2, 1050.3, -20, 104, -6, "Ethylenglykol/Wasser", 0);
    // -6 °C is 21 °F, -20 °C -4 °F, 104 °C 219 °F.
    EXPECT_EQ(sole()->field(2)->text(), "21");
    EXPECT_EQ(sole()->field(7)->text(), "-4");
    EXPECT_EQ(sole()->field(8)->text(), "219");
    // Every temperature row names the user's unit: reference, freezing and boiling point.
    for (const int row : {2, 7, 8})
        EXPECT_EQ(sole()->unitLabel(row)->text(), "[°F]") << row;
    EXPECT_EQ(sole()->field(1)->text(), "34");
    EXPECT_EQ(sole()->field(6)->text(), "1.050,30");
    EXPECT_EQ(sole()->unitLabel(5)->text(), "[mm²/s]");
    // Each value stands beside its own caption.
    const struct {
        const char* label;
        const char* caption;
    } captions[] = {{"lbl_Konz", "Konzentration"},
                    {"lbl_Temp", "Bezugstemperatur"},
                    {"lbl_Cp", "spez. Wärmekapazität cp"},
                    {"lbl_Lambda", "Wärmeleitfähigkeit"},
                    {"lbl_Ny", "kinematische Viskosität"},
                    {"lbl_Rho", "Dichte"},
                    {"lbl_TErstarr", "Erstarrungstemperatur"},
                    {"lbl_TSiede", "Siedetemperatur"}};
    for (const auto& c : captions) {
        const QLabel* label = sole()->findChild<QLabel*>(QLatin1String(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption)) << c.label;
    }
    env().setUnitsystemID(1);
    sole()->SetZusatzValues(34, 3.6, 0.48, 4.2, 1050.3, -20, 104, -6, "Ethylenglykol/Wasser", 0);
    EXPECT_EQ(sole()->field(2)->text(), "-6,0");

    sole()->SetZusatzValues(0, 0, 0, 0, 0, 0, 0, 0, "Velgotherm E40", 1);
    // The brine's name and the reason stand apart, not glued into one word.
    EXPECT_EQ(sole()->field(0)->text(),
              "Velgotherm E40: Für diese Sole sind z. Z. keine Stoffdaten verfügbar");
    for (int i = 1; i < DlgZu_ZusatzDatenSole::kRows; ++i)
        EXPECT_TRUE(sole()->field(i)->text().isEmpty()) << i;
}

} // namespace
