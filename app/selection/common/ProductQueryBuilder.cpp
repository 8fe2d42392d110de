/*
 * Turns the choices of the user filter into the SELECT, FROM and WHERE text of one product query,
 * with the prices collected in three texts of their own. Small helpers first bring the filter's
 * lists and numbers into one form, and fixed rule tables translate accessory numbers into column
 * names. The constructor opens the price part with row p0, and each priced clause takes the next
 * alias from a shared counter. Clauses can be added one after another because each leaves a
 * trailing separator. finish must come last and run once, as it merges the price part and cuts
 * those separators.
 */
#include "selection/common/ProductQueryBuilder.h"

#include "core/SearchRequest.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"
#include "core/model/NumberFormat.h"

#include <vector>

namespace frimo {

namespace {

// A number 0 is not empty here; limitValue sorts it out separately.
bool isEmptyValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString) return v.toString().trimmed().isEmpty();
    return false;
}

// Brings a filter value into list form. A lone text such as "JZ" becomes a list of one, and an
// empty lone value becomes an empty list. Empty elements inside a list are kept, because callers
// that read by slot number depend on their positions.
QVariantList asList(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QString& s : value.toStringList())
            out.append(s);
        return out;
    }
    if (value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString) return value.toList();
    if (isEmptyValue(value)) return {};
    return {value};
}

// The accessory rows of velgo_lk_zub, by the designation that chooses them.
const AccessoryRule kWandkonsole{".wandkonsole_bez=", 350, ".wandkonsole_anz", ".wandkonsole_artnr=", {}, -1};
const AccessoryRule kStandkonsole{".standkonsole_bez=",   360, ".standkonsole_anz",
                                  ".standkonsole_artnr=", {},  -1};
// Chosen by quantity instead of by designation: the row qualifies when it holds at least one
// heater, and the same column then multiplies the price.
const AccessoryRule kHeizregister{".heizregister_anz>=",  1,  ".heizregister_anz",
                                  ".heizregister_artnr=", {}, -1};
const AccessoryRule kHeizZusatz{".heiz_zusatz_anz>=", 1, ".heiz_zusatz_anz", ".heiz_zusatz_artnr=", {}, -1};
// Flag 2 tells the caller that the two correction columns were selected, which happens together in
// addAccessory.
const AccessoryRule kVusken{
    ".vusken_bez = ", 390, ".vusken_anz", ".vusken_artnr=", {"vusken_aend_leist", "vusken_aend_vl"}, 2};
// Reads its own condition, quantity and article columns but selects the same correction columns
// and sets the same flag as kVusken, so the result row looks alike for both.
const AccessoryRule kVuskenV462{".vuskenv462_bez = ",
                                kVuskenV462BezId,
                                ".vuskenv462_anz",
                                ".vuskenv462_artnr=",
                                {"vusken_aend_leist", "vusken_aend_vl"},
                                2};
const AccessoryRule kLah{".lah_bez=", 410, ".lah_anz", ".lah_artnr=", {"lah_aend_leist", "lah_aend_vl"}, 3};

// Pairs a rule with the filter number that chooses it. In the tables below this number equals the
// rule's conditionValue, and a new entry should keep the two equal.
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
// The ventaxil entry selects a correction column but has flag -1, so it is not reported among the
// flags.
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

// The air filter whose air-volume correction is read from luftfilter_aend_lv.
const AccessoryRule kLuftfilterLv{".luftfilter_bez=",
                                  540,
                                  ".luftfilter_anz",
                                  ".luftfilter_artnr=",
                                  {"luftfilter_aend_leist", "luftfilter_aend_lv as luftfilter_aend_vl"},
                                  4};

// The pointer refers to an entry of the table passed in. The tables used here are static, so it
// stays valid after the search; an unknown number gives nullptr.
const AccessoryRule* findRule(int32_t bezId, std::span<const KeyedRule> rules) {
    for (const KeyedRule& r : rules)
        if (r.bezId == bezId) return &r.rule;
    return nullptr;
}

// Text that is no number gives 0, which no rule table lists, so such an element is passed over.
int32_t toId(const QVariant& v) {
    return v.toString().trimmed().toInt();
}

