#include "Cls_Dao_Ersatzteile.h"

#include "core/Cls_Controler.h"
#include "core/db/Cls_Persistent.h"
#include "core/db/QueryText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"

namespace {

const QString kFanParts = QStringLiteral("LK_Vent.TYPS_N_DREH1, LK_Vent.TYPS_N_DREH2, LK_Vent.TYPS_P_DREH1,"
                                         "LK_Vent.TYPS_P_DREH2, LK_Vent.TYPS_I_DREH1, LK_Vent.TYPS_I_DREH2,"
                                         "E_Vent.VENT_ARTNR, E_Vent.MOTOR_BEZ, E_Vent.MOTOR_ARTNR, "
                                         "E_Vent.FLUEGEL_BEZ, E_Vent.FLUEGEL_ARTNR, E_Vent.SCHUTZ_BEZ,"
                                         "E_Vent.SCHUTZ_ARTNR, E_Vent.SONST1_BEZ, E_Vent.SONST1_ARTNR, "
                                         "E_Vent.SONST2_BEZ, E_Vent.SONST2_ARTNR");

} // namespace

Cls_Dao_Ersatzteile::Cls_Dao_Ersatzteile(QSqlDatabase db)
    : m_db(db.isValid() ? db : frimo::g_ConnProdukt()) {}

int16_t Cls_Dao_Ersatzteile::language() const {
    return AppControler != nullptr && AppControler->i_spracheflag > 0 ? AppControler->i_spracheflag
                                                                      : Cls_Definitions::I_Sp_D;
}

RecordSet Cls_Dao_Ersatzteile::get_Recordset_Elabt(const QString& bez) {
    QueryText sql(QStringLiteral(
        "SELECT ger.ARTNR as artnr, ger.BEZ as BEZ, E_Elabt.KOERPER_ANZ, E_Elabt.KOERPER_LAENGE,"
        "E_Elabt.KOERPER_FORM, E_Elabt.KOERPER_P_EINZEL, E_Elabt.KOERPER_ARTNR,"
        "E_Elabt.WANNE_ANZ, E_Elabt.WANNE_LAENGE, E_Elabt.WANNE_FORM, "
        "E_Elabt.WANNE_P_EINZEL, E_Elabt.WANNE_ARTNR, E_Elabt.KOMPLABT_ARTNR, "
        "E_Elabt.KOERPER_BEZ, E_Elabt.WANNE_BEZ, E_Elabt.KOMPLABT_BEZ,E_Elabt.SKS_BEZ "
        " FROM VELGO_E_GERAET AS ger, VELGO_E_ELABT AS E_Elabt"
        " WHERE ger.ARTNR_GRUND_ELABT=E_Elabt.ARTNR AND ger.bez="));
    sql.appendValue(bez);
    RecordSet rst = sql.fetch(m_db);
    translateFirstRow(rst, {"WANNE_BEZ", "KOERPER_BEZ", "KOMPLABT_BEZ", "KOERPER_FORM", "WANNE_FORM"});
    return rst;
}

