/*
 * Runs the condenser product query and turns the records into grid items, and reads the
 * refrigerant list for the condenser panel. getStandadData takes the price factor and the fan
 * variant flag from the request and hands fillProductSet a row rule that does the conversion. The
 * rule finds its column positions on the first row it sees and adds one item per fan speed. After
 * the fill the set gets its record count, a placeholder if it is empty, and its cursor on the
 * first row, in that order.
 */
#include "selection/alv/Cls_DAO_StandardAlv.h"

#include "core/db/Cls_Persistent.h"
#include "selection/common/CircuitQueryRunner.h"
#include "selection/common/ProductQueryRunner.h"

#include <limits>
#include <optional>

namespace {

using frimo::cell::noValue;

/// The columns of one fan speed of a fan variant.
struct SpeedColumns {
    const char* text;
    const char* lwa;
    const char* vlFactor;
    const char* qFactor;
};
// Indexed by speed, 0 for the first and 1 for the second. The names are listed in full because
// they follow no common pattern: the sound column is LWA for one speed and lwa2 for the other.
const SpeedColumns kSpeeds[2] = {
    {"betriebsart_text1", "LWA", "fakt_vl_dreh1", "fakt_qO_dreh1"},
    {"betriebsart_text2", "lwa2", "fakt_vl_dreh2", "fakt_qO_dreh2"},
};

/// The positions of the columns the row rule reads, resolved once per query; a column the
/// result lacks is an error that names it.
struct Columns {
    int bez, leistung, x, vl, anzVent, summe, zeichSchema, massH, massT, massB, bezId, a, rr, lager, tempMin,
        tempMax, rl, rohrsystem, pv1, pv2, hlp, anzDreh;
    // Filled in the order of the names in the constructor and read in the order of the target
    // fields in the row rule, so the three lists must change together.
    int cost[5];
    // Plain fan.
    int text = -1, gLwa = -1;
    // Fan variant.
    int hlpVar = -1;
    // The -1 stays where the constructor did not resolve the column: these arrays for a plain fan,
    // text and gLwa for a variant. The row rule must therefore branch on the same flag that built
    // this object.
    int speedText[2] = {-1, -1}, speedLwa[2] = {-1, -1}, speedVl[2] = {-1, -1}, speedQ[2] = {-1, -1};

    Columns(const QueryRow& row, bool variant) {
        const auto c = [&](const char* name) { return row.column(QString::fromLatin1(name)); };
        bez = c("bez");
        leistung = c("Leistung");
        x = c("x");
        vl = c("VL");
        anzVent = c("anz_vent");
        summe = c("Summe");
        zeichSchema = c("zeich_schema");
        massH = c("mass_h");
        massT = c("mass_t");
        massB = c("mass_b");
        bezId = c("bez_id");
        a = c("a");
        rr = c("RR");
        lager = c("lager");
        tempMin = c("temp_min");
        tempMax = c("TEMP_MAX");
        rl = c("RL");
        rohrsystem = c("Rohrsystem");
        pv1 = c("TYPS_P_DREH1");
        pv2 = c("TYPS_P_DREH2");
        hlp = c("betriebsarthlp");
        anzDreh = c("anz_dreh");
        const char* const costs[5] = {"Proko_LG1", "Proko_LG2", "Proko_LG3", "Proko_LG5", "Proko_Lager"};
        for (int i = 0; i < 5; ++i)
            cost[i] = c(costs[i]);
        // The two kinds of query deliver different columns, and asking for one the result lacks is
        // an error, so a plain fan returns before the per-speed names are looked up.
        if (!variant) {
            text = c("betriebsart_text");
            gLwa = c("g_LwA");
            return;
        }
        hlpVar = c("betriebsarthlpvar");
        for (int s = 0; s < 2; ++s) {
            speedText[s] = c(kSpeeds[s].text);
            speedLwa[s] = c(kSpeeds[s].lwa);
            speedVl[s] = c(kSpeeds[s].vlFactor);
            speedQ[s] = c(kSpeeds[s].qFactor);
        }
    }
};

/// A cost figure as addItem takes it: the empty text for Null.
QVariant costOf(const QVariant& v) {
    // A figure that is present passes through with its own type, so a cost of 0 stays 0 and is not
    // turned into empty text.
    return noValue(v) ? QVariant(QString()) : v;
}

} // namespace

Cls_DAO_StandardAlv::Cls_DAO_StandardAlv(const QSqlDatabase& db) : m_db(db) {}

