#include "selection/lkr/Cls_DAO_Standard.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "selection/common/ProductQueryRunner.h"
#include "selection/lkr/Cls_LkdTQ.h"

#include <QSqlQuery>

#include <limits>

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

QVariantList getQKorrWerte(const QVariantList& flags, const QueryRow& row, const char* speedFactor) {
    QVariantList out;
    for (int i = 0; i < Cls_LkdTQ::kCorrections; ++i) {
        const bool on = i < flags.size() && flags[i].toBool();
        if (!on) {
            out.append(QVariant());
            continue;
        }
        out.append(row.value(QString::fromLatin1(i == 0 ? speedFactor : kCorrectionColumns[i])));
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

    Cls_LkdTQ dt1;
    Cls_LkdTQ td;
    const int count = frimo::runProductQuery(request, database(), [&](const QueryRow& row) {
        const QVariant anz = row.value(QStringLiteral("anz_dreh"));
        if (!anz.isValid())
            throw SqlError(QStringLiteral("a unit of the catalogue has no number of fan speeds"));
        const int speeds = anz.toInt();
        if (speeds > 2)
            throw SqlError(QStringLiteral("a unit of the catalogue has more than two fan speeds"));
        row.value(QStringLiteral("anz_vent"));
        for (int f = 0; f < speeds; ++f) {
            const SpeedColumns& s = kSpeeds[f];
            QVariantList points;
            for (const char* c : kDt1Columns)
                points.append(row.value(QString::fromLatin1(c)));
            dt1.Set_DF(points);
            points.clear();
            for (int t = 3; t < 3 + kTdPoints; ++t)
                points.append(row.value(QStringLiteral("TD_") + QString::number(t)));
            td.Set_DF(points);
            td.Set_DfQKorr(getQKorrWerte(flags, row, s.qFactor));

            LkdItem it;
            it.Typ = row.value(QStringLiteral("Bez"));
            it.Flaeche = row.value(QStringLiteral("a"));
            it.Luftstrom = row.value(QStringLiteral("VL"));
            it.Wurf = row.value(QStringLiteral("blas"));
            it.Drehzahl = row.value(QString::fromLatin1(s.drehzahl));
            it.Lwa = row.value(QString::fromLatin1(s.lwa));
            const QVariant summe = row.value(QStringLiteral("Summe"));
            // The price factor is applied here, never written into the statement.
            it.Preis = summe.isValid() ? QVariant(summe.toDouble() * factor) : QVariant();
            it.Lager = row.value(QStringLiteral("lager"));
            it.QTD = td.DF();
            it.QKorr = td.DfQKorr();
            it.VlKorr = row.value(QString::fromLatin1(s.vlFactor));
            it.BlasKorr = row.value(QString::fromLatin1(s.blasFactor));
            it.b_LetLagerEmpty = request.b_LetLagerEmpty;
            it.Zeich_Path = row.value(QStringLiteral("zeich_schema"));
            it.Height = row.value(QStringLiteral("mass_h"));
            it.Depth = row.value(QStringLiteral("mass_t"));
            it.Width = row.value(QStringLiteral("mass_b"));
            it.Bez_Id = row.value(QStringLiteral("bez_id"));
            it.La_Id = row.value(QStringLiteral("la_id"));
            it.VUSKEN_AEND_VL = row.getFeldwertOderVorgabe(QStringLiteral("VUSKEN_AEND_VL"), 1.0);
            it.LUFTFILTER_AEND_VL = row.getFeldwertOderVorgabe(QStringLiteral("LUFTFILTER_AEND_VL"), 1.0);
            it.LAH_AEND_VL = row.getFeldwertOderVorgabe(QStringLiteral("LAH_AEND_VL"), 1.0);
            it.VenTaxil_Aend_Wurf = row.getFeldwertOderVorgabe(QStringLiteral("VenTaxil_Aend_Wurf"), 1.0);
            it.Proko_LG1 = row.value(QStringLiteral("Proko_LG1"));
            it.Proko_LG2 = row.value(QStringLiteral("Proko_LG2"));
            it.Proko_LG3 = row.value(QStringLiteral("Proko_LG3"));
            it.Proko_LG5 = row.value(QStringLiteral("Proko_LG5"));
            it.Proko_LAGER = row.value(QStringLiteral("Proko_Lager"));
            it.QDT1 = dt1.DF();
            set->addItem(it);
        }
    });
    if (count > std::numeric_limits<int16_t>::max())
        throw SqlError(QStringLiteral("the search found more units than one result can hold"));
    set->i_NRecFirst = static_cast<int16_t>(count);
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

QString Cls_DAO_Standard::versionText(int id) {
    QueryText sql(QStringLiteral("Select BEZ from Velgo_Versionsverwaltung Where ID = "));
    sql.appendValue(id);
    QSqlQuery q = sql.exec(database());
    if (!q.next()) return {};
    return q.value(0).toString();
}
