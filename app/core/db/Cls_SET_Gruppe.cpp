/*
 * Builds group record sets and holds one per device type: the five columns come first, then the
 * rows, and the stored set is handed out by pointer.
 */
#include "core/db/Cls_SET_Gruppe.h"

#include <QSqlQuery>

namespace {

QVariant orEmpty(const QVariant& v, const QVariant& converted) {
    // Conversion turns a Null into 0, so that result is dropped here to keep a missing temperature
    // apart from a real 0.
    return (!v.isValid() || v.isNull()) ? QVariant(QString()) : converted;
}

} // namespace

void Cls_SET_Gruppe::CreateRstUnboundedColums(RecordSet& rst_Gruppe) {
    RecordSet rst;
    for (const char* name : {"Id", "Tl_Min", "Tl_Max", "Bez_Id", "La_Id"})
        rst.appendField(QLatin1String(name), RecordSet::FieldType::Variant);
    rst_Gruppe = rst;
}

void Cls_SET_Gruppe::AddRecordToRstUnbounded(RecordSet& rst_Gruppe, const QVariant& i_Id,
                                             const QVariant& d_Tl_Min, const QVariant& d_Tl_Max,
                                             const QVariant& s_Bez_ID, const QVariant& s_La_Id) {
    // Indexes must follow the field order of CreateRstUnboundedColums.
    QVector<QVariant> values(5);
    values[0] = orEmpty(i_Id, QVariant(int(int16_t(i_Id.toInt()))));
    values[1] = orEmpty(d_Tl_Min, QVariant(d_Tl_Min.toDouble()));
    values[2] = orEmpty(d_Tl_Max, QVariant(d_Tl_Max.toDouble()));
    values[3] = orEmpty(s_Bez_ID, QVariant(s_Bez_ID.toString()));
    values[4] = orEmpty(s_La_Id, QVariant(s_La_Id.toString()));
    rst_Gruppe.appendLoadedRow(values);
}

void Cls_SET_Gruppe::SetRstGruppe(int16_t i_GeraeteId, const RecordSet& rst_UnBounded) {
    // Types outside 0 to 5 are ignored silently.
    if (i_GeraeteId < 0 || i_GeraeteId >= int16_t(m_sets.size())) return;
    m_sets[std::size_t(i_GeraeteId)] = rst_UnBounded;
}

RecordSet* Cls_SET_Gruppe::GetRstGruppe(int16_t i_GeraeteId) {
    if (i_GeraeteId < 0 || i_GeraeteId >= int16_t(m_sets.size())) return nullptr;
    auto& set = m_sets[std::size_t(i_GeraeteId)];
    // Points into m_sets, so it must not outlive this object, and a later SetRstGruppe for the
    // type changes what it shows.
    return set ? &*set : nullptr;
}