/// The accessories chosen in the filter, in the order the query joins them.
std::vector<const AccessoryRule*> chosenAccessories(const Cls_UserDataFilter& f, int32_t fanChoice,
                                                    AirFilterVolume airFilter, AccessoryLine line) {
    const bool airCooler = line == AccessoryLine::AirCooler;
    std::vector<const AccessoryRule*> out;
    // One number holds the mounting, so at most one of the two consoles is added.
    const int32_t befestigung = f.Befestigung.trimmed().toInt();
    if (befestigung == 350) out.push_back(&kWandkonsole);
    if (befestigung == 360) out.push_back(&kStandkonsole);
    const QString heiz = f.Heizregister.trimmed();
    // 370 and 380 both ask for the heater alone, while 375 asks for the heater and its addition,
    // which means two priced accessories.
    if (heiz == QLatin1String("370") || heiz == QLatin1String("380")) out.push_back(&kHeizregister);
    if (heiz == QLatin1String("375")) {
        out.push_back(&kHeizregister);
        out.push_back(&kHeizZusatz);
    }
    for (const QVariant& v : nonEmptyElements(f.ZubehoerAbtauung)) {
        const int32_t id = toId(v);
        // For an air cooler with fan choice 100, both 390 and 400 lead to the V462 rule; with
        // another fan they lead to kVusken. For a dry cooler 390 always means kVusken, and 400
        // falls through to findRule, which does not know it, so nothing is added.
        if (id == 390 || (id == 400 && airCooler))
            out.push_back(fanChoice == kVentV462 && airCooler ? &kVuskenV462 : &kVusken);
        else if (id == 410)
            out.push_back(&kLah);
        else if (const AccessoryRule* r = findRule(id, kDefrostRules))
            out.push_back(r);
    }
    for (const QVariant& v : nonEmptyElements(f.ZubehoerVentilator))
        if (const AccessoryRule* r = findRule(toId(v), kFanRules)) out.push_back(r);
    // toList() gives an empty list for a lone value, so the next line wraps it to let a single
    // choice count too.
    QVariantList air = f.ZubehoerLuftseitig.toList();
    if (air.isEmpty() && f.ZubehoerLuftseitig.isValid()) air = {f.ZubehoerLuftseitig};
    // Empty slots are not removed first, so the limit counts positions in the list, not choices
    // made.
    for (int i = 0; i < air.size() && i < Cls_Definitions::I_NZbhLuft; ++i)
        if (const AccessoryRule* r = findRule(toId(air[i]), kAirRules))
            out.push_back(r->conditionValue == kLuftfilterLv.conditionValue &&
                                  airFilter == AirFilterVolume::LvAsVl
                              ? &kLuftfilterLv
                              : r);
    if (f.ZubehoerKaeltetech.trimmed() == QLatin1String("550")) out.push_back(&kIsoEndscheiben);
    return out;
}

// addPrice cuts exactly this ending from the price term and puts it back, so the term must end
// with it at all times.
const QString kSumEnd = QStringLiteral("as Summe, ");
// Must match the length of ProfiTables::minimum and of the limit marks in addMinimumData, which
// are all read with the same index.
constexpr int kDeviceDataSlots = 7;

} // namespace

// Slot 6 holds the throw, which the velgo_lv tables leave out. Slots 3 to 5 have no condition.
const ProfiTables kAirCoolerTables{{"velgo_lk_daten.anz_vent >=", "velgo_lk_daten.VL>=", "velgo_lk_wt.a >= ",
                                    nullptr, nullptr, nullptr, "velgo_lk_daten.Blas>="},
                                   "velgo_lk_abm"};

QStringList activeCodes(const QVariant& codes) {
    QStringList out;
    const QVariantList list = asList(codes);
    // The step of 2 visits the code positions only: a list "A", "", "", "", "C" gives A and C, the
    // empty middle code being a button that is not active.
    for (int i = 0; i < list.size(); i += 2)
        if (!isEmptyValue(list[i])) out.append(list[i].toString());
    return out;
}

QVariantList nonEmptyElements(const QVariant& list) {
    QVariantList out;
    for (const QVariant& v : asList(list))
        if (!isEmptyValue(v)) out.append(v);
    return out;
}

// Negative numbers pass as limits; only 0 and values that cannot be read mean "no limit".
std::optional<double> limitValue(const QVariant& value) {
    if (isEmptyValue(value)) return std::nullopt;
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        // Texts of the user filter are in the user's number format.
        const auto parsed = parseLocaleNumber(value.toString(), Separators::system());
        if (!parsed) return std::nullopt;
        number = *parsed;
    } else {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    // Zero stands for an unset field, so it must not become a condition such as "<=0", which would
    // exclude every unit with a positive size.
    if (number == 0) return std::nullopt;
    return number;
}

