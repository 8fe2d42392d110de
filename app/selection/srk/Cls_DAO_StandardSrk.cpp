#include "selection/srk/Cls_DAO_StandardSrk.h"

#include "core/db/Cls_Persistent.h"
#include "selection/common/CircuitQueryRunner.h"
#include "selection/common/ProductQueryRunner.h"

#include <limits>
#include <optional>

namespace {

using frimo::cell::noValue;

/// The columns of one fan operating mode of a two-mode query.
struct ModeColumns {
    const char* text;
    const char* word;
    const char* lwa;
    const char* vlFactor;
};
const ModeColumns kModes[2] = {
    {"betriebsart_text1", "betriebsart_wort1", "LWA", "fakt_vl_dreh1"},
    {"betriebsart_text2", "betriebsart_wort2", "lwa2", "fakt_vl_dreh2"},
};
const char* const kCosts[5] = {"Proko_LG1", "Proko_LG2", "Proko_LG3", "Proko_LG5", "Proko_Lager"};

/// The positions of the columns the row rule reads, resolved once per query; a column the
/// result lacks is an error that names it.
struct Columns {
    int bez, x, vl, anzVent, zeichSchema, massH, massT, massB, bezId, pakete, rohrsystem, rr, rl, li, matRohr,
        a, la, hlp, tempMin, tempMax, pv1, pv2, summe, anzDreh;
    int cost[5];
    // One-mode query: the mode text and the unit's own sound power.
    int text = -1, gLwa = -1;
    // Two-mode query.
    int hlpVar = -1;
    int modeText[2] = {-1, -1}, modeWord[2] = {-1, -1}, modeLwa[2] = {-1, -1}, modeVl[2] = {-1, -1};

    Columns(const QueryRow& row, bool twoModes) {
        const auto c = [&](const char* name) { return row.column(QString::fromLatin1(name)); };
        bez = c("bez");
        x = c("x");
        vl = c("VL");
        anzVent = c("anz_vent");
        zeichSchema = c("zeich_schema");
        massH = c("mass_h");
        massT = c("mass_t");
        massB = c("mass_b");
        bezId = c("bez_id");
        pakete = c("Pakete");
        rohrsystem = c("Rohrsystem");
        rr = c("RR");
        rl = c("RL");
        li = c("Li");
        matRohr = c("mat_rohr");
        a = c("a");
        la = c("LA");
        hlp = c("betriebsarthlp");
        tempMin = c("temp_min");
        tempMax = c("TEMP_MAX");
        pv1 = c("TYPS_P_DREH1");
        pv2 = c("TYPS_P_DREH2");
        summe = c("Summe");
        anzDreh = c("anz_dreh");
        for (int i = 0; i < 5; ++i)
            cost[i] = c(kCosts[i]);
        if (!twoModes) {
            text = c("betriebsart_text");
            gLwa = c("g_LwA");
            return;
        }
        hlpVar = c("betriebsarthlpvar");
        for (int m = 0; m < 2; ++m) {
            modeText[m] = c(kModes[m].text);
            modeWord[m] = c(kModes[m].word);
            modeLwa[m] = c(kModes[m].lwa);
            modeVl[m] = c(kModes[m].vlFactor);
        }
    }
};

} // namespace

Cls_DAO_StandardSrk::Cls_DAO_StandardSrk(const QSqlDatabase& db) : m_db(db) {}

QSqlDatabase Cls_DAO_StandardSrk::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

std::shared_ptr<CLS_SrkSet> Cls_DAO_StandardSrk::getStandadData(const SearchRequest& request) {
    auto set = std::make_shared<CLS_SrkSet>();
    const double factor = frimo::priceFactor(request);
    const bool twoModes = request.va_QKorr.toBool();
    RecordSet& items = set->Items();
    items.addNew();

    // One rule per thread of the query: its own column positions.
    const auto rule = [factor, twoModes, cols = std::optional<Columns>()](const QueryRow& row,
                                                                          CLS_SrkSet& into) mutable {
        if (!cols) cols.emplace(row, twoModes);
        const Columns& c = *cols;
        const QVariant unit = row.value(c.bez);
        const int modes = frimo::fanSpeedCount(unit, row.value(c.anzDreh));

        SrkItem it;
        it.Typ = unit;
        it.X = row.value(c.x);
        it.SoleStrom = row.value(c.vl);
        it.AnzMotor = row.value(c.anzVent);
        // The price factor is applied here, never written into the statement.
        const QVariant summe = frimo::cell::toNumber(row.value(c.summe));
        it.Preis = noValue(summe) ? QVariant() : QVariant(summe.toDouble() * factor);
        it.Zeich_Path = row.value(c.zeichSchema);
        it.Height = row.value(c.massH);
        it.Depth = row.value(c.massT);
        it.Width = row.value(c.massB);
        it.Bez_Id = row.value(c.bezId);
        it.Pakete = row.value(c.pakete);
        it.Rohrsys = row.value(c.rohrsystem);
        it.RR = row.value(c.rr);
        it.RL = row.value(c.rl);
        it.LI = row.value(c.li);
        it.TMat = row.value(c.matRohr);
        it.A = row.value(c.a);
        it.LA = row.value(c.la);
        it.BetriebsartHlp = row.value(c.hlp);
        it.temp_min = row.value(c.tempMin);
        it.temp_max = row.value(c.tempMax);
        it.PV1 = row.value(c.pv1);
        it.PV2 = row.value(c.pv2);
        QVariant* const costs[5] = {&it.Proko_LG1, &it.Proko_LG2, &it.Proko_LG3, &it.Proko_LG5,
                                    &it.Proko_LAGER};
        for (int i = 0; i < 5; ++i) {
            const QVariant cost = row.value(c.cost[i]);
            // A number stays a number: its text would be read back in the user's format.
            *costs[i] = noValue(cost) ? QVariant(QString()) : cost;
        }

        if (!twoModes) {
            it.ArtBetrieb = row.value(c.text);
            it.BetriebsartWort = row.value(c.hlp);
            it.Lwa = row.value(c.gLwa);
            for (int m = 0; m < modes; ++m)
                into.addItem(it);
            return;
        }
        // The variant text is the first mode's for every row of the unit.
        it.BetriebsartHlpVar = noValue(row.value(c.hlpVar)) ? QVariant(QString()) : row.value(c.hlpVar);
        for (int m = 0; m < modes; ++m) {
            // A second mode without its own sound power repeats the first.
            const int k = m >= 1 && !noValue(row.value(c.modeLwa[1])) ? 1 : 0;
            it.ArtBetrieb = row.value(c.modeText[k]);
            it.BetriebsartWort = row.value(c.modeWord[k]);
            it.Lwa = row.value(c.modeLwa[k]);
            it.VlKorr = row.value(c.modeVl[k]);
            into.addItem(it);
        }
    };
    const int count = frimo::fillProductSet(request, database(), set, rule, [] {
        auto part = std::make_shared<CLS_SrkSet>();
        part->Items().addNew();
        return part;
    });
    set->i_NRecFirst = count;
    if (count == 0) set->addItem(CLS_SrkSet::placeholder());
    items.moveFirst();
    SrkSetVorab = set;
    return set;
}

bool Cls_DAO_StandardSrk::GetSrkKaeltemittel(MediumList& list, int16_t language) {
    return frimo::readMediumList(database(), frimo::MediumFlag::Slk, list, language);
}
