#include "selection/lkr/Cls_DAO_Standard.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "selection/common/ProductQueryRunner.h"
#include "selection/lkr/Cls_LkdTQ.h"

#include <QSqlQuery>

#include <limits>
#include <optional>
#include <span>

namespace {

const char* const kDt1Columns[Cls_LkdTQ::kPoints] = {
    "DT1_0392", "DT1_0400", "DT1_0500", "DT1_0600", "DT1_0700", "DT1_0784",
    "DT1_0800", "DT1_0900", "DT1_1000", "DT1_1100", "DT1_1200", "DT1_1300",
    "DT1_1400", "DT1_1500", "DT1_1600", "DT1_1700", "DT1_2295", "DT1_1890"};
constexpr int kTdPoints = 13; // TD_3 to TD_15

/// The columns of one fan speed.
struct SpeedColumns {
    const char* drehzahl;
    const char* lwa;
    const char* qFactor;
    const char* vlFactor;
    const char* blasFactor;
};
const SpeedColumns kSpeeds[2] = {
    {"typs_n_dreh1", "lwa", "fakt_qO_dreh1", "fakt_vl_dreh1", "fakt_blas_dreh1"},
    {"typs_n_dreh2", "lwa2", "fakt_qO_dreh2", "fakt_vl_dreh2", "fakt_blas_dreh2"},
};
/// The correction columns of QKorr positions 1 to 4 (position 0 is the fan speed's factor).
const char* const kCorrectionColumns[Cls_LkdTQ::kCorrections] = {
    nullptr, "leistungs_aend", "vusken_aend_leist", "lah_aend_leist", "luftfilter_aend_leist"};

/// The positions of the columns the runner reads, resolved once per query; a required column the
/// result lacks is an error that names it.
struct Columns {
    int bez, bezId, laId, lager, a, vl, blas, zeichSchema, massH, massT, massB, summe, anzDreh;
    int proko[5];
    int dt1[Cls_LkdTQ::kPoints];
    int td[kTdPoints];
    int drehzahl[2], lwa[2], qFactor[2], vlFactor[2], blasFactor[2];
    /// Correction columns 1 to 4, -1 when their flag is off.
    int correction[Cls_LkdTQ::kCorrections];
    int optional[4]; // VUSKEN_AEND_VL, LUFTFILTER_AEND_VL, LAH_AEND_VL, VenTaxil_Aend_Wurf; -1 when absent

    Columns(const QueryRow& row, const QVariantList& flags) {
        const auto c = [&](const char* name) { return row.column(QString::fromLatin1(name)); };
        bez = c("Bez");
        bezId = c("bez_id");
        laId = c("la_id");
        lager = c("lager");
        a = c("a");
        vl = c("VL");
        blas = c("blas");
        zeichSchema = c("zeich_schema");
        massH = c("mass_h");
        massT = c("mass_t");
        massB = c("mass_b");
        summe = c("Summe");
        anzDreh = c("anz_dreh");
        c("anz_vent");
        const char* const prokoNames[5] = {"Proko_LG1", "Proko_LG2", "Proko_LG3", "Proko_LG5", "Proko_Lager"};
        for (int i = 0; i < 5; ++i)
            proko[i] = c(prokoNames[i]);
        for (int i = 0; i < Cls_LkdTQ::kPoints; ++i)
            dt1[i] = c(kDt1Columns[i]);
        for (int i = 0; i < kTdPoints; ++i)
            td[i] = row.column(QStringLiteral("TD_") + QString::number(i + 3));
        for (int f = 0; f < 2; ++f) {
            drehzahl[f] = c(kSpeeds[f].drehzahl);
            lwa[f] = c(kSpeeds[f].lwa);
            vlFactor[f] = c(kSpeeds[f].vlFactor);
            blasFactor[f] = c(kSpeeds[f].blasFactor);
            qFactor[f] = flags.value(0).toBool() ? c(kSpeeds[f].qFactor) : -1;
        }
        correction[0] = -1;
        for (int i = 1; i < Cls_LkdTQ::kCorrections; ++i)
            correction[i] = flags.value(i).toBool() ? c(kCorrectionColumns[i]) : -1;
        const char* const optionalNames[4] = {"VUSKEN_AEND_VL", "LUFTFILTER_AEND_VL", "LAH_AEND_VL",
                                              "VenTaxil_Aend_Wurf"};
        for (int i = 0; i < 4; ++i)
            optional[i] = row.column(QString::fromLatin1(optionalNames[i]), false);
    }
};

/// The correction factors of one fan speed: each position whose flag is set holds its column's
/// value (position 0 the speed's capacity factor), the others stay empty.
QVariantList getQKorrWerte(const Columns& cols, const QueryRow& row, int speed) {
    QVariantList out(Cls_LkdTQ::kCorrections);
    for (int i = 0; i < Cls_LkdTQ::kCorrections; ++i) {
        const int column = i == 0 ? cols.qFactor[speed] : cols.correction[i];
        if (column >= 0) out[i] = row.value(column);
    }
    return out;
}

} // namespace

Cls_DAO_Standard::Cls_DAO_Standard(const QSqlDatabase& db) : m_db(db) {}

QSqlDatabase Cls_DAO_Standard::database() const {
    return m_db.isValid() ? m_db : frimo::g_ConnProdukt();
}

