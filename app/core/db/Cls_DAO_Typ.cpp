/*
 * Turns a type preselection into one catalogue query and its result into a list. The query is put
 * together from three parts, the column list, the table list and the conditions, which grow side
 * by side and are joined at the end. Air coolers and the other two lines use different tables and
 * conditions, and the air coolers also return a second column. The reading method must therefore
 * sort the device types just as the query builder does.
 */
#include "core/db/Cls_DAO_Typ.h"

#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"

#include <QSqlQuery>

namespace {

// Gives an empty suffix outside the three air-cooler lines, so "JX" then yields the same code
// twice, which changes nothing in an IN list.
QString lineSuffix(int16_t deviceType) {
    switch (deviceType) {
    case Cls_Definitions::I_LKR:
        return QStringLiteral("F");
    case Cls_Definitions::I_LKS:
        return QStringLiteral("G");
    case Cls_Definitions::I_LKP:
        return QStringLiteral("N");
    default:
        return {};
    }
}

/// A text that joins several values with "','" (as the callers pass lists) as its values.
QVariantList listValues(const QString& joined) {
    // "A','B" gives A and B. A text without the separator gives one value, even when it is empty,
    // so the IN lists built from this are never empty.
    QVariantList values;
    for (const QString& part : joined.split(QStringLiteral("','")))
        values.append(part);
    return values;
}

// Text is trimmed and read with a decimal point whatever the locale: " 4 " gives 4, "2,5" throws.
QVariant fanCount(const QVariant& v_AnzVent) {
    bool ok = false;
    const double d = v_AnzVent.typeId() == QMetaType::QString ? v_AnzVent.toString().trimmed().toDouble(&ok)
                                                              : v_AnzVent.toDouble(&ok);
    if (!ok || !v_AnzVent.isValid())
        throw SqlError(QStringLiteral("the fan count '%1' is not a number").arg(v_AnzVent.toString()));
    // A whole number goes into the query as an integer, 4.0 as 4; 2.5 stays a double.
    if (d == double(qint64(d))) return QVariant(qlonglong(d));
    return QVariant(d);
}

} // namespace

// The three special codes match in any case, other codes keep theirs. With I_LKS, "qxi" gives
// QXIG, "JX" gives JX and JXG, and "WJ" gives WJIG with an added I.
QStringList Cls_DAO_Typ::seriesCodes(const QString& s_TypId, int16_t i_GeraeteId) {
    const QString upper = s_TypId.toUpper();
    const QString suffix = lineSuffix(i_GeraeteId);
    if (upper == QLatin1String("QXI")) return {QStringLiteral("QXI") + suffix};
    if (upper == QLatin1String("JX")) return {QStringLiteral("JX"), QStringLiteral("JX") + suffix};
    if (upper == QLatin1String("WJ")) return {QStringLiteral("WJI") + suffix};
    QStringList codes;
    for (const QVariant& v : listValues(s_TypId))
        codes.append(v.toString());
    return codes;
}

