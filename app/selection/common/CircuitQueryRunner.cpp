#include "selection/common/CircuitQueryRunner.h"

#include "core/db/QueryText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/NumberFormat.h"
#include "selection/common/CircuitResultSet.h"
#include "selection/common/ProductQueryRunner.h"

#include <QSqlQuery>

#include <limits>
#include <optional>

namespace frimo {

namespace {

using cell::noValue;

/// The columns of one fan speed.
struct SpeedColumns {
    const char* drehzahl;
    const char* lwa;
    const char* vlFactor;
    const char* blasFactor;
};
const SpeedColumns kSpeeds[2] = {
    {"typs_n_dreh1", "LWA", "fakt_vl_dreh1", "fakt_blas_dreh1"},
    {"typs_n_dreh2", "lwa2", "fakt_vl_dreh2", "fakt_blas_dreh2"},
};
const char* const kCostGroups[4] = {"Proko_LG1", "Proko_LG2", "Proko_LG3", "Proko_LG5"};
/// Air-volume and throw corrections of the accessories: columns only when the query chose them.
const char* const kCorrections[4] = {"VUSKEN_AEND_VL", "LUFTFILTER_AEND_VL", "LAH_AEND_VL",
                                     "VenTaxil_Aend_Wurf"};

/// The positions of the columns the runner reads, resolved once per query; a required column
/// the result lacks is an error that names it.
struct Columns {
    int bez, x, a, vl, blas, summe, bruttoEuro, artnrVar, artnr, zeichSchema, massH, massT, massB, bezId,
        pakete, rohrsystem, laTat, rr, rl, li, xOptimum, matRohr, laId, anzDreh, prokoLager;
    int drehzahl[2], lwa[2], vlFactor[2], blasFactor[2];
    int cost[4], varCost[4];
    int correction[4]; // -1 when the query has no such column