std::shared_ptr<CLS_LKDSet> Cls_DAO_Standard::getStandadData(const SearchRequest& request) {
    const double factor = frimo::priceFactor(request);
    const QVariantList flags = request.va_QKorr.toList();
    auto set = std::make_shared<CLS_LKDSet>();
    RecordSet& items = set->Items();
    items.addNew();

    const auto optionalFactor = [](const QueryRow& row, int column) {
        return column >= 0 ? row.value(column) : QVariant(1.0);
    };
    // The capacity points as Cls_LkdTQ stores them: 18 places, a missing point empty.
    const auto points = [](const QueryRow& row, std::span<const int> columns) {
        QVariantList out(Cls_LkdTQ::kPoints);
        for (std::size_t i = 0; i < columns.size(); ++i)
            out[static_cast<qsizetype>(i)] = row.value(columns[i]);
        return out;
    };
    // One rule per thread of the query: its own column positions and cost texts.
    const auto rule = [&request, factor, flags, optionalFactor, points, cols = std::optional<Columns>(),
                       costTexts = frimo::cell::CostTexts()](const QueryRow& row, CLS_LKDSet& into) mutable {
        if (!cols) cols.emplace(row, flags);
        const Columns& c = *cols;
        const QVariant anz = row.value(c.anzDreh);
        if (!anz.isValid())
            throw SqlError(QStringLiteral("a unit of the catalogue has no number of fan speeds"));
        const int speeds = anz.toInt();
        if (speeds > 2)
            throw SqlError(QStringLiteral("a unit of the catalogue has more than two fan speeds"));
        if (speeds < 1) return;
        // The unit's values, read once for all its fan speeds; the point lists are shared by
        // the speeds' rows.
        LkdItem it;
        it.QDT1 = points(row, c.dt1);
        it.QTD = points(row, c.td);
        it.Typ = row.value(c.bez);
        it.Flaeche = row.value(c.a);
        it.Luftstrom = row.value(c.vl);
        it.Wurf = row.value(c.blas);
        const QVariant summe = row.value(c.summe);
        // The price factor is applied here, never written into the statement.
        it.Preis = summe.isValid() ? QVariant(summe.toDouble() * factor) : QVariant();
        it.Lager = row.value(c.lager);
        it.b_LetLagerEmpty = request.b_LetLagerEmpty;
        it.Zeich_Path = row.value(c.zeichSchema);
        it.Height = row.value(c.massH);
        it.Depth = row.value(c.massT);
        it.Width = row.value(c.massB);
        it.Bez_Id = row.value(c.bezId);
        it.La_Id = row.value(c.laId);
        it.VUSKEN_AEND_VL = optionalFactor(row, c.optional[0]);
        it.LUFTFILTER_AEND_VL = optionalFactor(row, c.optional[1]);
        it.LAH_AEND_VL = optionalFactor(row, c.optional[2]);
        it.VenTaxil_Aend_Wurf = optionalFactor(row, c.optional[3]);
        it.Proko_LG1 = row.value(c.proko[0]);
        it.Proko_LG2 = row.value(c.proko[1]);
        it.Proko_LG3 = row.value(c.proko[2]);
        it.Proko_LG5 = row.value(c.proko[3]);
        it.Proko_LAGER = row.value(c.proko[4]);
        for (int f = 0; f < speeds; ++f) {
            it.QKorr = getQKorrWerte(c, row, f);
            it.Drehzahl = row.value(c.drehzahl[f]);
            it.Lwa = row.value(c.lwa[f]);
            it.VlKorr = row.value(c.vlFactor[f]);
            it.BlasKorr = row.value(c.blasFactor[f]);
            // A further speed repeats the unit's row but for the speed's own values.
            if (f == 0)
                into.addItem(it, costTexts);
            else
                into.addSpeedItem(it);
        }
    };
    const int count = frimo::fillProductSet(request, database(), set, rule, [] {
        auto part = std::make_shared<CLS_LKDSet>();
        part->Items().addNew();
        return part;
    });
    set->i_NRecFirst = count;
    if (count == 0) set->addItem(CLS_LKDSet::placeholder());
    items.moveFirst();
    LkdsetVorab = set;
    return set;
}

bool Cls_DAO_Standard::GetLKDKaeltemittel(QVector<int16_t>& i_KaeltM, QStringList& s_KaeltM) {
    QSqlQuery q = QueryText(QStringLiteral("Select BEZ, ID  From VELGO_KAELTEMITTEL WHERE DX=1 order by id"))
                      .exec(database());
    QVector<int16_t> ids;
    QStringList names;
    while (q.next()) {
        const QVariant id = q.value(1);
        const QVariant bez = q.value(0);
        if (id.isNull() || bez.isNull())
            throw SqlError(QStringLiteral("a refrigerant of the catalogue has no name or code"));
        const int code = id.toInt();
        if (code < std::numeric_limits<int16_t>::min() || code > std::numeric_limits<int16_t>::max())
            throw SqlError(QStringLiteral("a refrigerant code of the catalogue is out of range"));
        ids.append(static_cast<int16_t>(code));
        names.append(bez.toString());
    }
    if (ids.isEmpty()) return false;
    i_KaeltM = ids;
    s_KaeltM = names;
    return true;
}

// A row without BEZ (null) reads as the empty text, as a missing row does, instead of a database
// error reaching the caller.
QString Cls_DAO_Standard::versionText(int id) {
    QueryText sql(QStringLiteral("Select BEZ from Velgo_Versionsverwaltung Where ID = "));
    sql.appendValue(id);
    QSqlQuery q = sql.exec(database());
    if (!q.next()) return {};
    return q.value(0).toString();
}
