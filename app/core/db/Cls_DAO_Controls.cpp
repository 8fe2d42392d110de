/*
 * Reads the control items of one device type in one language into a record set, and the series ids
 * of its group table into a list. GetControlTabelItems() builds both queries, fills the set row by
 * row through a field table that maps each field to a query column, and hands both results over at
 * the end. The column numbers of the field tables and the select lists of itemQuery() depend on
 * each other and must be changed together.
 */
#include "core/db/Cls_DAO_Controls.h"

#include "core/db/Cls_Persistent.h"
#include "core/model/Cls_Definitions.h"

#include <QSqlQuery>

#include <stdexcept>

namespace {

// Chooses between the two layouts. A type that is neither of these takes the air-cooler side,
// where industrialColumns() throws for an unknown one.
bool isLvLine(int16_t viewActId) {
    return viewActId == Cls_Definitions::I_RKL || viewActId == Cls_Definitions::I_VFL;
}

/// A field of the item set and the query column it takes (-1: none).
struct ItemField {
    const char* name;
    int column;
};

// The array order is the field order of the set, the number the position in the select list, and
// the two differ: BEZ is field 16 but reads column 18, BEZ_ID is field 17 and reads column 16.
const ItemField kAirCoolerFields[] = {
    {"QX", 0},   {"QXI", 1},      {"WJ", 2},   {"JXF", 3},     {"JXG", 4},    {"JXN", 5},    {"JQ", 6},
    {"JW", 7},   {"QJ", 8},       {"VQ", 9},   {"QZ", 10},     {"JZ", 11},    {"JYnu", 12},  {"JYka", 13},
    {"UXU", 14}, {"SORT_ID", 15}, {"BEZ", 18}, {"BEZ_ID", 16}, {"ZUGEH", 17}, {"CtrId", 19}, {"SubCtrId", 20},
};

// Reserve1 and Reserve2 have no column in the query, so 24 columns fill a set of 26 fields.
const ItemField kLvFields[] = {
    {"CQV", 0},       {"CQH", 1},       {"GQV", 2},      {"GQH", 3},   {"YQH", 4},     {"YQV", 5},
    {"Reserve1", -1}, {"Reserve2", -1}, {"SORT_ID", 18}, {"BEZ", 21},  {"BEZ_ID", 19}, {"ZUGEH", 20},
    {"CtrId", 22},    {"SubCtrId", 23}, {"CCQV", 6},     {"CJVK", 7},  {"CJHK", 8},    {"CJVR", 9},
    {"CJHR", 10},     {"CGQV", 11},     {"GJVK", 12},    {"GJHK", 13}, {"GJVR", 14},   {"GJHR", 15},
    {"NQV", 16},      {"NQH", 17},
};

/// The industrial-series columns of the air-cooler lines, read under fixed aliases.
struct IndustrialColumns {
    const char* qx;
    const char* wj;
};

// The three air-cooler types differ in these two columns alone; the aliases QX_IND and WJ_IND
// stand at positions 1 and 2 whichever is chosen.
IndustrialColumns industrialColumns(int16_t viewActId) {
    switch (viewActId) {
    case Cls_Definitions::I_LKS:
        return {"QXIG", "WJIG"};
    case Cls_Definitions::I_LKP:
        return {"QXIN", "WJIN"};
    case Cls_Definitions::I_LKR:
        return {"QXIF", "WJIF"};
    default:
        throw std::out_of_range("device type out of range");
    }
}

QString groupTable(int16_t viewActId) {
    switch (viewActId) {
    case Cls_Definitions::I_LKS:
        return Cls_Definitions::S_LKS_TypTbl;
    case Cls_Definitions::I_LKP:
        return Cls_Definitions::S_LKP_TypTbl;
    case Cls_Definitions::I_LKR:
        return Cls_Definitions::S_LKR_TypTbl;
    case Cls_Definitions::I_RKL:
        return Cls_Definitions::S_SRK_TypTbl;
    case Cls_Definitions::I_VFL:
        return Cls_Definitions::S_ALV_TypTbl;
    default:
        throw std::out_of_range("device type out of range");
    }
}

} // namespace