QueryText Cls_DAO_Typ::listQuery(const QString& s_TypId, const QString& s_LammId, const QVariant& v_AnzVent,
                                 bool b_elAbtau, int16_t i_GeraeteId, int16_t destID) {
    const bool airCooler = i_GeraeteId == Cls_Definitions::I_LKR || i_GeraeteId == Cls_Definitions::I_LKS ||
                           i_GeraeteId == Cls_Definitions::I_LKP;
    const bool lv = i_GeraeteId == Cls_Definitions::I_VFL || i_GeraeteId == Cls_Definitions::I_RKL;
    // Leaves before the fan count is read, so for other device types even an unreadable count does
    // not throw.
    if (!airCooler && !lv) return {};

    const QVariant count = fanCount(v_AnzVent);
    // A count of -1 means no preselection: the condition becomes "> -1" and accepts 0 and up,
    // while 4 asks for exactly 4.
    const bool exact = count.toDouble() > -1;
    QVariantList codes;
    for (const QString& code : seriesCodes(s_TypId, i_GeraeteId))
        codes.append(code);

    // Air coolers also give each unit's fin class: its designation need not name it.
    QueryText select(airCooler ? QStringLiteral("SELECT g.bez , g.la_id , ")
                               : QStringLiteral("SELECT g.bez , "));
    QueryText tables;
    // The comparison is strict: with destID 10 a unit of level 9 is listed, one of level 10 is
    // not.
    QueryText where(QStringLiteral("WHERE g.versionsverwaltung<"));
    where.appendValue(int(destID))
        .append(" AND ")
        .append("bez_id IN (")
        .appendValueList(codes)
        .append(") AND ");
    if (airCooler) {
        tables.append(QStringLiteral("FROM velgo_lk_geraet g, "));
        where.append("UCASE(g.el_abt)=")
            .appendValue(b_elAbtau ? QStringLiteral("JA") : QStringLiteral("NEIN"));
        where.append(" AND ");
        where.append("g.la_id in(").appendValueList(listValues(s_LammId)).append(") AND ");
        tables.append("velgo_lk_daten , ");
        where.append("g.artnr_grund_leistung=velgo_lk_daten.artnr and ");
        where.append(exact ? "velgo_lk_daten.anz_vent =" : "velgo_lk_daten.anz_vent >").appendValue(count);
    } else {
        tables.append(QStringLiteral("FROM velgo_lv_geraet g, "));
        // Here s_LammId holds the operating mode, not fin classes; a blank one drops the
        // condition.
        if (!s_LammId.trimmed().isEmpty())
            where.append("UCASE(g.Betriebsart)=").appendValue(s_LammId.toUpper()).append(" and ");
        tables.append("velgo_lv_daten , ");
        where.append("g.artnr=velgo_lv_daten.artnr and ");
        where.append(exact ? "velgo_lv_daten.anz_vent =" : "velgo_lv_daten.anz_vent >").appendValue(count);
    }
    where.append("  and ");
    // Each part ends in a joining piece too many. Cutting 2, 2 and 5 characters removes the comma
    // or "and" but leaves a blank before the next keyword.
    select.chop(2);
    tables.chop(2);
    where.chop(5);
    return select.append(tables).append(where).append("ORDER BY g.bez");
}

void Cls_DAO_Typ::GetDataListGeraeteAuswahl(RecordSet& rst_list, const QString& s_TypId,
                                            const QString& s_LammId, const QVariant& v_AnzVent,
                                            bool b_elAbtau, int16_t i_GeraeteId, int16_t destID) {
    // Emptied first, so that after an exception the caller holds no rows of an earlier selection.
    rst_list = RecordSet();
    const QueryText sql = listQuery(s_TypId, s_LammId, v_AnzVent, b_elAbtau, i_GeraeteId, destID);
    RecordSet list;
    list.appendField(QStringLiteral("Typ"), RecordSet::FieldType::Variant);
    const bool finClass = i_GeraeteId == Cls_Definitions::I_LKR || i_GeraeteId == Cls_Definitions::I_LKS ||
                          i_GeraeteId == Cls_Definitions::I_LKP;
    // The field order must follow the column order of the query, as rows are filled by position.
    if (finClass) list.appendField(QStringLiteral("la_id"), RecordSet::FieldType::Variant);
    if (!sql.isEmpty()) {
        QSqlQuery query = sql.exec(frimo::g_ConnProdukt());
        // Null becomes an empty text, so each field of a row holds text.
        const auto text = [](const QVariant& v) {
            return v.isNull() ? QVariant(QString()) : QVariant(v.toString());
        };
        while (query.next()) {
            if (finClass)
                list.appendLoadedRow({text(query.value(0)), text(query.value(1))});
            else
                list.appendLoadedRow({text(query.value(0))});
        }
    }
    list.moveFirst();
    rst_list = list;
}
