/*
 * Reads the group table of each device type from the product database. GetDataGruppe() goes
 * through kDeviceTypes, runs groupQuery() for each and stores one record set per type in the
 * Cls_SET_Gruppe; GetGroupNames() is independent of it and fetches only designations and codes for
 * one type.
 */
#include "core/db/Cls_DAO_Gruppe.h"

#include "core/db/Cls_Persistent.h"
#include "core/db/Cls_SET_Gruppe.h"
#include "core/model/Cls_Definitions.h"

#include <QSqlQuery>

#include <stdexcept>

namespace {

/// Device types in reading order; 99 ends the list.
constexpr int16_t kDeviceTypes[] = {0, 1, 2, 3, 4, 99};

// Decides both whether la_id is selected and whether a fifth column is read; the two must agree,
// as the query has only four columns otherwise.
bool hasFinClass(int16_t deviceType) {
    return deviceType == Cls_Definitions::I_LKR || deviceType == Cls_Definitions::I_LKP ||
           deviceType == Cls_Definitions::I_LKS;
}

QString tableOf(int16_t deviceType) {
    switch (deviceType) {
    case Cls_Definitions::I_LKR:
        return QStringLiteral("velgo_lk_dx_gruppe");
    case Cls_Definitions::I_LKS:
        return QStringLiteral("velgo_lk_slk_gruppe");
    case Cls_Definitions::I_LKP:
        return QStringLiteral("velgo_lk_plk_gruppe");
    case Cls_Definitions::I_RKL:
        return QStringLiteral("velgo_lv_srk_gruppe");
    case Cls_Definitions::I_VFL:
        return QStringLiteral("velgo_lv_alv_gruppe");
    default:
        throw std::out_of_range("device type out of range");
    }
}

} // namespace

QueryText Cls_DAO_Gruppe::groupQuery(int16_t deviceType) {
    const QString select = hasFinClass(deviceType)
                               ? QStringLiteral("SELECT id, tl_min, tl_max, bez_id, la_id ")
                               : QStringLiteral("SELECT id, tl_min, tl_max, bez_id ");
    return QueryText(select + "FROM " + tableOf(deviceType) + " " + "ORDER BY bez_id");
}

QueryText Cls_DAO_Gruppe::groupNameQuery(int16_t deviceType) {
    return QueryText("Select bez, bez_id FROM " + tableOf(deviceType) + " ORDER BY bez");
}

RecordSet Cls_DAO_Gruppe::GetGroupNames(int16_t deviceType) {
    RecordSet rst = groupNameQuery(deviceType).fetch(frimo::g_ConnProdukt());
    rst.moveFirst();
    return rst;
}

void Cls_DAO_Gruppe::GetDataGruppe(std::unique_ptr<Cls_SET_Gruppe>& Set_Gruppe) {
    // A set that exists is kept and its record sets are replaced one by one: when type 3 fails,
    // types 0 to 2 already hold their new rows.
    if (!Set_Gruppe) Set_Gruppe = std::make_unique<Cls_SET_Gruppe>();
    for (const int16_t deviceType : kDeviceTypes) {
        if (deviceType == 99) continue;
        const QueryText sql = groupQuery(deviceType);
        QSqlQuery query = sql.exec(frimo::g_ConnProdukt());
        RecordSet rst;
        Cls_SET_Gruppe::CreateRstUnboundedColums(rst);
        const bool fin = hasFinClass(deviceType);
        while (query.next()) {
            // The record takes five values for every type; without la_id the fifth is an empty
            // text.
            Cls_SET_Gruppe::AddRecordToRstUnbounded(rst, query.value(0), query.value(1), query.value(2),
                                                    query.value(3),
                                                    fin ? query.value(4) : QVariant(QString()));
        }
        if (rst.rows().empty())
            throw SqlError(QStringLiteral("the group table holds no row [%1]").arg(sql.text()));
        // Puts the set on its first row, since appending may have left it elsewhere.
        rst.moveFirst();
        Set_Gruppe->SetRstGruppe(deviceType, rst);
    }
}
