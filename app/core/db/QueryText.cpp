#include "core/db/QueryText.h"

#include "core/db/RecordSet.h"
#include "core/db/SqliteStatement.h"

#include <QSqlError>
#include <QSqlRecord>

QueryText& QueryText::append(const QString& text) {
    m_text += text;
    return *this;
}

QueryText& QueryText::appendValue(const QVariant& value) {
    m_text += QLatin1Char('?');
    m_values.append(value);
    return *this;
}

QueryText& QueryText::appendValueList(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0) m_text += QLatin1Char(',');
        appendValue(values[i]);
    }
    return *this;
}

QueryText& QueryText::append(const QueryText& other) {
    m_text += other.m_text;
    m_values += other.m_values;
    return *this;
}

void QueryText::chop(int count) {
    if (count <= 0) return;
    if (m_text.right(count).contains(QLatin1Char('?')))
        throw SqlError(QStringLiteral("cutting the query text would remove a bound value"));
    m_text.chop(count);
}

QString QueryText::displayText() const {
    QString out;
    int next = 0;
    for (const QChar c : m_text) {
        if (c != QLatin1Char('?') || next >= m_values.size()) {
            out += c;
            continue;
        }
        const QVariant& v = m_values[next++];
        if (!v.isValid() || v.isNull()) {
            out += QStringLiteral("NULL");
        } else if (v.typeId() == QMetaType::QString) {
            QString t = v.toString();
            t.replace(QLatin1Char('\''), QStringLiteral("''"));
            out += QLatin1Char('\'') + t + QLatin1Char('\'');
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            out += QString::number(v.toDouble(), 'g', 17);
        } else if (v.typeId() == QMetaType::Bool) {
            out += v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        } else {
            out += v.toString();
        }
    }
    return out;
}

QueryText::QueryText(const QString& text, const QVariantList& values) : m_text(text), m_values(values) {
    if (text.count(QLatin1Char('?')) != values.size())
        throw SqlError(QStringLiteral("a statement's placeholders and values differ in number [") + text +
                       QLatin1Char(']'));
}

QSqlQuery QueryText::exec(const QSqlDatabase& db) const {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(m_text))
        throw SqlError(query.lastError().text() + QStringLiteral(" [") + m_text + QLatin1Char(']'));
    for (int i = 0; i < m_values.size(); ++i)
        query.bindValue(i, m_values[i]);
    if (!query.exec())
        throw SqlError(query.lastError().text() + QStringLiteral(" [") + m_text + QLatin1Char(']'));
    return query;
}

frimo::SqliteStatement QueryText::run(const QSqlDatabase& db) const {
    frimo::SqliteStatement statement = prepare(db);
    runPrepared(statement);
    return statement;
}

frimo::SqliteStatement QueryText::prepare(const QSqlDatabase& db) const {
    return frimo::SqliteStatement(db, m_text);
}

void QueryText::runPrepared(frimo::SqliteStatement& statement) const {
    statement.exec(m_values);
}

namespace {

RecordSet::FieldType fieldTypeOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return RecordSet::FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return RecordSet::FieldType::Double;
    case QMetaType::Bool:
        return RecordSet::FieldType::Boolean;
    default:
        return RecordSet::FieldType::Text;
    }
}

} // namespace

RecordSet QueryText::fetch(const QSqlDatabase& db) const {
    QSqlQuery query = exec(db);
    const QSqlRecord record = query.record();
    std::vector<QVector<QVariant>> rows;
    while (query.next()) {
        QVector<QVariant> values(record.count());
        for (int i = 0; i < record.count(); ++i)
            values[i] = query.value(i);
        rows.push_back(std::move(values));
    }
    // SQLite columns have no declared type in a result: the values decide. A column whose
    // values differ in kind stays Variant, so that nothing is converted on the way.
    RecordSet rst;
    for (int i = 0; i < record.count(); ++i) {
        bool decided = false;
        RecordSet::FieldType type = RecordSet::FieldType::Variant;
        for (const auto& row : rows) {
            const QVariant& v = row[i];
            if (!v.isValid() || v.isNull()) continue;
            const RecordSet::FieldType t = fieldTypeOf(v);
            if (!decided) {
                type = t;
                decided = true;
            } else if (t != type) {
                const bool numbers =
                    (t == RecordSet::FieldType::Integer || t == RecordSet::FieldType::Double) &&
                    (type == RecordSet::FieldType::Integer || type == RecordSet::FieldType::Double);
                if (!numbers) {
                    type = RecordSet::FieldType::Variant;
                    break;
                }
                type = RecordSet::FieldType::Double;
            }
        }
        // Duplicate result names (two "bez" columns) keep their place under a numbered name.
        QString name = record.fieldName(i);
        for (int n = 1; rst.hasField(name); ++n)
            name = record.fieldName(i) + QString::number(n);
        rst.appendField(name, type);
    }
    for (const auto& row : rows)
        rst.appendLoadedRow(row);
    rst.moveFirst();
    return rst;
}

void copyRows(QSqlQuery& query, RecordSet& rst) {
    const int columns = std::min(rst.fieldCount(), query.record().count());
    while (query.next()) {
        QVector<QVariant> values(rst.fieldCount());
        for (int i = 0; i < columns; ++i) {
            const QVariant v = query.value(i);
            values[i] = v.isNull() ? QVariant() : v;
        }
        rst.appendLoadedRow(values);
    }
}
