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

QVariant rowValue(const RecordSet& rst, int row, const char* column) {
    const int field = rst.fieldIndex(QLatin1String(column));
    return field < 0 ? QVariant() : rst.rowValue(row, field);
}

} // namespace frimo::report