RecordSet Cls_Dao_Ersatzteile::get_Recordset_Ventilator(const QString& bez, int bezId, int16_t kuehlTyp) {
    m_fanVariantTable = kuehlTyp == Cls_Definitions::I_LKR ? QStringLiteral("VELGO_LK_VAR_VENT")
                                                           : QStringLiteral("VELGO_LV_VAR_VENT");
    QueryText sql;
    if (bezId == 0) {
        sql.append(QStringLiteral("SELECT ger.ARTNR as artNR, ger.BEZ as BEZ, E_Vent.VENT_BEZ, ger.ANZ_VENT, "
                                  "LK_Vent.SPANNUNG, LK_Vent.SCHUTZART, LK_Vent.FL_DURCHM, ") +
                   kFanParts +
                   QStringLiteral(" FROM VELGO_E_GERAET AS ger, VELGO_E_VENT AS E_Vent, "
                                  " VELGO_LK_VENT AS LK_Vent"
                                  " WHERE ger.ARTNR_VENT=E_Vent.VENT_ARTNR And "
                                  " ger.ARTNR_VENT=LK_Vent.ARTNR AND ger.bez="));
        sql.appendValue(bez);
    } else {
        sql.append(QStringLiteral("SELECT ger.ARTNR as artNR, ger.BEZ as BEZ, E_Vent.VENT_BEZ, "
                                  "SPRACH.BEZ as VAR_VENT_BEZ, ger.ANZ_VENT, "
                                  "LK_Vent.SPANNUNG, LK_Vent.SCHUTZART, LK_Vent.FL_DURCHM,") +
                   kFanParts + QStringLiteral("\r\n FROM velgo_E_geraet as ger ,") + m_fanVariantTable +
                   QStringLiteral(
                       " as VAR_VENT, "
                       "Velgo_LK_BEZ as LK_BEZ ,VELGO_E_VENT As E_VENT, "
                       "VELGO_LK_VENT As LK_VENT, velgo_sprache SPRACH"
                       "\r\n Where ger.ARTNR = VAR_VENT.ARTNR_GRUNDGERAET AND "
                       " VAR_VENT.bez = LK_BEZ.ID AND "
                       "LK_VENT.ArtNr = VAR_VENT.ARTNR_VENT And E_VENT.VENT_ARTNR = VAR_VENT.ARTNR_VENT AND "
                       " LK_BEZ.ID= "));
        sql.appendValue(bezId);
        sql.append(QStringLiteral(" AND ger.bez="));
        sql.appendValue(bez);
        sql.append(QStringLiteral(" AND  SPRACH.bezid = LK_BEZ.id AND SPRACH.langid = "));
        sql.appendValue(int(language()));
    }
    RecordSet rst = sql.fetch(m_db);
    translateFirstRow(rst,
                      {"VENT_BEZ", "MOTOR_BEZ", "FLUEGEL_BEZ", "SCHUTZ_BEZ", "SONST1_BEZ", "SONST2_BEZ"});
    return rst;
}

std::optional<bool> Cls_Dao_Ersatzteile::isDryCooler(const QString& bez) {
    // The series decides, not the designation: a container dry cooler's type begins with C as
    // the condensers' do.
    QueryText sql(
        QStringLiteral("SELECT (SELECT count(*) FROM VELGO_LV_SRK_GRUPPE s WHERE s.bez_id = ger.bez_id), "
                       "(SELECT count(*) FROM VELGO_LV_ALV_GRUPPE a WHERE a.bez_id = ger.bez_id) "
                       "FROM VELGO_E_GERAET AS ger WHERE ger.bez="));
    sql.appendValue(bez);
    QSqlQuery query = sql.exec(m_db);
    if (!query.next()) return std::nullopt;
    const bool dryCooler = query.value(0).toInt() > 0;
    const bool condenser = query.value(1).toInt() > 0;
    if (dryCooler == condenser) return std::nullopt;
    return dryCooler;
}

RecordSet Cls_Dao_Ersatzteile::get_Recordset_Bilder(const QString& bez) {
    QueryText sql(QStringLiteral(
        "SELECT bild.Zeich_Vent as bildVent, bild.Zeich_elAbt as bildAbt, bild.Zeich_Gehaeuse as bildGeh "
        " FROM VELGO_E_GERAET AS ger, VELGO_E_BILDER AS bild"
        " Where bild.ArtNr = ger.ARTNR_GRUND_ABM  And "
        " ger.bez="));
    sql.appendValue(bez);
    RecordSet rst = sql.fetch(m_db);
    rst.moveFirst();
    return rst;
}

