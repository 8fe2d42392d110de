#include "ProductRead.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"

namespace frimo::report {

RecordSet fetchProduct(const QString& sql, const QVariantList& keys) {
    QueryText query(QString{});
    const QStringList parts = sql.split(QLatin1Char('?'));
    for (int i = 0; i < parts.size(); ++i) {
        query.append(parts[i]);
        if (i < keys.size() && i + 1 < parts.size()) query.appendValue(keys[i]);
    }
    RecordSet rst = query.fetch(frimo::g_ConnProdukt());
    if (rst.recordCount() > 0) rst.moveFirst();
    return rst;
}

RecordSet lvMaterials(const QString& artnr, bool own, int16_t corrosionId) {
    const QString columns = QStringLiteral("SELECT MAT_ROHR, MAT_LAM, MAT_GEH, MAT_END, Lack ");
    return own ? fetchProduct(columns +
                                  QStringLiteral("FROM VELGO_LV_MATERIAL WHERE ARTNR = ? COLLATE NOCASE"),
                              {artnr})
               : fetchProduct(columns +
                                  QStringLiteral("FROM VELGO_LV_Var_Korrosion "
                                                 "WHERE ARTNR_GRUNDGERAET = ? COLLATE NOCASE AND BEZ = ?"),
                              {artnr, int(corrosionId)});
}

RecordSet lvFan(const QString& unitArtnr, const QString& fanArtnr, int16_t fanVariant) {
    const QString columns = QStringLiteral(
        "SELECT V.SCHUTZART, V.SPANNUNG, V.BETR_DREH1, V.BETR_DREH2, V.BETR_N_DREH1, V.BETR_N_DREH2, "
        "V.LWA_DREH1, "
        "V.LWA_DREH2, V.FL_DURCHM, V.GEBLAESE, V.BETR_P_DREH1, V.BETR_P_DREH2, V.BETR_I_DREH1, "
        "V.BETR_I_DREH2, "
        "V.TYPS_N_DREH1, V.TYPS_N_DREH2, V.TYPS_I_DREH1, V.TYPS_I_DREH2, V.TYPS_P_DREH1, V.TYPS_P_DREH2, "
        "V.TEMP_MIN, V.TEMP_MAX, V.ANZ_DREH ");
    if (fanVariant == 1)
        return fetchProduct(columns + QStringLiteral("FROM VELGO_LK_VENT V WHERE V.ARTNR = ? COLLATE NOCASE"),
                            {fanArtnr});
    return fetchProduct(columns + QStringLiteral("FROM VELGO_LV_VAR_VENT V1 INNER JOIN VELGO_LK_VENT V "
                                                 "ON V1.ARTNR_VENT = V.ARTNR WHERE V1.BEZ = ? AND "
                                                 "V1.ARTNR_GRUNDGERAET = ? COLLATE NOCASE"),
                        {int(fanVariant), unitArtnr});
}

RecordSet lvDimensions(const QString& artnr) {
    return fetchProduct(
        QStringLiteral("SELECT MASS_B, MASS_H, MASS_T, MASS_L, MASS_F, MASS_E1, MASS_E2, MASS_E3, "
                       "MASS_E4, ANZ_FUESSE, PackMass_H, PackMass_T, PackMass_B "
                       "FROM VELGO_LV_ABM WHERE ARTNR = ? COLLATE NOCASE"),
        {artnr});
}

RecordSet lvDrawings(const QString& artnr) {
    return fetchProduct(QStringLiteral("SELECT ZEICH_SEITENANS, ZEICH_VORDERANS FROM VELGO_LV_BILDER "
                                       "WHERE ARTNR = ? COLLATE NOCASE"),
                        {artnr});
}

QVariant rowValue(const RecordSet& rst, int row, const char* column) {
    const int field = rst.fieldIndex(QLatin1String(column));
    return field < 0 ? QVariant() : rst.rowValue(row, field);
}

} // namespace frimo::report
