/*
 * Turns the active picker codes and the other choices of one user filter into the product query
 * over the velgo_lk tables. seriesCodes first maps the series codes; GetSelect then adds tables,
 * conditions and variants step by step through one ProductQueryBuilder and copies the finished
 * texts into the request. An empty series or fin list ends the work early with a message id.
 * applyFilterEffects is a separate step, so building a query leaves the filter unchanged.
 */
#include "selection/lkr/LkdQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

#include <array>

using frimo::ProductQueryBuilder;

namespace {

/// Codes the pickers deliver and what the query asks for; `r744` marks the mappings that
/// replace the whole list when the refrigerant is R744.
struct SeriesMap {
    const char* code;
    // Up to two codes replace the picked one, and nullptr marks a free place: JX asks for both JX
    // and JXF, while WJ asks for WJIF alone.
    const char* other[2];
    const char* r744;
};

const SeriesMap kPerlane[] = {
    {"QX", {"QX", nullptr}, "QXCO"},    {"JQ", {"JQ", nullptr}, "JQCO"}, {"QXI", {"QXIF", nullptr}, nullptr},
    {"WJ", {"WJIF", nullptr}, nullptr}, {"JX", {"JX", "JXF"}, nullptr},
};
const SeriesMap kZyr[] = {
    {"QZ", {"QZ", nullptr}, "QZCO"},
    {"JYnu", {"JYnu", nullptr}, "JYC2"},
};
/// The R744 codes in the order the list takes them.
const char* const kR744Order[] = {"QXCO", "JQCO", "QZCO", "JYC2"};
constexpr int16_t kR744 = 744;

const SeriesMap* findMap(const QString& code, std::span<const SeriesMap> table) {
    for (const SeriesMap& m : table)
        if (code == QLatin1String(m.code)) return &m;
    return nullptr;
}

} // namespace

// For R744 with QX and WJ active, the walk collects QXCO in r744 and QXCO, WJIF in list; because
// r744 is not empty, the result is QXCO alone.
QStringList LkdQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    QStringList list;
    QStringList r744;
    auto walk = [&](const QVariant& codes, std::span<const SeriesMap> table) {
        for (const QString& code : frimo::activeCodes(codes)) {
            const SeriesMap* m = findMap(code, table);
            if (m == nullptr) {
                // A code without a mapping goes into the query as it was picked.
                list.append(code);
                continue;
            }
            if (filter.Kaeltemittel == kR744 && m->r744 != nullptr) {
                r744.append(QString::fromLatin1(m->r744));
                list.append(QString::fromLatin1(m->r744));
                continue;
            }
            for (const char* c : m->other)
                if (c != nullptr) list.append(QString::fromLatin1(c));
        }
    };
    walk(filter.VerdamferartPerlane, kPerlane);
    walk(filter.VerdamferartZyr, kZyr);
    if (r744.isEmpty()) return list;
    QStringList ordered;
    // Walking the fixed order instead of the collected codes gives the same list whatever the
    // order of picking, and takes each code once.
    for (const char* c : kR744Order)
        if (r744.contains(QLatin1String(c))) ordered.append(QString::fromLatin1(c));
    return ordered;
}

