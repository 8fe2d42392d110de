#include "selection/lkr/LkdQuery.h"

#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "selection/common/ProductQueryBuilder.h"

#include <array>

using frimo::AccessoryRule;
using frimo::ProductQueryBuilder;

namespace {

/// Codes the pickers deliver and what the query asks for; `r744` marks the mappings that
/// replace the whole list when the refrigerant is R744.
struct SeriesMap {
    const char* code;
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

// The accessory rows of velgo_lk_zub, by the designation that chooses them.
const AccessoryRule kWandkonsole{".wandkonsole_bez=", 350, ".wandkonsole_anz", ".wandkonsole_artnr=", {}, -1};
const AccessoryRule kStandkonsole{".standkonsole_bez=",   360, ".standkonsole_anz",
                                  ".standkonsole_artnr=", {},  -1};
const AccessoryRule kHeizregister{".heizregister_anz>=",  1,  ".heizregister_anz",
                                  ".heizregister_artnr=", {}, -1};
const AccessoryRule kHeizZusatz{".heiz_zusatz_anz>=", 1, ".heiz_zusatz_anz", ".heiz_zusatz_artnr=", {}, -1};
const AccessoryRule kVusken{
    ".vusken_bez = ", 390, ".vusken_anz", ".vusken_artnr=", {"vusken_aend_leist", "vusken_aend_vl"}, 2};
const AccessoryRule kVuskenV462{".vuskenv462_bez = ",
                                LkdQuery::I_VuskenV462BezId,
                                ".vuskenv462_anz",
                                ".vuskenv462_artnr=",
                                {"vusken_aend_leist", "vusken_aend_vl"},
                                2};
const AccessoryRule kLah{".lah_bez=", 410, ".lah_anz", ".lah_artnr=", {"lah_aend_leist", "lah_aend_vl"}, 3};

struct KeyedRule {
    int32_t bezId;
    AccessoryRule rule;
};
const KeyedRule kDefrostRules[] = {
    {420, {".jv_bez=", 420, ".jv_anz", ".jv_artnr=", {}, -1}},
    {430, {".vrb_bez=", 430, ".vrb_anz", ".vrb_artnr=", {}, -1}},
};
const KeyedRule kFanRules[] = {
    {460, {".rep_bez=", 460, ".rep_anz", ".rep_artnr=", {}, -1}},
    {490, {".klemm_bez=", 490, ".klemm_anz", ".klemm_artnr=", {}, -1}},
    {500, {".stufenschalt_bez=", 500, ".stufenschalt_anz", ".stufenschalt_artnr=", {}, -1}},
};
const KeyedRule kAirRules[] = {
    {520, {".tsa_bez=", 520, ".tsa_anz", ".tsa_artnr=", {}, -1}},
    {530, {".ventaxil_bez=", 530, ".ventaxil_anz", ".ventaxil_artnr=", {"VenTaxil_Aend_Wurf", nullptr}, -1}},
    {540,
     {".luftfilter_bez=",
      540,
      ".luftfilter_anz",
      ".luftfilter_artnr=",
      {"luftfilter_aend_leist", "luftfilter_aend_vl"},
      4}},
};
const AccessoryRule kIsoEndscheiben{".isoendscheib_bez=",   550, ".isoendscheib_anz",
                                    ".isoendscheib_artnr=", {},  -1};

const AccessoryRule* findRule(int32_t bezId, std::span<const KeyedRule> rules) {
    for (const KeyedRule& r : rules)
        if (r.bezId == bezId) return &r.rule;
    return nullptr;
}

int32_t toId(const QVariant& v) {
    return v.toString().trimmed().toInt();
}

/// The accessories chosen in the filter, in the order the query joins them.
std::vector<const AccessoryRule*> chosenAccessories(const Cls_UserDataFilter& f, int32_t fanChoice) {
    std::vector<const AccessoryRule*> out;
    const int32_t befestigung = f.Befestigung.trimmed().toInt();
    if (befestigung == 350) out.push_back(&kWandkonsole);
    if (befestigung == 360) out.push_back(&kStandkonsole);
    const QString heiz = f.Heizregister.trimmed();
    if (heiz == QLatin1String("370") || heiz == QLatin1String("380")) out.push_back(&kHeizregister);
    if (heiz == QLatin1String("375")) {
        out.push_back(&kHeizregister);
        out.push_back(&kHeizZusatz);
    }
    for (const QVariant& v : frimo::nonEmptyElements(f.ZubehoerAbtauung)) {
        const int32_t id = toId(v);
        if (id == 390 || id == 400)
            out.push_back(fanChoice == LkdQuery::I_VentV462 ? &kVuskenV462 : &kVusken);
        else if (id == 410)
            out.push_back(&kLah);
        else if (const AccessoryRule* r = findRule(id, kDefrostRules))
            out.push_back(r);
    }
    for (const QVariant& v : frimo::nonEmptyElements(f.ZubehoerVentilator))
        if (const AccessoryRule* r = findRule(toId(v), kFanRules)) out.push_back(r);
    QVariantList air = f.ZubehoerLuftseitig.toList();
    if (air.isEmpty() && f.ZubehoerLuftseitig.isValid()) air = {f.ZubehoerLuftseitig};
    for (int i = 0; i < air.size() && i < Cls_Definitions::I_NZbhLuft; ++i)
        if (const AccessoryRule* r = findRule(toId(air[i]), kAirRules)) out.push_back(r);
    if (f.ZubehoerKaeltetech.trimmed() == QLatin1String("550")) out.push_back(&kIsoEndscheiben);
    return out;
}

} // namespace

QStringList LkdQuery::seriesCodes(const Cls_UserDataFilter& filter) {
    QStringList list;
    QStringList r744;
    auto walk = [&](const QVariant& codes, std::span<const SeriesMap> table) {
        for (const QString& code : frimo::activeCodes(codes)) {
            const SeriesMap* m = findMap(code, table);
            if (m == nullptr) {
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
    for (const char* c : kR744Order)
        if (r744.contains(QLatin1String(c))) ordered.append(QString::fromLatin1(c));
    return ordered;
}

LkdQueryResult LkdQuery::GetSelect(const LkdQueryInput& input) {
    const Cls_UserDataFilter& f = *input.filter;
    LkdQueryResult result;
    const bool profi = input.partsMode || input.i_AuswahlId == Cls_Definitions::I_PAuswahl;

    QVariantList series;
    for (const QString& code : seriesCodes(f))
        series.append(code);
    QVariantList fins;
    for (const QString& code : frimo::activeCodes(f.Lamellenart))
        fins.append(code);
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
    if (f.Abtauung != kElectric && f.Abtauung != kNoDefrost) q.addHotGasVariant(f.Abtauung);

    const int32_t fanChoice = f.Ventilator.trimmed().toInt();
    const bool ownFan =
        fanChoice == 1 && frimo::nonEmptyElements(f.VerdamferartZyr).contains(QStringLiteral("JZ"));
    q.addFanVariant(fanChoice, ownFan);
    const bool corrosion = f.Korrosion != 1;
    if (corrosion) q.addCorrosionVariant(f.Korrosion);

    QList<bool> flags = {true, corrosion, false, false, false};
    if (profi) {
        q.addHousingVariants(f.Gehaeuse);
        result.SchallArtProfi = q.addMinimumData(f.GeraeteDaten);
        q.addMaximumDimensions(f.GehaeuseAbm);
        for (const AccessoryRule* rule : chosenAccessories(f, fanChoice)) {
            const int flag = q.addAccessory(*rule);
            if (flag > 0) flags[flag] = true;
        }
        q.closeAccessories();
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
    if (result.SchallArtProfi) filter.setSchallArtProfi(*result.SchallArtProfi);
    const QString notImplemented = QStringLiteral("nicht implementiert");
    filter.pVLMinMalFakt = notImplemented;
    filter.pVLMaxMalFakt = notImplemented;
    filter.pVLMinFakt = notImplemented;
    filter.pVLMaxFakt = notImplemented;
}
