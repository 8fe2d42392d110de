/*
 * Holds the option couplings as a constant table and family switches, with no access to widgets. A
 * changed control is looked up by name through findOptionRule, and its steps are meant to run from
 * first to last, so the order inside a list is part of the rule. familyRule stands beside the
 * table and supplies the switches for the couplings that differ between unit families.
 */
#include "selection/variants/OptionRules.h"

#include "core/model/Cls_Definitions.h"

namespace {
using D = Cls_Definitions;
using S = RuleStep;
} // namespace

const std::vector<OptionRule>& optionRules() {
    // Built on the first call and kept for the whole run, so pointers into it stay valid. Order
    // differs by row: Combo_abtauung refreshes before its lock, Combo_heizregister after it.
    static const std::vector<OptionRule> rules = {
        {"combo_ventilator", D::I_CtrVent, {S::FanRule, S::G3FanVusken, S::V462, S::RefreshCombo}},
        {"Combo_abtauung", D::I_CtrAbtau, {S::RefreshCombo, S::AbtauLock}},
        {"Combo_rostschutz", D::I_CtrKorr, {S::RefreshCombo}},
        {"Combo_Regler", D::I_CtrRegeler, {S::RefreshCombo}},
        {"Combo_befestigung", D::I_CtrBefest, {S::RefreshCombo}},
        // The lock first, so that the refreshed row is the last word on the heater's price.
        {"Combo_heizregister", D::I_CtrHeizreg, {S::HeizregLock, S::RefreshCombo}},
        {"Check_gehaeusetopfwisoliert", D::I_CtrTropfwaIso, {S::RefreshHousing}},
        {"Check_gehaeuseventklappbar", D::I_CtrVentKlapp, {S::RefreshHousing}},
        {"Check_gehaeusetopfwklappbar", D::I_CtrTropfwaKlapp, {S::RefreshHousing}},
        {"Check_gehaeuseedelstahl", D::I_CtrEdelstahl, {S::RefreshHousing}},
        {"Check_abtauzbhvusken",
         D::I_CtrVuskEn,
         {S::VuskenCouple, S::G3VuskenFan, S::RefreshCheck, S::V462, S::G5}},
        {"Check_abtauzbhansaughaube", D::I_CtrAnsaugh, {S::RefreshCheck}},
        {"Check_abtauzbhjorumvask", D::I_CtrJorumV, {S::RefreshCheck}},
        {"Check_abtauzbhventringheiz", D::I_CtrVentRingB, {S::RefreshCheck}},
        {"Check_VentZbhreparaturschalter", D::I_CtrRepSchalt, {S::RefreshCheck}},
        {"Check_VentZbhklemmdose", D::I_CtrKlemmD, {S::RefreshCheck}},
        {"Check_VentZbhstufenschalter", D::I_CtrStufeSch, {S::RefreshCheck, S::StufenRule}},
        {"check_VentZbhkondensator", D::I_CtrKondDreh, {S::RefreshCheck}},
        {"Check_LuftZbhTextiladapter", D::I_CtrTextilA, {S::TextilRule, S::RefreshCheck}},
        {"Check_LuftZbhVentaxil", D::I_CtrVenTaxil, {S::RefreshCheck, S::VentaxilRule}},
        {"Check_LuftZbhLuftfilter", D::I_CtrLuftFilter, {S::RefreshCheck}},
    };
    return rules;
}

const OptionRule* findOptionRule(const QString& control) {
    // The table itself mixes "combo_" and "Combo_", hence the comparison without case.
    for (const OptionRule& rule : optionRules())
        if (control.compare(QLatin1String(rule.control), Qt::CaseInsensitive) == 0) return &rule;
    return nullptr;
}

// Compares the whole code, so a full article number matches nothing and leaves every switch false.
// Switches can combine: "426" sets both vuskenSets switches, "210" sets vuskenSetsTextilVentaxil
// and g5.
FamilyRule familyRule(const QString& code) {
    FamilyRule r;
    r.vuskenSetsTextil = code == "201" || code == "401" || code == "426";
    r.vuskenSetsTextilVentaxil = code == "426" || code == "429" || code == "210";
    r.textilVentaxilExclusive = code == "201" || code == "401";
    r.g5 = code == "210";
    return r;
}