QSqlDatabase Cls_DAO_StandardAlv::database() const {
    // The choice is made at each call, so an object built without a connection of its own takes
    // whatever g_ConnProdukt gives at that moment.
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

std::shared_ptr<CLS_AlvSet> Cls_DAO_StandardAlv::getStandadData(const SearchRequest& request) {
    auto set = std::make_shared<CLS_AlvSet>();
    const double factor = frimo::priceFactor(request);
    const QVariantList flags = request.va_QKorr.toList();
    // An empty flag list counts as a plain fan; a list that starts with true selects the per-speed
    // columns.
    const bool variant = !flags.isEmpty() && flags.first().toBool();

    // One rule per thread of the query: its own column positions.
    const auto rule = [factor, variant, cols = std::optional<Columns>()](const QueryRow& row,
                                                                         CLS_AlvSet& into) mutable {
        // The optional starts empty and is filled from the first row, since the positions are
        // known only once a result is there. Later rows reuse them, which is why the lambda is
        // mutable.
        if (!cols) cols.emplace(row, variant);
        const Columns& c = *cols;
        const QVariant unit = row.value(c.bez);
        // A unit with no speed or more than two raises an error that names it, so the count is 1
        // or 2 here and the loops below stay inside the two-element speed arrays.
        const int speeds = frimo::fanSpeedCount(unit, row.value(c.anzDreh));

        AlvItem it;
        it.typ = unit;
        it.Leistung = row.value(c.leistung);
        it.d_X = row.value(c.x);
        it.LuftStrom = row.value(c.vl);
        it.AnzMotor = row.value(c.anzVent);
        // The price factor is applied here, never written into the statement.
        const QVariant summe = frimo::cell::toNumber(row.value(c.summe));
        // A missing price stays a null value and does not become 0. With a factor of 1.1, a sum of
        // 1000 gives 1100.
        it.preis = noValue(summe) ? QVariant() : QVariant(summe.toDouble() * factor);
        it.s_Zeich_Path = row.value(c.zeichSchema);
        it.d_height = row.value(c.massH);
        it.d_Depth = row.value(c.massT);
        it.d_Width = row.value(c.massB);
        it.s_BezId = row.value(c.bezId);
        it.d_A = row.value(c.a);
        it.RR = row.value(c.rr);
        it.ArtBetriebHlp = frimo::cell::toText(row.value(c.hlp));
        it.lager = row.value(c.lager);
        it.tMin = row.value(c.tempMin);
        it.tMax = row.value(c.tempMax);
        QVariant* const costs[5] = {&it.sProko_LG1, &it.sProko_LG2, &it.sProko_LG3, &it.sProko_LG5,
                                    &it.sProKo_LAGER};
        for (int i = 0; i < 5; ++i)
            *costs[i] = costOf(row.value(c.cost[i]));
        it.RL = row.value(c.rl);
        it.Rohrsystem = row.value(c.rohrsystem);
        it.PV1 = row.value(c.pv1);
        it.PV2 = row.value(c.pv2);

        if (!variant) {
            it.ArtBetrieb = row.value(c.text);
            it.ArtBetriebHlpVar = QString();
            it.LWA = row.value(c.gLwa);
            it.Qkorr = 1.0;
            // A plain fan has no columns per speed, so a unit with two speeds yields two items
            // with the same content.
            for (int s = 0; s < speeds; ++s)
                into.addItem(it);
            return;
        }
        // The variant's operating mode is speed 1's for every row of the unit.
        it.ArtBetriebHlpVar = frimo::cell::toText(row.value(c.hlpVar));
        // The same item is reused for both speeds; only the four fields set in this loop change
        // between the two rows, and the unit data filled above is shared.
        for (int s = 0; s < speeds; ++s) {
            it.ArtBetrieb = row.value(c.speedText[s]);
            it.LWA = row.value(c.speedLwa[s]);
            it.VlKorr = row.value(c.speedVl[s]);
            it.Qkorr = frimo::cell::toNumber(row.value(c.speedQ[s]));
            into.addItem(it);
        }
    };
    const int count = frimo::fillProductSet(request, database(), set, rule, [] {
        auto part = std::make_shared<CLS_AlvSet>();
        return part;
    });
    // Taken before the placeholder is added, so an empty search still reads 0 here although the
    // set then holds one row.
    set->i_NRecFirst = count;
    if (count == 0) set->addItem(CLS_AlvSet::placeholder());
    set->Items().moveFirst();
    // Reached only when the fill succeeded; an exception leaves the set of the previous search in
    // place.
    AlvSetVorab = set;
    return set;
}

bool Cls_DAO_StandardAlv::GetALVKaeltemittel(MediumList& list) {
    return frimo::readMediumList(database(), frimo::MediumFlag::Alv, list);
}