// The comparison is exact: "JZ" with a blank after it does not count.
bool usesOwnFanRow(int32_t fanChoice, const QVariant& verdamferartZyr) {
    return fanChoice == 1 && nonEmptyElements(verdamferartZyr).contains(QStringLiteral("JZ"));
}

void applyQueryFilterEffects(const std::optional<int16_t>& schallArtProfi, Cls_UserDataFilter& filter) {
    // Without a sound limit the filter keeps the sound mode it had, whereas the four texts below
    // are overwritten on each call.
    if (schallArtProfi) filter.setSchallArtProfi(*schallArtProfi);
    const QString notImplemented = QStringLiteral("nicht implementiert");
    filter.pVLMinMalFakt = notImplemented;
    filter.pVLMaxMalFakt = notImplemented;
    filter.pVLMinFakt = notImplemented;
    filter.pVLMaxFakt = notImplemented;
}

ProductQueryBuilder::ProductQueryBuilder(const QString& articleColumn) {
    // The sum starts with the unit's own price and already carries the ending that addPrice
    // expects.
    m_priceTerm = QStringLiteral("p0.brutto_euro ") + QStringLiteral(" ") + kSumEnd;
    m_priceFrom = QStringLiteral("velgo_preise p0, ");
    m_priceWhere = articleColumn + QStringLiteral("=p0.artnr and ");
}

// Extends the sum by one price row. The caller writes articleJoin with nextPriceAlias() before the
// call, and the counter rises only at the end, so both sides name the same row.
void ProductQueryBuilder::addPrice(const QString& articleJoin, const QString& quantityColumn) {
    const QString alias = nextPriceAlias();
    // The ending comes off so that the new summand stands before it: "p0.brutto_euro as Summe, "
    // becomes "p0.brutto_euro + p1.brutto_euro as Summe, ".
    m_priceTerm.chop(kSumEnd.size());
    if (quantityColumn.isEmpty())
        m_priceTerm +=
            QStringLiteral("+ ") + alias + QStringLiteral(".brutto_euro ") + QStringLiteral(" ") + kSumEnd;
    else
        m_priceTerm += QStringLiteral("+ ") + alias + QStringLiteral(".brutto_euro * ") + quantityColumn +
                       QStringLiteral(" ") + QStringLiteral("  ") + kSumEnd;
    m_priceFrom += QStringLiteral("velgo_preise ") + alias + QStringLiteral(", ");
    m_priceWhere += articleJoin;
    ++m_priceJoin;
}

// Uses the same counter as addPrice, so aliases stay unique across summed and separate rows.
void ProductQueryBuilder::addSeparatePriceRow(const QString& articleJoin) {
    m_priceFrom += QStringLiteral("velgo_preise ") + nextPriceAlias() + QStringLiteral(", ");
    m_priceWhere += articleJoin;
    ++m_priceJoin;
}

bool ProductQueryBuilder::appendInList(const QString& column, const QVariantList& values) {
    // Callers that need the restriction have to check the result, since the query would otherwise
    // run without it.
    if (values.isEmpty()) return false;
    s_Where.append(column + QStringLiteral(" IN (")).appendValueList(values).append(QStringLiteral(") and "));
    return true;
}