QueryText Cls_DAO_Controls::itemQuery(int16_t langId, int16_t viewActId) {
    QueryText sql;
    if (isLvLine(viewActId)) {
        sql.append("SELECT b.CQV, b.CQH, b.GQV, b.GQH, ")
            .append("b.YQH, b.YQV, ")
            .append("b.CCQV, ")
            .append("b.CJVK, b.CJHK, b.CJVR, b.CJHR, ")
            .append("b.CGQV, b.GJVK, b.GJHK, b.GJVR, b.GJHR, b.NQV, b.NQH, ");
    } else {
        const IndustrialColumns ind = industrialColumns(viewActId);
        sql.append("SELECT b.QX, b.")
            .append(QLatin1String(ind.qx))
            .append(" as QX_IND, ")
            .append("b.")
            .append(QLatin1String(ind.wj))
            .append(" as WJ_IND, ")
            .append("b.JXF, b.JXG, b.JXN, b.JQ_D, ")
            .append("b.JW, b.ZJ, b.VQ, b.QZ_D, b.JZ_C, b.JYNu, b.JYka, b.UXU, ");
    }
    // The six columns both layouts share come last: they start at position 15 for air coolers and
    // at 18 for the other layout. The inner join leaves out an item that has no text in langId.
    sql.append("b.SORT_ID, b.id, b.zugeh, s.bez,s.ctrid, s.subctrid ")
        .append("FROM velgo_lk_bez b, velgo_sprache s ")
        .append("WHERE b.id=s.bezid and s.langid=")
        .appendValue(int(langId))
        .append(" ")
        .append("ORDER BY b.SORT_ID");
    return sql;
}

QueryText Cls_DAO_Controls::seriesQuery(int16_t viewActId) {
    return QueryText("SELECT bez_id " + QStringLiteral("FROM ") + groupTable(viewActId) + " " +
                     "ORDER BY id");
}

// Variant fields, because one field can hold a number in one row and the empty text put in for a
// Null in another.
RecordSet Cls_DAO_Controls::createItemSet(int16_t viewActId) {
    RecordSet rst;
    if (isLvLine(viewActId)) {
        for (const ItemField& f : kLvFields)
            rst.appendField(QLatin1String(f.name), RecordSet::FieldType::Variant);
    } else {
        for (const ItemField& f : kAirCoolerFields)
            rst.appendField(QLatin1String(f.name), RecordSet::FieldType::Variant);
    }
    return rst;
}

void Cls_DAO_Controls::GetControlTabelItems(int16_t s_LangId, RecordSet& rst_Complete, int16_t& i_ErrorId,
                                            int16_t i_ViewActId, QStringList& sa_TypGeraeteId) {
    // Both queries are built before either runs, so an unknown device type throws before the
    // database is asked.
    const QueryText items = itemQuery(s_LangId, i_ViewActId);
    const QueryText series = seriesQuery(i_ViewActId);

    RecordSet rst = createItemSet(i_ViewActId);
    QSqlQuery query = items.exec(frimo::g_ConnProdukt());
    const bool lv = isLvLine(i_ViewActId);
    const ItemField* fields = lv ? kLvFields : kAirCoolerFields;
    const int count = lv ? int(std::size(kLvFields)) : int(std::size(kAirCoolerFields));
    int rows = 0;
    while (query.next()) {
        QVector<QVariant> values(count);
        for (int i = 0; i < count; ++i) {
            const ItemField& f = fields[i];
            if (f.column < 0) continue; // no source: stays empty (Null)
            const QVariant v = query.value(f.column);
            // A Null does not stop the reading. The error id is set here and nowhere cleared, so
            // the caller has to reset it before the call to learn about this one.
            if (v.isNull()) {
                values[i] = QString();
                i_ErrorId = I_ErrNullValue;
            } else if (qstrcmp(f.name, "BEZ") == 0) {
                values[i] = v.toString();
            } else {
                bool ok = false;
                const double d = v.toDouble(&ok);
                // The range is tested before the rounding, so the cast to 16 bits cannot overflow:
                // 32767 passes, 32767.4 is refused, 2.5 becomes 3.
                if (!ok || d < -32768 || d > 32767)
                    throw SqlError(QStringLiteral("control item %1: '%2' is not a 16-bit number")
                                       .arg(QLatin1String(f.name), v.toString()));
                values[i] = int(int16_t(qRound(d)));
            }
        }
        rst.appendLoadedRow(values);
        ++rows;
    }
    if (rows == 0)
        throw SqlError(
            QStringLiteral("no control items for language %1 [%2]").arg(s_LangId).arg(items.text()));
    rst.moveLast(); // the set stays on its last record; readers move to the first themselves

    QStringList ids;
    QSqlQuery seriesRows = series.exec(frimo::g_ConnProdukt());
    bool any = false;
    while (seriesRows.next()) {
        const QString id = seriesRows.value(0).toString();
        // Only neighbours are compared, and the rows come in the order of id, not of bez_id: 3, 3,
        // 5, 3 gives the list 3, 5, 3.
        if (!any || id != ids.last()) ids.append(id);
        any = true;
    }
    if (!any) throw SqlError(QStringLiteral("the group table holds no row [%1]").arg(series.text()));

    // Handed over after the last check, so that an exception leaves the caller's set and list as
    // they were.
    rst_Complete = rst;
    sa_TypGeraeteId = ids;
}
