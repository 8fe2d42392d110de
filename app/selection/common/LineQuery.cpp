#include "selection/common/LineQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

bool LineQueryInput::profiClauses() const {
    return mode == Mode::Marker || i_AuswahlId == Cls_Definitions::I_PAuswahl;
}

namespace frimo {

QStringList mappedSeriesCodes(const Cls_UserDataFilter& filter, std::span<const SeriesMapping> mapping,
                              bool withZyr) {
    QStringList list;
    for (const QString& code : activeCodes(filter.VerdamferartPerlane)) {
        const SeriesMapping* found = nullptr;
        for (const SeriesMapping& m : mapping)
            if (m.prefix ? code.startsWith(QLatin1String(m.code)) : code == QLatin1String(m.code)) {
                found = &m;
                break;
            }
        if (found == nullptr) {
            list.append(code);
            continue;
        }
        for (const char* series : found->series)
            if (series != nullptr) list.append(QString::fromLatin1(series));
    }
    if (withZyr) list += activeCodes(filter.VerdamferartZyr);
    return list;
}

bool seriesAndFins(const QStringList& seriesCodes, const Cls_UserDataFilter& filter, QVariantList& series,
                   QVariantList& fins, LineQueryResult& result) {
    for (const QString& code : seriesCodes)
        series.append(code);
    for (const QString& code : activeCodes(filter.Lamellenart))
        fins.append(code);
    if (!series.isEmpty() && !fins.isEmpty()) return true;
    // The search is refused with the message of the pickers.
    result.i_MsgId = I_MsgKeinButton;
    return false;
}

void startCircuitQuery(ProductQueryBuilder& q, const CircuitQueryBase& base, int16_t WertDestID,
                       const QVariantList& series) {
    const QString variant = QString::fromLatin1(base.variantTable);
    // The variant's price is a column of its own, outside the price sum.
    q.addSeparatePriceRow(variant + QStringLiteral(".artnr_var=p1.artnr and "));
    q.s_Select
        .append(QStringLiteral("SELECT g.bez,g.bez_id,g.la_id,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,"))
        .append(
            QStringLiteral("velgo_lk_wt.pakete,velgo_lk_wt.rohrsystem,velgo_lk_wt.la_tat,velgo_lk_wt.rr,"))
        .append(QStringLiteral("velgo_lk_wt.rl,velgo_lk_wt.li, "))
        .append(QString::fromLatin1(base.dimensions))
        .append(QString::fromLatin1(base.variantArticle) + QStringLiteral(", p1.brutto_euro, "))
        .append(
            QStringLiteral("p1.Proko_LG1 as Var_Proko_LG1, p1.Proko_LG2 as Var_Proko_LG2, p1.Proko_LG3 as "
                           "Var_Proko_LG3, p1.Proko_LG5 as Var_Proko_LG5,"))
        .append(QString::fromLatin1(base.circuitColumns));
    q.s_From.append(QStringLiteral("FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, "))
        .append(QStringLiteral("velgo_lk_abm abm, velgo_lk_bilder bld, ") + variant + QStringLiteral(", "))
        .append(QStringLiteral("velgo_lk_material, "));
    q.s_Where.append(QStringLiteral("WHERE g.versionsverwaltung<"))
        .appendValue(static_cast<int>(WertDestID))
        .append(QStringLiteral(" and abm.artnr=g.artnr_grund_abm and "))
        .append(QStringLiteral("bld.artnr=g.artnr_grund_abm and "));
    q.appendInList(QStringLiteral("bez_id"), series);
    q.s_Where.append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_daten.artnr and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_wt.artnr and "))
        .append(QStringLiteral("g.artnr=") + variant + QStringLiteral(".artnr_grundgeraet and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_material.artnr and "));
}

void finishLineQuery(ProductQueryBuilder& q, const LineQueryInput& input, int16_t deviceType,
                     LineQueryResult& result, const QueryText& conditions, bool ordered) {
    // The operating mode of the preset is empty for the air coolers.
    q.finish(input.filter->s_TypBezVorgabe.trimmed(), input.filter->s_BetriebsArtVorgabe.trimmed(),
             conditions);
    switch (input.mode) {
    case LineQueryInput::Mode::Search:
        if (ordered) q.s_Where.append(QStringLiteral(" ORDER BY g.bez"));
        break;
    case LineQueryInput::Mode::OneUnit:
        q.s_Where.append(QStringLiteral(" and g.bez=")).appendValue(input.designation);
        break;
    case LineQueryInput::Mode::Marker:
        break;
    }

    SearchRequest& r = result.request;
    r.deviceType = deviceType;
    r.s_Select = q.s_Select;
    r.s_From = q.s_From;
    r.s_Where = q.s_Where;
    if (input.PreisFaktorAll) r.v_Where_muss = *input.PreisFaktorAll;
    r.Calc_Id = input.i_ModeCalcStandard;
    // The fan's speed factors are always in the select list.
    r.va_QKorr = true;
}

} // namespace frimo