void ProductQueryBuilder::addFanVariant(int32_t fanChoice, bool ownFanRow) {
    // The sound power of several equal fans adds 10 lg(n): two fans of 70 dB give about 73 dB.
    // Dividing by log(10) makes the result independent of the base the database uses for log. The
    // tables g and velgo_lk_daten must already be in FROM, because this method does not add them.
    s_Select.append(QStringLiteral("v1.anz_dreh, velgo_lk_daten.anz_vent, "))
        .append(QStringLiteral("v1.typs_n_dreh1,"))
        .append(QStringLiteral("v1.lwa_dreh1+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa, "))
        .append(QStringLiteral("v1.fakt_qO_dreh1, "))
        .append(QStringLiteral("v1.fakt_vl_dreh1, v1.fakt_blas_dreh1, "))
        .append(QStringLiteral("v1.typs_n_dreh2,"))
        .append(QStringLiteral("v1.lwa_dreh2+10* (log(velgo_lk_daten.anz_vent)/log(10)) as lwa2, "))
        .append(QStringLiteral("v1.fakt_qO_dreh2, "))
        .append(QStringLiteral("v1.fakt_vl_dreh2, v1.fakt_blas_dreh2, "));
    s_From.append(QStringLiteral("velgo_lk_var_vent, velgo_lk_vent v1, "));
    s_Where.append(QStringLiteral("g.artnr=velgo_lk_var_vent.artnr_grundgeraet and "));
    // With its own fan row the unit names its fan in velgo_lk_daten; otherwise the variant row
    // names it. The variant table is joined in both cases.
    s_Where.append(ownFanRow ? QStringLiteral("velgo_lk_daten.artnr_vent=v1.artnr and ")
                             : QStringLiteral("velgo_lk_var_vent.artnr_vent=v1.artnr and "));
    s_Where.append(QStringLiteral("velgo_lk_var_vent.bez = "))
        .appendValue(fanChoice)
        .append(QStringLiteral(" and "));
    // The standard fan brings no extra price, so it joins no price row and leaves b_LetLagerEmpty
    // alone.
    if (fanChoice == 1) return;
    addPrice(nextPriceAlias() + QStringLiteral(".artnr=velgo_lk_var_vent.artnr_var and "));
    b_LetLagerEmpty = true;
}

void ProductQueryBuilder::addPricedVariant(const QString& table, const QString& selectColumn, int32_t bezId,
                                           bool programmedOnly) {
    if (!selectColumn.isEmpty())
        s_Select.append(table + QStringLiteral(".") + selectColumn + QStringLiteral(", "));
    s_From.append(table + QStringLiteral(", "));
    // This is an inner join, so units that do not offer the variant drop out of the result.
    s_Where
        .append(QStringLiteral("g.Artnr =") + QStringLiteral(" ") + table +
                QStringLiteral(".artnr_grundgeraet and") + QStringLiteral(" ") + table +
                QStringLiteral(".bez = "))
        .appendValue(bezId)
        .append(QStringLiteral(" and "));
    if (programmedOnly)
        s_Where.append(QStringLiteral(" ") + table + QStringLiteral(".Progr = "))
            .appendValue(1)
            .append(QStringLiteral(" and "));
    // The variant is an article of its own (artnr_var), and its price is added to that of the
    // unit.
    addPrice(nextPriceAlias() + QStringLiteral(".artnr=") + table + QStringLiteral(".artnr_var and "));
    b_LetLagerEmpty = true;
}

// An empty column name makes addPricedVariant leave SELECT unchanged, which is how the programmed
// case selects no variant column.
void ProductQueryBuilder::addHotGasVariant(int32_t bezId, bool programmedOnly) {
    addPricedVariant(QStringLiteral("velgo_lk_var_heissgas"),
                     programmedOnly ? QString() : QStringLiteral("artnr_var"), bezId, programmedOnly);
}

void ProductQueryBuilder::addCorrosionVariant(int32_t bezId) {
    addPricedVariant(QStringLiteral("velgo_lk_var_korrosion"), QStringLiteral("leistungs_aend"), bezId);
}

// Follows a chain of two steps: the unit leads to its circuit variant, and the article of that
// variant leads to the corrosion row. variantTable is not added to FROM here, so it must have been
// joined before, for example by addHotGasVariant. Both variants then count in the sum.
void ProductQueryBuilder::addCorrosionOfVariant(const QString& variantTable, int32_t bezId) {
    const QString table = QStringLiteral("velgo_lk_var_korrosion");
    s_Select.append(table + QStringLiteral(".leistungs_aend, "));
    s_From.append(table + QStringLiteral(", "));
    s_Where
        .append(QStringLiteral("g.Artnr =") + QStringLiteral(" ") + variantTable +
                QStringLiteral(".artnr_grundgeraet and") + QStringLiteral(" ") + variantTable +
                QStringLiteral(".artnr_var=") + table + QStringLiteral(".artnr_grundgeraet and ") +
                QStringLiteral(" ") + table + QStringLiteral(".bez = "))
        .appendValue(bezId)
        .append(QStringLiteral(" and "));
    addPrice(nextPriceAlias() + QStringLiteral(".artnr=") + table + QStringLiteral(".artnr_var and "));
    b_LetLagerEmpty = true;
}

