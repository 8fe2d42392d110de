/*
 * Builds the SELECT, FROM and WHERE text of a search over the velgo_lv tables inside a
 * ProductQueryBuilder that the caller owns. The input check turns the series codes into bound
 * values and refuses the search with a message id when they cannot form a query. The start
 * function then opens the three texts, and the fan function appends to them, relying on the tables
 * g and velgo_lv_daten that the start has already named. Fragments end in a comma or " and ", so
 * the texts are complete SQL only after ProductQueryBuilder::finish has cut the last separator.
 */
#include "selection/common/LvQuery.h"

#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/LineQuery.h"
#include "selection/common/ProductQueryBuilder.h"

namespace frimo {

// The position in the list is the device-data slot: 0 fan count, 1 air flow, 2 area. The other
// four slots add no condition, but addMinimumData looks at the sound slots before it tests for
// nullptr, so a sound limit still reports its sound mode.
const ProfiTables kLvTables{
    {"velgo_lv_daten.anz_vent >=", "g.VL>=", "velgo_lv_wt.a >= ", nullptr, nullptr, nullptr, nullptr},
    "velgo_lv_abm"};

namespace {

/// True when a choice that the accessory rules read as a whole number is one (or is empty).
bool wholeNumberOrEmpty(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return true;
    bool ok = false;
    // Only the success flag matters, so "12a", "3,5" and a number too large for int all count as
    // no whole number.
    t.toInt(&ok);
    return ok;
}

} // namespace

bool lvSearchInputs(const QStringList& codes, const Cls_UserDataFilter& f, bool profi, QVariantList& series,
                    LineQueryResult& result) {
    for (const QString& code : codes)
        series.append(code);
    // The test looks at the output list, so series that the caller had already put there count as
    // well.
    if (series.isEmpty()) {
        // Refused with the message of the picker.
        result.i_MsgId = I_MsgKeinButton;
        return false;
    }
    // An unreadable text would become 0 in a toInt() that ignores its flag, and 0 matches no
    // accessory rule. The choice would then drop out of the query without a word, so it is refused
    // here instead.
    if (profi && !(wholeNumberOrEmpty(f.Befestigung) && wholeNumberOrEmpty(f.Heizregister) &&
                   wholeNumberOrEmpty(f.ZubehoerKaeltetech) && wholeNumberOrEmpty(f.Regeler))) {
        result.i_MsgId = I_MsgZubehoerUngueltig;
        return false;
    }
    return true;
}

void startLvQuery(ProductQueryBuilder& q, int16_t WertDestID, const QueryText& extraColumns,
                  const QueryText& limits, const QVariantList& series) {
    q.s_Select.append(QStringLiteral("SELECT g.bez,g.bez_id,g.artnr,g.vl,g.leistung,g.lwa as g_Lwa, "))
        .append(QStringLiteral("g.betriebsart as betriebsarthlp,"))
        .append(extraColumns)
        .append(QStringLiteral("velgo_lv_daten.anz_vent, velgo_lv_wt.x,"))
        .append(QStringLiteral("velgo_lv_wt.pakete,velgo_lv_wt.rohrsystem,velgo_lv_wt.rr,"))
        .append(QStringLiteral("velgo_lv_wt.rl,velgo_lv_wt.li, velgo_lv_wt.a, velgo_lv_wt.la, "))
        .append(QStringLiteral(
            "abm.mass_h, abm.mass_b, abm.mass_t, velgo_lv_material.mat_rohr, bld.zeich_schema, "));
    // The dimension table is joined under the alias abm. addMaximumDimensions may add velgo_lv_abm
    // again under its full name, and the alias keeps the two entries apart.
    q.s_From.append(QStringLiteral("FROM velgo_lv_geraet g, velgo_lv_wt, velgo_lv_abm abm,  "))
        .append(QStringLiteral("velgo_lv_material, velgo_lv_bilder bld,"))
        .append(QStringLiteral("velgo_lv_daten, "));
    // The comparison is strict: with WertDestID 6, units of level 5 are found and units of level 6
    // are not.
    q.s_Where.append(QStringLiteral("WHERE g.versionsverwaltung<"))
        .appendValue(static_cast<int>(WertDestID))
        .append(QStringLiteral(" and abm.artnr=g.artnr_grund_abm and "))
        .append(limits);
    q.s_Where.append(QStringLiteral("bld.artnr=g.artnr_grund_abm and "));
    // appendInList adds nothing for an empty list, which would leave the query open to every
    // series. lvSearchInputs has to refuse that case beforehand.
    q.appendInList(QStringLiteral("bez_id"), series);
    q.s_Where.append(QStringLiteral("g.artnr=velgo_lv_wt.artnr and "))
        .append(QStringLiteral("g.artnr=velgo_lv_material.artnr and "))
        .append(QStringLiteral("g.artnr=velgo_lv_daten.artnr and "));
}

bool addLvFan(ProductQueryBuilder& q, int32_t fan, int16_t language, const QueryText& plainConditions,
              const QueryText& variantConditions) {
    if (fan == 1) {
        // The plain fan has one mode, so anz_dreh is the bound constant "1" under the same column
        // name that the variant branch reads from v1.
        q.s_Select.append(QStringLiteral("velgo_sprache.bez as betriebsart_text, v1.temp_min, v1.temp_max, "))
            .appendValue(QStringLiteral("1"))
            .append(QStringLiteral(" as anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, "));
        q.s_From.append(QStringLiteral("velgo_sprache, velgo_lk_bez, "))
            .append(QStringLiteral("velgo_lv_var_vent, velgo_lk_vent v1, "));
        // The mode text is found in steps: the word in g.betriebsart selects a row of
        // velgo_lk_bez, and that row's id together with the language selects the text in
        // velgo_sprache.
        q.s_Where.append(QStringLiteral("g.betriebsart=velgo_lk_bez.bez and "))
            .append(QStringLiteral("velgo_lk_bez.id=velgo_sprache.bezid and "))
            .append(QStringLiteral("velgo_sprache.langid="))
            .appendValue(static_cast<int>(language))
            .append(QStringLiteral(" and "))
            .append(QStringLiteral("g.artnr=velgo_lv_var_vent.artnr_grundgeraet and "))
            .append(QStringLiteral("velgo_lv_var_vent.artnr_vent=v1.artnr and "))
            .append(QStringLiteral("velgo_lv_var_vent.bez = "))
            .appendValue(fan)
            .append(QStringLiteral(" and "))
            .append(plainConditions);
        // No price row is joined and b_LetLagerEmpty keeps its value, since only a variant is
        // priced on top of the unit.
        return false;
    }
    // Both mode texts come from velgo_sprache: they get names of their own; the catalogue's own
    // words of the modes come along, the same in every language. The unit's sound
    // power per mode is the fan's plus 10 lg(number of fans).
    q.s_Select
        .append(QStringLiteral(
            "s1.bez as betriebsart_text1, s2.bez as betriebsart_text2, "
            "bez1.bez as betriebsart_wort1, bez2.bez as betriebsart_wort2, v1.temp_min, v1.temp_max, "
            "v1.anz_dreh, v1.TYPS_P_DREH1, v1.TYPS_P_DREH2, "))
        .append(QStringLiteral("v1.betr_dreh1 as BetriebsartHlpVar,"))
        .append(QStringLiteral("v1.typs_n_dreh1,"))
        .append(QStringLiteral("v1.lwa_dreh1+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa, "))
        .append(QStringLiteral("v1.fakt_qO_dreh1, "))
        .append(QStringLiteral("v1.fakt_vl_dreh1, "))
        .append(QStringLiteral("v1.typs_n_dreh2,"))
        .append(QStringLiteral("v1.lwa_dreh2+10* (log(velgo_lv_daten.anz_vent)/log(10)) as lwa2, "))
        .append(QStringLiteral("v1.fakt_qO_dreh2, "))
        .append(QStringLiteral("v1.fakt_vl_dreh2, "));
    q.s_From.append(QStringLiteral("velgo_lv_var_vent, velgo_lk_vent v1, "))
        .append(QStringLiteral("velgo_sprache s1, velgo_sprache s2, "))
        .append(QStringLiteral("velgo_lk_bez bez1, velgo_lk_bez bez2, "));
    // The parentheses around the two g.betriebsart tests are needed: "or" binds weaker than "and",
    // so without them units could pass by the second test without meeting the conditions before
    // it.
    q.s_Where.append(QStringLiteral("g.artnr=velgo_lv_var_vent.artnr_grundgeraet and "))
        .append(QStringLiteral("velgo_lv_var_vent.artnr_vent=v1.artnr and "))
        .append(QStringLiteral("velgo_lv_var_vent.bez = "))
        .appendValue(fan)
        .append(QStringLiteral(" and "))
        .append(QStringLiteral("v1.betr_dreh1=bez1.bez and "))
        .append(QStringLiteral("v1.betr_dreh2=bez2.bez and "))
        .append(QStringLiteral("(g.betriebsart="))
        .appendValue(QStringLiteral("Dreieck"))
        .append(QStringLiteral(" or g.betriebsart like "))
        .appendValue(QStringLiteral("%Pa"))
        .append(QStringLiteral(") and "))
        .append(QStringLiteral("bez1.id=s1.bezid and "))
        .append(QStringLiteral("bez2.id=s2.bezid and "))
        .append(QStringLiteral("s1.langid="))
        .appendValue(static_cast<int>(language))
        .append(QStringLiteral(" and "))
        .append(QStringLiteral("s2.langid="))
        .appendValue(static_cast<int>(language))
        .append(QStringLiteral(" and "))
        .append(variantConditions);
    // The alias is read before addPrice raises the counter, so the join and the price table carry
    // the same number, for example p1 for the first extra price.
    q.addPrice(q.nextPriceAlias() + QStringLiteral(".artnr=velgo_lv_var_vent.artnr_var and "));
    q.b_LetLagerEmpty = true;
    return true;
}

} // namespace frimo
