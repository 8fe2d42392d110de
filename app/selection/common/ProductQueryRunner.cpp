#include "selection/common/ProductQueryRunner.h"

#include "core/model/NumberFormat.h"

#include <QSqlRecord>

QueryRow::QueryRow(const QSqlQuery& query) : m_query(query) {
    const QSqlRecord record = query.record();
    // The first column of a name wins, as a look-up by name finds it.
    for (int i = record.count() - 1; i >= 0; --i)
        m_columns.insert(record.fieldName(i).toUpper(), i);
}

bool QueryRow::istFeldVorhanden(const QString& name) const {
    return m_columns.contains(name.toUpper());
}

int QueryRow::column(const QString& name, bool required) const {
    const auto it = m_columns.constFind(name.toUpper());
    if (it != m_columns.constEnd()) return *it;
    if (required) throw SqlError(QStringLiteral("the product query returned no column ") + name);
    return -1;
}

QVariant QueryRow::value(int column) const {
    const QVariant v = m_query.value(column);
    return v.isNull() ? QVariant() : v;
}

QVariant QueryRow::value(const QString& name) const {
    return value(column(name));
}

QVariant QueryRow::getFeldwertOderVorgabe(const QString& name, const QVariant& vorgabe) const {
    return istFeldVorhanden(name) ? value(name) : vorgabe;
}

namespace frimo {

double priceFactor(const SearchRequest& request) {
    bool ok = false;
    double factor = 0;
    if (request.v_Where_muss.typeId() == QMetaType::QString) {
        // The settings' text of the factor is in the user's number format.
        const auto parsed = parseLocaleNumber(request.v_Where_muss.toString(), Separators::system());
        ok = parsed.has_value();
        factor = parsed.value_or(0);
    } else {
        factor = request.v_Where_muss.toDouble(&ok);
    }
    if (!request.v_Where_muss.isValid() || !ok)
        throw SqlError(QStringLiteral("the price factor (currency and discount) is not set or not a number"));
    return factor;
}

int runProductQuery(const SearchRequest& request, const QSqlDatabase& db,
                    const std::function<void(const QueryRow&)>& onRow) {
    QSqlQuery query = request.query().exec(db);
    const QueryRow row(query);
    int count = 0;
    while (query.next()) {
        ++count;
        onRow(row);
    }
    return count;
}

} // namespace frimo