// Housing and price aliases run on separate counters. If a fan variant has already taken p1, two
// housings become g1 with p2 and g2 with p3. Each adds an inner join, so a unit must offer all
// chosen housings.
void ProductQueryBuilder::addHousingVariants(const QVariant& housings) {
    for (const QVariant& element : nonEmptyElements(housings)) {
        const QString g = QStringLiteral("g") + QString::number(m_housing);
        s_From.append(QStringLiteral("velgo_lk_var_gehaeuse ") + g + QStringLiteral(", "));
        s_Where.append(QStringLiteral("g.artnr = ") + g + QStringLiteral(".artnr_grundgeraet and "))
            .append(g + QStringLiteral(".bez="))
            .appendValue(element.toInt())
            .append(QStringLiteral(" and "));
        addPrice(g + QStringLiteral(".artnr_var=") + nextPriceAlias() + QStringLiteral(".artnr and "));
        ++m_housing;
        b_LetLagerEmpty = true;
    }
}

std::optional<int16_t> ProductQueryBuilder::addMinimumData(const QVariant& geraeteDaten,
                                                           const ProfiTables& tables) {
    const char* const* kConditions = tables.minimum;
    std::optional<int16_t> soundMode;
    const QVariantList list = asList(geraeteDaten);
    // A shorter list is fine, since missing slots set no limit; elements past the seventh are
    // ignored.
    for (int i = 0; i < list.size() && i < kDeviceDataSlots; ++i) {
        const std::optional<double> value = limitValue(list[i]);
        if (!value) continue;
        // Sound limits are not SQL conditions here but set the mode that the caller receives. If
        // both are given, the one in the later slot wins.
        if (i == Cls_Definitions::I_GerLwa) soundMode = Cls_Definitions::i_Lwa;
        if (i == Cls_Definitions::I_GerLpa) soundMode = Cls_Definitions::i_Lpa;
        // Must come after the sound checks, because those slots may have no condition and still
        // have to report their mode.
        if (kConditions[i] == nullptr) continue;
        // Marked, so that a search that finds nothing can tell which limit removed the units.
        static const QueryLimit kLimits[kDeviceDataSlots] = {
            QueryLimit::FanCount, QueryLimit::AirFlow, QueryLimit::Area, {}, {}, {}, QueryLimit::Throw};
        // The column text already ends in its comparison, so only the bound value and the
        // separator follow. A table that fills slots 3 to 5 also needs its own marks above, where
        // these are left at the default.
        QueryText part(QString::fromLatin1(kConditions[i]));
        part.appendValue(*value).append(QStringLiteral(" and "));
        s_Where.appendMarked(int(kLimits[i]), part);
    }
    return soundMode;
}

// The dimension table is joined only when at least one limit is set, so an empty filter leaves the
// query as it was.
void ProductQueryBuilder::addMaximumDimensions(const QVariant& gehaeuseAbm, const ProfiTables& tables) {
    static const char* const kConditions[3] = {".mass_b<=", ".mass_h<=", ".mass_t<="};
    const QString table = QString::fromLatin1(tables.dimensionTable);
    bool joined = false;
    const QVariantList list = asList(gehaeuseAbm);
    for (int i = 0; i < list.size() && i < 3; ++i) {
        const std::optional<double> value = limitValue(list[i]);
        if (!value) continue;
        // The join goes in once, before the first limit, and outside the marked parts because it
        // belongs to all three limits. The matching FROM entry follows after the loop.
        if (!joined)
            s_Where.append(QStringLiteral("g.artnr_grund_abm=") + table + QStringLiteral(".artnr and "));
        joined = true;
        static const QueryLimit kLimits[3] = {QueryLimit::Width, QueryLimit::Height, QueryLimit::Depth};
        // The index chooses the column: with kAirCoolerTables a list of 0, 1200, 0 gives only
        // "velgo_lk_abm.mass_h<=" with the value 1200.
        QueryText part(table + QString::fromLatin1(kConditions[i]));
        part.appendValue(*value).append(QStringLiteral(" and "));
        s_Where.appendMarked(int(kLimits[i]), part);
    }
    if (joined) s_From.append(table + QStringLiteral(", "));
}