    Columns(const QueryRow& row, bool speedFactors, const char* variantColumn) {
        const auto c = [&](const char* name) { return row.column(QString::fromLatin1(name)); };
        bez = c("Bez");
        x = c("x");
        a = c("a");
        vl = c("VL");
        blas = c("blas");
        summe = c("Summe");
        bruttoEuro = c("brutto_euro");
        artnrVar = c(variantColumn);
        artnr = c("artNr");
        zeichSchema = c("zeich_schema");
        massH = c("mass_h");
        massT = c("mass_t");
        massB = c("mass_b");
        bezId = c("bez_id");
        pakete = c("Pakete");
        rohrsystem = c("Rohrsystem");
        laTat = c("la_tat");
        rr = c("RR");
        rl = c("RL");
        li = c("Li");
        xOptimum = c("X_Optimum");
        matRohr = c("mat_rohr");
        laId = c("la_id");
        anzDreh = c("anz_dreh");
        prokoLager = c("Proko_Lager");
        for (int s = 0; s < 2; ++s) {
            drehzahl[s] = c(kSpeeds[s].drehzahl);
            lwa[s] = c(kSpeeds[s].lwa);
            vlFactor[s] = speedFactors ? c(kSpeeds[s].vlFactor) : -1;
            blasFactor[s] = speedFactors ? c(kSpeeds[s].blasFactor) : -1;
        }
        for (int g = 0; g < 4; ++g) {
            cost[g] = c(kCostGroups[g]);
            varCost[g] = row.column(QStringLiteral("VAR_") + QLatin1String(kCostGroups[g]));
        }
        for (int i = 0; i < 4; ++i)
            correction[i] = row.column(QString::fromLatin1(kCorrections[i]), false);
    }
};

/// A cost price of the circuit variant is there (a Null is none; a text must be a number).
bool hatWert(const QVariant& v) {
    return !noValue(cell::toNumber(v));
}

} // namespace

SqlError unitError(const QVariant& unit, const QString& what) {
    return SqlError(QStringLiteral("The unit %1 of the catalogue %2.").arg(unit.toString(), what));
}

int fanSpeedCount(const QVariant& unit, const QVariant& anzDreh) {
    if (noValue(anzDreh)) throw unitError(unit, QStringLiteral("has no number of fan speeds"));
    const int speeds = anzDreh.toInt();
    // The speed columns exist for two speeds: a third would be silently dropped.
    if (speeds < 0 || speeds > 2) throw unitError(unit, QStringLiteral("has more than two fan speeds"));
    return speeds;
}

int16_t GetKonzGrenze(const QVariant& v) {
    if (noValue(v)) return -1;
    const auto limit = toInt16(v.toDouble());
    if (!limit) throw SqlError(QStringLiteral("a concentration limit of the medium list is out of range"));
    return *limit;
}

namespace {

/// A circuit variant that is the unit itself adds no price; article numbers are catalogue keys,
/// which compare without regard to case.
bool variantIsOwnArticle(const QVariant& v_artnr_var, const QVariant& v_Artnr) {
    return !noValue(v_artnr_var) && !noValue(v_Artnr) &&
           v_artnr_var.toString().compare(v_Artnr.toString(), Qt::CaseInsensitive) != 0;
}

/// circuitPriceSum with the comparison of the article numbers made once for the row.
QVariant priceSum(const QVariant& v_summe, bool ownArticle, const QVariant& v_brutto_euro, bool Proko) {
    const QVariant summe = cell::toNumber(v_summe);
    const QVariant brutto = cell::toNumber(v_brutto_euro);
    if (Proko && noValue(summe) && noValue(brutto)) return QString();
    const double base = noValue(summe) ? 0.0 : summe.toDouble();
    if (!ownArticle) return base;
    return base + (noValue(brutto) ? 0.0 : brutto.toDouble());
}

} // namespace

QVariant circuitPriceSum(const QVariant& v_summe, const QVariant& v_artnr_var, const QVariant& v_Artnr,
                         const QVariant& v_brutto_euro, bool Proko) {
    return priceSum(v_summe, variantIsOwnArticle(v_artnr_var, v_Artnr), v_brutto_euro, Proko);
}

void fillCircuitSet(const std::shared_ptr<CircuitResultSet>& set,
                    const std::function<std::shared_ptr<CircuitResultSet>()>& newSet,
                    const SearchRequest& request, const QSqlDatabase& db,
                    const CircuitVariantColumn& variant) {
    const double factor = priceFactor(request);
    const bool speedFactors = request.va_QKorr.toBool();
    RecordSet& items = set->Items();
    items.addNew();

    // One rule per thread of the query: its own column positions and cost texts.
    const auto rule = [factor, speedFactors, variant, cols = std::optional<Columns>(),
                       costTexts = cell::CostTexts()](const QueryRow& row, CircuitResultSet& into) mutable {
        if (!cols) cols.emplace(row, speedFactors, variant.articleColumn);
        const Columns& c = *cols;
        const QVariant unit = row.value(c.bez);
        const QVariant anz = row.value(c.anzDreh);
        const int speeds = fanSpeedCount(unit, anz);
        const QVariant artnrVar = row.value(c.artnrVar);
        if (noValue(artnrVar))
            throw unitError(unit,
                            QStringLiteral("has %1 without article number").arg(QLatin1String(variant.kind)));
        const bool ownArticle = variantIsOwnArticle(artnrVar, row.value(c.artnr));

        CircuitItem it;
        it.Typ = unit;
        it.X = row.value(c.x);
        it.Flaeche = row.value(c.a);
        it.Luftstrom = row.value(c.vl);
        it.Wurf = row.value(c.blas);
        // The price factor is applied here, never written into the statement.
        it.Preis =
            priceSum(row.value(c.summe), ownArticle, row.value(c.bruttoEuro), false).toDouble() * factor;
        it.Zeich_Path = row.value(c.zeichSchema);
        it.Height = row.value(c.massH);
        it.Depth = row.value(c.massT);
        it.Width = row.value(c.massB);
        it.Bez_Id = row.value(c.bezId);
        it.Pakete = row.value(c.pakete);
        it.Rohrsys = row.value(c.rohrsystem);
        it.La_Tat = row.value(c.laTat);
        it.RR = row.value(c.rr);
        it.RL = row.value(c.rl);
        it.LI = row.value(c.li);
        it.X_OPTIMUM = row.value(c.xOptimum);
        it.TMat = row.value(c.matRohr);
        it.SK_Var = artnrVar;
        it.La_Id = row.value(c.laId);
        it.anz_dreh = anz;
        const auto correction = [&](int i) {
            return c.correction[i] >= 0 ? row.value(c.correction[i]) : QVariant(1.0);
        };
        it.VUSKEN_AEND_VL = correction(0);
        it.LUFTFILTER_AEND_VL = correction(1);
        it.LAH_AEND_VL = correction(2);
        it.VenTaxil_Aend_Wurf = correction(3);
        QVariant* const costs[4] = {&it.Proko_LG1, &it.Proko_LG2, &it.Proko_LG3, &it.Proko_LG5};
        bool* const hasCost[4] = {&it.hat_VAR_Proko1, &it.hat_VAR_Proko2, &it.hat_VAR_Proko3,
                                  &it.hat_VAR_Proko5};
        for (int g = 0; g < 4; ++g) {
            const QVariant variantCost = row.value(c.varCost[g]);
            *costs[g] = priceSum(row.value(c.cost[g]), ownArticle, variantCost, true);
            *hasCost[g] = hatWert(variantCost);
        }
        const QVariant lager = row.value(c.prokoLager);
        it.Proko_LAGER = noValue(lager) ? QVariant(QString()) : lager;
        it.hat_VAR_Proko = artnrVar.toString().contains(QLatin1Char('V'), Qt::CaseInsensitive);

        for (int s = 0; s < speeds; ++s) {
            it.Drehzahl = row.value(c.drehzahl[s]);
            it.Lwa = row.value(c.lwa[s]);
            it.VlKorr = c.vlFactor[s] >= 0 ? row.value(c.vlFactor[s]) : QVariant();
            it.BlasKorr = c.blasFactor[s] >= 0 ? row.value(c.blasFactor[s]) : QVariant();
            // A further speed repeats the unit's row but for the speed's own values.
            if (s == 0)
                into.addItem(it, costTexts);
            else
                into.addSpeedItem(it);
        }
    };
    const int count = fillProductSet(request, db, set, rule, [&newSet] {
        std::shared_ptr<CircuitResultSet> part = newSet();
        part->Items().addNew();
        return part;
    });
    set->i_NRecFirst = count;
    if (count == 0) set->addItem(CircuitResultSet::placeholder());
    items.moveFirst();
}

bool readMediumList(const QSqlDatabase& db, MediumFlag flag, MediumList& list, int16_t language) {
    // The statement comes from these fixed texts only: the brine air coolers read the brines
    // flagged SRK, the dry coolers those flagged SLK, the condensers the refrigerants flagged ALV.
    const bool secondName = flag == MediumFlag::Srk || flag == MediumFlag::Slk;
    const bool hotGas = flag == MediumFlag::Alv;
    const QString columns = flag == MediumFlag::Plk ? QStringLiteral("k.BEZ, k.ID, k.min_konz, k.max_konz")
                            : flag == MediumFlag::Alv
                                ? QStringLiteral("k.BEZ, k.ID, k.TOH")
                                : QStringLiteral("k.BEZ, k.BEZ2, k.ID, k.min_konz, k.max_konz");
    const QString where = flag == MediumFlag::Plk   ? QStringLiteral("k.PLK=1")
                          : flag == MediumFlag::Alv ? QStringLiteral("k.ALV=1")
                          : flag == MediumFlag::Slk ? QStringLiteral("k.SLK=1")
                                                    : QStringLiteral("k.SRK=1");
    // German reads the catalogue's own names; another language its texts of the names
    // (velgo_sprache, id 5000000 + medium id * 10 + 1 for the name, + 2 for the second line),
    // the German name where the catalogue gives none.
    const bool german = language == Cls_Definitions::I_Sp_D;
    QueryText sql(QStringLiteral("Select ") + columns);
    if (german) {
        sql.append(QStringLiteral(" From VELGO_KAELTEMITTEL k WHERE "));
    } else {
        sql.append(QStringLiteral(", n.bez, t.bez From VELGO_KAELTEMITTEL k "
                                  "LEFT JOIN velgo_sprache n ON n.id = k.ID * 10 + 5000001 AND n.langid = "))
            .appendValue(int(language))
            .append(
                QStringLiteral(" LEFT JOIN velgo_sprache t ON t.id = k.ID * 10 + 5000002 AND t.langid = "))
            .appendValue(int(language))
            .append(QStringLiteral(" WHERE "));
    }
    sql.append(where + QStringLiteral(" order by k.id"));
    QSqlQuery q = sql.exec(db);
    const int first = secondName ? 2 : 1;
    const int names = secondName ? 5 : hotGas ? 3 : 4;
    MediumList read;
    while (q.next()) {
        const QVariant bez = q.value(0);
        const QVariant id = q.value(first);
        if (id.isNull() || bez.isNull())
            throw SqlError(QStringLiteral("a medium of the catalogue has no name or id"));
        const auto code = toInt16(id.toDouble());
        if (!code) throw SqlError(QStringLiteral("a medium id of the catalogue is out of range"));
        const auto shown = [&q, german](int column, const QVariant& own) {
            const QVariant text = german ? QVariant() : q.value(column);
            return text.isNull() ? (own.isNull() ? QString() : own.toString()) : text.toString();
        };
        read.i_KaeltM.append(*code);
        read.s_KaeltM.append(shown(names, bez));
        read.s_KaeltMGerman.append(bez.toString());
        if (secondName) read.s_KaeltM2.append(shown(names + 1, q.value(1)));
        if (hotGas) {
            read.d_TOH.append(q.value(first + 1).isNull() ? 0.0 : q.value(first + 1).toDouble());
            continue;
        }
        read.i_KonzMin.append(GetKonzGrenze(q.value(first + 1)));
        read.i_KonzMax.append(GetKonzGrenze(q.value(first + 2)));
    }
    if (read.i_KaeltM.isEmpty()) return false;
    list = read;
    return true;
}

} // namespace frimo