LkdQueryResult LkdQuery::GetSelect(const LkdQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    LkdQueryResult result;
    // Parts mode forces the advanced clauses whatever selection mode the window is in.
    const bool profi = input.partsMode || input.i_AuswahlId == Cls_Definitions::I_PAuswahl;

    QVariantList series;
    for (const QString& code : seriesCodes(f))
        series.append(code);
    QVariantList fins;
    for (const QString& code : frimo::activeCodes(f.Lamellenart))
        fins.append(code);
    // Both lists feed an IN condition, so neither may be empty. The request stays unfilled here
    // and callers must test ok() first.
    if (series.isEmpty() || fins.isEmpty()) {
        result.i_MsgId = I_MsgKeinButton;
        return result;
    }

    ProductQueryBuilder q;
    const Cls_Definitions defs;
    q.s_Select
        .append(QStringLiteral(
            "SELECT g.bez,g.bez_id, g.la_id ,g.lager,g.artnr,velgo_lk_wt.a,velgo_lk_daten.vl,"))
        .append(
            QStringLiteral("velgo_lk_daten.blas, abm.mass_h, abm.mass_b, abm.mass_t, bld.zeich_schema, "));
    q.s_From.append(QStringLiteral("FROM velgo_lk_geraet g, velgo_lk_wt, velgo_lk_daten, "))
        .append(QStringLiteral("velgo_lk_abm abm, velgo_lk_bilder bld, "));
    // The comparison is strict: with a WertDestID of 11 a row with 10 matches and one with 11 does
    // not. The text pieces end in a comma or "and" because another piece follows.
    q.s_Where.append(QStringLiteral("WHERE g.versionsverwaltung<"))
        .appendValue(static_cast<int>(input.WertDestID))
        .append(QStringLiteral(" and abm.artnr=g.artnr_grund_abm and "))
        .append(QStringLiteral("bld.artnr=g.artnr_grund_abm and "));
    q.appendInList(QStringLiteral("bez_id"), series);
    q.s_Where.append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_daten.artnr and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_wt.artnr and "));

    // Capacity tables.
    q.s_Select.append(defs.S_DllAttributTD).append(defs.S_DllAttributDT1);
    q.s_From.append(QStringLiteral("velgo_lk_td, velgo_lk_dt1, "));
    q.s_Where.append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_td.artnr and "))
        .append(QStringLiteral("g.artnr_grund_leistung=velgo_lk_dt1.artnr and "));

    q.appendInList(QStringLiteral("g.la_id"), fins);

    // Defrost: electric defrost is a unit of its own; a hot-gas variant is priced.
    static constexpr int16_t kElectric = 590;
    static constexpr int16_t kNoDefrost = 2;
    q.s_Where.append(QStringLiteral("UCASE(g.el_abt)="))
        .appendValue(f.Abtauung == kElectric ? QStringLiteral("JA") : QStringLiteral("NEIN"))
        .append(QStringLiteral(" and "));
    // Three cases arise: 590 asks for el_abt JA without a variant, 2 for NEIN without a variant,
    // and any other value for NEIN plus the hot-gas variant.
    if (f.Abtauung != kElectric && f.Abtauung != kNoDefrost) q.addHotGasVariant(f.Abtauung);

    const int32_t fanChoice = f.Ventilator.trimmed().toInt();
    q.addFanVariant(fanChoice, frimo::usesOwnFanRow(fanChoice, f.VerdamferartZyr));
    const bool corrosion = f.Korrosion != 1;
    if (corrosion) q.addCorrosionVariant(f.Korrosion);

    // The position in this list is the meaning of a flag, so the order must stay. Corrosion holds
    // position 1, and the profi clauses report the positions they need set, which must be below
    // five.
    QList<bool> flags = {true, corrosion, false, false, false};
    if (profi) {
        const frimo::ProfiClauses clauses = q.addProfiClauses(f, fanChoice, frimo::AirFilterVolume::Vl);
        result.SchallArtProfi = clauses.SchallArtProfi;
        for (int flag : clauses.flags)
            flags[flag] = true;
    }
    q.finish(f.s_TypBezVorgabe.trimmed());

    SearchRequest& r = result.request;
    r.deviceType = Cls_Definitions::I_LKR;
    r.s_Select = q.s_Select;
    r.s_From = q.s_From;
    r.s_Where = q.s_Where;
    if (input.PreisFaktorAll) r.v_Where_muss = *input.PreisFaktorAll;
    r.Calc_Id = input.i_BerechArt;
    QVariantList korr;
    for (bool b : flags)
        korr.append(b);
    r.va_QKorr = korr;
    r.b_LetLagerEmpty = q.b_LetLagerEmpty;
    return result;
}

void LkdQuery::applyFilterEffects(const LkdQueryResult& result, Cls_UserDataFilter& filter) {
    frimo::applyQueryFilterEffects(result.SchallArtProfi, filter);
}