int ProductQueryBuilder::addAccessory(const AccessoryRule& rule, AccessoryLine line) {
    // The table number does not change between accessories, so all conditions apply to the same
    // row z1. A unit is found only if that one row meets every chosen accessory.
    const QString z = QStringLiteral("z") + QString::number(m_accessoryTable);
    s_Where.append(z + QString::fromLatin1(rule.condition))
        .appendValue(rule.conditionValue)
        .append(QStringLiteral(" and "));
    // The price is multiplied by the quantity in the accessory row: 3 pieces at 40 add 120 to the
    // sum.
    addPrice(z + QString::fromLatin1(rule.articleColumn) + nextPriceAlias() + QStringLiteral(".artnr and "),
             z + QString::fromLatin1(rule.quantityColumn));
    // A dry cooler takes only columns ending in "_aend_leist", so air-volume and throw corrections
    // are left out, including the renamed luftfilter_aend_lv.
    for (const char* column : rule.extraSelect)
        if (column != nullptr && (line == AccessoryLine::AirCooler ||
                                  QLatin1String(column).endsWith(QLatin1String("_aend_leist"))))
            s_Select.append(z + QStringLiteral(".") + QString::fromLatin1(column) + QStringLiteral(", "));
    m_accessoryAdded = true;
    return rule.flag;
}

void ProductQueryBuilder::closeAccessories() {
    // Without an accessory the table stays out, as its join would drop units that have no
    // accessory row.
    if (!m_accessoryAdded) return;
    const QString n = QString::number(m_accessoryTable);
    s_From.append(QStringLiteral("velgo_lk_zub z") + n + QStringLiteral(", "));
    s_Where.append(QStringLiteral("g.ARTNR_GRUND_ABM=z") + n + QStringLiteral(".artnr and "));
}

QList<int> ProductQueryBuilder::addAccessories(const Cls_UserDataFilter& filter, int32_t fanChoice,
                                               AirFilterVolume airFilter, AccessoryLine line) {
    QList<int> flags;
    // The order of this list decides which price alias each accessory gets.
    for (const AccessoryRule* rule : chosenAccessories(filter, fanChoice, airFilter, line)) {
        const int flag = addAccessory(*rule, line);
        // Rules without a correction carry -1 and are left out of the result.
        if (flag > 0) flags.append(flag);
    }
    // Adds the shared table once, after the loop; adding it per accessory would repeat the alias
    // z1 in FROM.
    closeAccessories();
    return flags;
}

// The order of the calls fixes the aliases: housings take their price numbers before the
// accessories. Only the housings can set b_LetLagerEmpty here.
ProfiClauses ProductQueryBuilder::addProfiClauses(const Cls_UserDataFilter& filter, int32_t fanChoice,
                                                  AirFilterVolume airFilter) {
    ProfiClauses out;
    addHousingVariants(filter.Gehaeuse);
    out.SchallArtProfi = addMinimumData(filter.GeraeteDaten);
    addMaximumDimensions(filter.GehaeuseAbm);
    out.flags = addAccessories(filter, fanChoice, airFilter);
    return out;
}

// Joins the price part to the three texts and makes them complete SQL. Clauses added afterwards
// would follow a text whose separator is gone.
void ProductQueryBuilder::finish(const QString& designationPreset, const QString& operatingModePreset,
                                 const QueryText& conditions) {
    s_Select.append(m_priceTerm)
        .append(QStringLiteral(" p0.Proko_LG1, p0.Proko_LG2, "))
        .append(QStringLiteral(" p0.Proko_LG3, p0.Proko_LG5, p0.Proko_LAGER, "));
    // Cuts the final ", " of the column list; the two characters must match the ending appended
    // just above.
    s_Select.chop(2);
    s_From.append(m_priceFrom);
    s_From.chop(2);
    // The preset designation of a type preselection: a value like any other.
    if (!designationPreset.isEmpty())
        s_Where.append(QStringLiteral("g.bez="))
            .appendValue(designationPreset)
            .append(QStringLiteral(" and "));
    if (!operatingModePreset.isEmpty())
        s_Where.append(QStringLiteral("g.betriebsart="))
            .appendValue(operatingModePreset)
            .append(QStringLiteral(" and "));
    // The caller's conditions must end in " and ", since the price joins follow directly.
    s_Where.append(conditions);
    // The price joins are never empty, because the constructor puts the p0 join there. The text
    // therefore ends in " and " even without any other condition, and the cut of five characters
    // below depends on it.
    s_Where.append(m_priceWhere);
    s_Where.chop(5);
}

} // namespace frimo
