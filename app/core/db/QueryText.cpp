/*
 * Builds an SQL statement as text with a separate list of bound values, runs it on SQLite and
 * copies results into a RecordSet. The append methods grow m_text and m_values side by side, and
 * binding relies on the n-th "?" belonging to the n-th value. Marks record the span of text and
 * values that a tagged condition takes up, and without() uses those spans to build the statement
 * again with some conditions left out. exec() binds through QSqlQuery and feeds fetch(), while
 * run() prepares and executes a SqliteStatement.
 */
#include "core/db/QueryText.h"

#include "core/db/RecordSet.h"
#include "core/db/SqliteStatement.h"

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>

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
    for (Mark mark : other.m_marks) {
        // The offsets move by the sizes that this text and value list have before the append, so
        // the marks are shifted before the lines below grow both. With 10 characters and 2 values
        // here, a mark at [0, 4) with first value 0 becomes [10, 14) with first value 2.
        mark.begin += m_text.size();
        mark.end += m_text.size();
        mark.firstValue += m_values.size();
        m_marks.append(mark);
    }
    m_text += other.m_text;
    m_values += other.m_values;
    return *this;
}

QueryText& QueryText::appendMarked(int tag, const QueryText& part) {
    // Taken before append(), while the current sizes still name the place where `part` will start.
    const Mark mark{
        tag, m_text.size(), m_text.size() + part.m_text.size(), m_values.size(), part.m_values.size(), false};
    append(part);
    m_marks.append(mark);
    return *this;
}

QList<int> QueryText::markedTags() const {
    QList<int> tags;
    for (const Mark& mark : m_marks)
        if (!tags.contains(mark.tag)) tags.append(mark.tag);
    return tags;
}

QVariant QueryText::markedValue(int tag) const {
    for (const Mark& mark : m_marks)
        if (mark.tag == tag && mark.valueCount > 0) return m_values.value(mark.firstValue);
    return {};
}

QueryText QueryText::without(const std::function<bool(int)>& drop) const {
    // The parts were appended whole, one after another: they do not overlap.
    QList<Mark> marks = m_marks;
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.begin < b.begin; });
    QueryText out;
    qsizetype text = 0;
    qsizetype value = 0;
    // Copies text and values up to the given ends and moves both cursors there. With "x where a=?
    // and b=?" marked at [8, 16) and [16, 19), dropping the first part copies "x where ", sets the
    // cursors to 16 and 1, then copies "b=?", whose mark becomes [8, 11) with first value 0.
    const auto keep = [&](qsizetype textEnd, qsizetype valueEnd) {
        if (textEnd > text) out.m_text += m_text.mid(text, textEnd - text);
        text = std::max(text, textEnd);
        for (; value < valueEnd; ++value)
            out.m_values.append(m_values[value]);
    };
    for (const Mark& mark : marks) {
        keep(mark.begin, mark.firstValue);
        if (!drop(mark.tag)) {
            // The mark is rewritten to its place in `out`, so that without() can be called on the
            // result again.
            Mark moved = mark;
            moved.begin = out.m_text.size();
            moved.firstValue = out.m_values.size();
            keep(mark.end, mark.firstValue + mark.valueCount);
            moved.end = out.m_text.size();
            out.m_marks.append(moved);
            continue;
        }
        // A part that lost its trailing " and " (the last condition of a WHERE) takes the one
        // before it along, so that the statement stays whole.
        if (mark.cut && out.m_text.endsWith(QLatin1String(" and "))) {
            out.m_text.chop(5);
            // A kept part that ended in this " and " shrinks with the text and counts as cut
            // itself, so that dropping it in a later without() trims the condition before it in
            // turn.
            for (Mark& kept : out.m_marks) {
                if (kept.end <= out.m_text.size()) continue;
                kept.end = out.m_text.size();
                kept.cut = true;
            }
        }
        // Both cursors jump over the dropped part. Moving only the text cursor would leave its
        // values in the list and pair every later "?" with the wrong one.
        text = std::max(text, mark.end);
        value = std::max(value, mark.firstValue + mark.valueCount);
    }
    keep(m_text.size(), m_values.size());
    return out;
}

void QueryText::chop(int count) {
    if (count <= 0) return;
    // Checked before anything changes: a "?" cut off here would leave a value in m_values without
    // a placeholder.
    if (m_text.right(count).contains(QLatin1Char('?')))
        throw SqlError(QStringLiteral("cutting the query text would remove a bound value"));
    m_text.chop(count);
    // A marked part that reached the end loses the characters cut (a trailing " and ").
    for (Mark& mark : m_marks) {
        if (mark.end <= m_text.size()) continue;
        mark.end = m_text.size();
        // A mark that lay wholly in the cut text becomes empty at the new end, instead of
        // beginning after it ends.
        mark.begin = std::min(mark.begin, mark.end);
        mark.cut = true;
    }
}

QString QueryText::displayText() const {
    QString out;
    int next = 0;
    for (const QChar c : m_text) {
        // Once the values run out, a further "?" is written as it stands. With the values it's and
        // Null, "a=? and b=?" reads a='it''s' and b=NULL.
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

namespace {

[[noreturn]] void failed(const QSqlQuery& query, const QString& text) {
    const QSqlError error = query.lastError();
    QString databaseText = error.databaseText();
    if (databaseText.isEmpty()) databaseText = error.driverText();
    throw SqlError(error.text() + QStringLiteral(" [") + text + QLatin1Char(']'), error.nativeErrorCode(),
                   databaseText);
}

} // namespace

QSqlQuery QueryText::exec(const QSqlDatabase& db) const {
    QSqlQuery query(db);
    // Lets the driver drop rows already passed; fetch() and copyRows() only step forward with
    // next(). It has to be set before the query runs.
    query.setForwardOnly(true);
    if (!query.prepare(m_text)) failed(query, m_text);
    for (int i = 0; i < m_values.size(); ++i)
        query.bindValue(i, m_values[i]);
    if (!query.exec()) failed(query, m_text);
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
        // Nulls do not take part in the decision. The values 1, 2.5, 3 go from Integer to Double
        // and stay there; 1 and 'a' give Variant at once; a column with nothing but Nulls stays
        // Variant.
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
        // Three columns "bez" become bez, bez1 and bez2: the third finds bez1 taken and counts on.
        // appendField() would throw on a repeated name.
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
    // Fields beyond the query's columns stay Null, and columns beyond the fields are not read.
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