RecordSet Cls_Dao_Ersatzteile::get_Recordset_Gehause(const QString& bez) {
    QueryText sql(
        QStringLiteral("SELECT ger.ARTNR as artNr, ger.BEZ as BEZ, E_Geh.ARTNR as E_ARTNR, "
                       " KS.BEZ as E_BEZ, E_Bez.ZUGEH as ZUGEH"
                       " FROM VELGO_E_GERAET AS ger, VELGO_E_GEHAEUSE AS E_Geh, VELGO_E_BEZ AS E_Bez"
                       " , Velgo_E_Sprache as KS"
                       " Where ger.ARTNR_GRUND_ABM = E_Geh.ARTNR_GRUNDGERAET and "
                       " KS.BEZID = E_Bez.ID  and KS.ZUGEH=E_Bez.ZUGEH and"
                       " KS.LANGID = "));
    sql.appendValue(int(language()));
    sql.append(QStringLiteral(" and  E_Geh.BEZ_ID = E_Bez.Id and ger.bez="));
    sql.appendValue(bez);
    // The parts are listed as they were entered; the engine's join order is no order.
    sql.append(QStringLiteral(" ORDER BY E_Geh.rowid"));
    RecordSet rst = sql.fetch(m_db);
    rst.moveFirst();
    return rst;
}

QString Cls_Dao_Ersatzteile::getPreis(const QString& artNr) {
    QueryText sql(QStringLiteral(" Select BRUTTO_EURO as Preis FROM VELGO_PREISE Where ARTNR = "));
    sql.appendValue(artNr);
    QSqlQuery query = sql.exec(m_db);
    if (!query.next()) return QStringLiteral("0");
    const QVariant price = query.value(0);
    bool ok = false;
    const double value = price.toDouble(&ok);
    // A row without an amount is no price, not a zero read from nowhere.
    if (price.isNull() || !ok) return QStringLiteral("0");
    const frimo::Separators seps =
        AppControler != nullptr ? AppControler->GetEnvt().separators() : frimo::Separators::system();
    return frimo::formatGeneral(value, seps);
}

QString Cls_Dao_Ersatzteile::LieferZeiten(const QString& sZugeh) {
    QueryText sql(QStringLiteral("SELECT BEZ From VELGO_E_SPRACHE WHERE LANGID = "));
    sql.appendValue(int(language()));
    sql.append(QStringLiteral(" and  ZUGEH=20000 AND BEZID = "));
    sql.appendValue(sZugeh);
    QSqlQuery query = sql.exec(m_db);
    return query.next() ? query.value(0).toString() : QString();
}

QString Cls_Dao_Ersatzteile::getUebersetzung(const QVariant& value) {
    if (value.isNull()) return {};
    const QString text = value.toString();
    QueryText sql(QStringLiteral("SELECT KS1.BEZ From VELGO_E_Sprache as KS1, VELGO_E_Sprache as KS2 "
                                 "WHERE KS1.ID = KS2.ID AND KS1.ZUGEH = KS2.ZUGEH AND  KS1.LANGID = "));
    sql.appendValue(int(language()));
    sql.append(QStringLiteral(" and  KS2.BEZ = "));
    sql.appendValue(text);
    QSqlQuery query = sql.exec(m_db);
    if (!query.next()) return text;
    const QString translated = query.value(0).toString();
    return translated.isEmpty() ? text : translated;
}

void Cls_Dao_Ersatzteile::translateFirstRow(RecordSet& rst, std::initializer_list<const char*> columns) {
    rst.moveFirst();
    if (language() == Cls_Definitions::I_Sp_D || rst.recordCount() == 0) return;
    for (const char* column : columns) {
        const QString name = QLatin1String(column);
        if (!rst.hasField(name)) continue;
        const int index = rst.fieldIndex(name);
        // The copy's column takes texts whatever kind the query gave it.
        rst.setRowValue(rst.currentRowIndex(), index, getUebersetzung(rst.value(index)));
    }
    rst.acceptChanges();
    rst.moveFirst();
}
