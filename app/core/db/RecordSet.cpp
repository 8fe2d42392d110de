/*
 * Keeps typed rows in memory and walks them through a sorted and filtered list of row numbers, the
 * view. The rows live in a Table that clones share, while position, sort, filter and view belong
 * to each set. Adding, deleting or removing rows raises the table's version, and readers call
 * refreshView(), which rebuilds a view whose version differs. Editing a value marks its row but
 * leaves the version alone. Deleted rows stay in the table, out of the view, until acceptChanges()
 * removes them. The value arrays of wide rows are recycled through a pool that the sets of all
 * threads share.
 */
#include "core/db/RecordSet.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace {

// Bool counts as a number, so true compares as 1 and false as 0.
bool isNumeric(const QVariant& v) {
    const int id = v.typeId();
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double ||
           id == QMetaType::Bool || id == QMetaType::UInt || id == QMetaType::ULongLong ||
           id == QMetaType::Float || id == QMetaType::Short;
}

// Null comes before any value, and two Nulls are equal. Two numbers compare by value, so 9 comes
// before 10; when either side is not a number both are read as text, where "10" comes before "9".
int compareValues(const QVariant& a, const QVariant& b) {
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull) return aNull == bNull ? 0 : (aNull ? -1 : 1);
    if (isNumeric(a) && isNumeric(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

/// The value arrays of the rows of sets let go of, emptied, for the rows of later sets of as many
/// fields. A large search result is let go of when the next one is shown; its arrays serve the
/// search after: the result's memory is taken up again instead of being given back to the system
/// and asked for anew, which costs a large search more than filling its rows. Only arrays of
/// wide rows are kept, and only so many values.
class RowArrays {
public:
    static constexpr qsizetype kFewestFields = 24;
    // The limit counts values, not arrays: 8,388,608 of them, which is 83,886 rows of 100 fields.
    static constexpr qsizetype kMostValues = qsizetype(8) << 20; // 256 MB of values

    static RowArrays& instance() {
        // Never destroyed: sets let go of at the program's end may still hand arrays on.
        static RowArrays* const arrays = new RowArrays;
        return *arrays;
    }

    /// An array of `fields` Null values: a kept one when there is one.
    QVector<QVariant> take(qsizetype fields) {
        if (fields < kFewestFields) return QVector<QVariant>(fields);
        // The thread's own batch is used without the lock; the mutex is taken when the batch is
        // empty or holds another width. With enough arrays kept, 6,400 rows made on one thread
        // lock 100 times instead of 6,400.
        Taken& taken = t_taken;
        if (taken.fields != fields || taken.arrays.empty()) {
            const std::lock_guard lock(m_mutex);
            // A thread takes a batch at a time: the rows of a search are made on several threads.
            if (taken.fields != fields) giveBackLocked(taken);
            taken.fields = fields;
            std::vector<QVector<QVariant>>& kept = m_kept[fields];
            for (int i = 0; i < kBatch && !kept.empty(); ++i) {
                taken.arrays.push_back(std::move(kept.back()));
                kept.pop_back();
                // m_values counts the arrays in m_kept alone, so those moved into a thread's batch
                // are taken off here and added again by giveBackLocked().
                m_values -= fields;
            }
        }
        // Nothing of this width was kept. A fresh array holds invalid QVariants, the same content
        // give() leaves in the arrays it keeps.
        if (taken.arrays.empty()) return QVector<QVariant>(fields);
        QVector<QVariant> values = std::move(taken.arrays.back());
        taken.arrays.pop_back();
        return values;
    }

    /// Keeps the arrays of `rows` that nobody else shares, emptied; the rest go as they would.
    void give(std::vector<RecordSet::Row>& rows) {
        if (rows.empty() || rows.front().values.size() < kFewestFields) return;
        const qsizetype width = rows.front().values.size();
        // The first row's width stands for the whole set, because the rows of a table are made
        // with one value per field.
        const qsizetype wanted = std::min(kMostValues, width * static_cast<qsizetype>(rows.size()));
        qsizetype room = 0;
        std::vector<QVector<QVariant>> dropped;
        {
            const std::lock_guard lock(m_mutex);
            // Arrays of other widths make room: the set let go of last is the likeliest to be
            // followed by one like it (a user searches one line again and again).
            for (auto& [fields, kept] : m_kept) {
                if (kMostValues - m_values >= wanted) break;
                if (fields == width) continue;
                for (QVector<QVariant>& array : kept) {
                    // The size is read before the move, since a moved-from array has size 0 and
                    // the count would never go down.
                    m_values -= array.size();
                    dropped.push_back(std::move(array));
                }
                kept.clear();
            }
            room = kMostValues - m_values;
        }
        dropped.clear(); // freed outside the lock
        std::vector<QVector<QVariant>> emptied;
        emptied.reserve(rows.size());
        qsizetype values = 0;
        for (RecordSet::Row& row : rows) {
            QVector<QVariant>& array = row.values;
            // The sharing test has to come before begin(), which would detach a shared array,
            // copying it only to empty the copy. Arrays with spare capacity are passed over too,
            // as m_values would not count that memory.
            if (array.size() < kFewestFields || !array.isDetached() || array.capacity() != array.size())
                continue;
            if (values + array.size() > room) break;
            // Emptied here, on the thread letting go of the set, as freeing them would be.
            std::fill(array.begin(), array.end(), QVariant());
            values += array.size();
            emptied.push_back(std::move(array));
        }
        const std::lock_guard lock(m_mutex);
        // `room` was worked out under an earlier lock and other threads may have given arrays
        // since, so the limit is tested again for each one. Arrays that no longer fit are freed
        // with `emptied`, after the lock is released.
        for (QVector<QVariant>& array : emptied) {
            if (m_values + array.size() > kMostValues) break;
            m_values += array.size();
            m_kept[array.size()].push_back(std::move(array));
        }
    }

private:
    static constexpr int kBatch = 64;
    struct Taken {
        // No row has -1 fields, so a thread's first take() of a wide row goes to the pool for a
        // batch.
        qsizetype fields = -1;
        std::vector<QVector<QVariant>> arrays;
        // A thread that ends hands its unused arrays back, so that other threads can use them.
        ~Taken() {
            if (!arrays.empty()) {
                RowArrays& pool = instance();
                const std::lock_guard lock(pool.m_mutex);
                pool.giveBackLocked(*this);
            }
        }
    };
    static thread_local Taken t_taken;

    // The caller must hold m_mutex. Locking it here would deadlock, since take() and ~Taken()
    // already hold it and the mutex is not recursive.
    void giveBackLocked(Taken& taken) {
        for (QVector<QVariant>& array : taken.arrays) {
            m_values += array.size();
            m_kept[array.size()].push_back(std::move(array));
        }
        taken.arrays.clear();
    }

    std::mutex m_mutex;
    std::unordered_map<qsizetype, std::vector<QVector<QVariant>>> m_kept;
    qsizetype m_values = 0;
};

thread_local RowArrays::Taken RowArrays::t_taken;

} // namespace

// Runs when the last set sharing the table lets go of it, so no clone can still be reading the
// rows whose arrays are given away.
RecordSet::Table::~Table() {
    RowArrays::instance().give(rows);
}

QVector<QVariant> RecordSet::newRowValues() const {
    return RowArrays::instance().take(fieldCount());
}

RecordSet::RecordSet() : m_table(std::make_shared<Table>()) {}

// Fields are fixed once there are rows, because a row holds its values by field index: a field
// added later would have an index past the end of the rows already there.
void RecordSet::appendField(const QString& name, FieldType type) {
    if (!m_table->rows.empty()) throw RecordSetError("fields can only be added to an empty record set");
    if (fieldIndex(name) >= 0) throw RecordSetError(("duplicate field " + name).toStdString());
    m_table->fields.push_back(Field{name, type});
}

int RecordSet::fieldCount() const {
    return static_cast<int>(m_table->fields.size());
}

const RecordSet::Field& RecordSet::field(int index) const {
    if (index < 0 || index >= fieldCount()) throw RecordSetError("field index out of range");
    return m_table->fields[index];
}

// Case is ignored, so "Name" and "NAME" are one field and appendField() refuses the second. The
// search is linear; a loop over many rows does better to look the index up once and use the
// overloads that take it.
int RecordSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (m_table->fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int RecordSet::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) throw RecordSetError(("unknown field " + name).toStdString());
    return index;
}

// Returns the value in the form the field type stores, or throws RecordSetError when it does not
// fit. Null fits every type and comes back as an invalid QVariant.
QVariant RecordSet::convert(const QVariant& value, FieldType type, const QString& fieldName) {
    if (!value.isValid() || value.isNull()) return {};
    const auto fail = [&]() -> QVariant {
        throw RecordSetError(
            ("value '" + value.toString() + "' does not fit field " + fieldName).toStdString());
    };
    switch (type) {
    case FieldType::Variant:
        return value;
    case FieldType::Text:
        // A text stays as it is: no copy through toString().
        if (value.typeId() == QMetaType::QString) return value;
        return value.toString();
    case FieldType::Boolean:
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
            if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
            // Any other text has to read as a number: "0.0" gives false, "2" gives true, and "yes"
            // or an empty text throws.
            bool ok = false;
            const double d = t.toDouble(&ok);
            return ok ? QVariant(d != 0.0) : fail();
        }
        return value.toBool();
    case FieldType::Integer: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                              : value.toDouble(&ok);
        // The range is symmetric, so -2147483647 passes and -2147483648 throws. It is tested
        // before rounding, so 2147483647.2 throws as well.
        if (!ok || !std::isfinite(d) || std::fabs(d) > 2147483647.0) return fail();
        // Integer fields round halves to even, as every integer conversion of the program.
        const double lower = std::floor(d);
        const double diff = d - lower;
        // 2.5 has the even lower neighbour 2 and gives 2; 3.5 has the odd one 3 and gives 4; -2.5
        // has the floor -3, which is odd, and gives -2.
        double r =
            diff > 0.5 ? lower + 1 : (diff < 0.5 ? lower : (std::fmod(lower, 2.0) == 0 ? lower : lower + 1));
        return QVariant(static_cast<qlonglong>(r));
    }
    case FieldType::Double: {
        if (value.typeId() == QMetaType::Double) {
            // Infinity and NaN do not fit a Double field. A NaN would come out of compareValues()
            // as equal to every number and upset a sort.
            if (!std::isfinite(*static_cast<const double*>(value.constData()))) return fail();
            return value;
        }
        bool ok = false;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                              : value.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return fail();
        return QVariant(d);
    }
    }
    return value;
}

// Appends a row of Nulls in state Added and makes it current, so that setValue() calls can fill
// it.
void RecordSet::addNew() {
    Row row;
    // Sized exactly: resize() would reserve room to grow, close to twice the row's size.
    row.values = newRowValues();
    row.state = RowState::Added;
    // Read before the version is raised below; afterwards the view would look out of date and the
    // short way would not be taken.
    const bool viewCurrent = m_viewVersion == m_table->version;
    m_table->rows.push_back(std::move(row));
    ++m_table->version;
    if (viewCurrent && m_sortKeys.empty() && !m_filter) {
        // An unsorted, unfiltered walk that was up to date only grows by the new row: filling a
        // result set row by row stays linear.
        m_view.push_back(static_cast<int>(m_table->rows.size()) - 1);
        m_viewVersion = m_table->version;
        m_position = static_cast<int>(m_view.size()) - 1;
        m_currentDeleted = false;
        return;
    }
    // A new row joins the walk at its end; make it current even under a filter.
    refreshView();
    const int index = static_cast<int>(m_table->rows.size()) - 1;
    // A filter may hide the new row, whose fields are still Null. It is then put into the view by
    // hand so that the caller can fill it; the next rebuild tests it against the filter like any
    // other row.
    if (!moveToRowIndex(index)) {
        m_view.push_back(index);
        m_position = static_cast<int>(m_view.size()) - 1;
    }
    m_currentDeleted = false;
}

// Leaves view and position alone and only raises the version, so that loading many rows costs one
// rebuild at the next read instead of one per row. Missing values stay Null, surplus ones are
// ignored, and the row counts as Unchanged.
void RecordSet::appendLoadedRow(const QVector<QVariant>& values) {
    Row row;
    row.values = newRowValues();
    for (int i = 0; i < fieldCount() && i < values.size(); ++i)
        row.values[i] = convert(values[i], m_table->fields[i].type, m_table->fields[i].name);
    row.state = RowState::Unchanged;
    m_table->rows.push_back(std::move(row));
    ++m_table->version;
}

// The reference holds only until rows are added to or removed from the table, since they live in a
// vector.
RecordSet::Row& RecordSet::currentRow() {
    const int index = currentRowIndex();
    if (index < 0) throw RecordSetError("no current record");
    return m_table->rows[static_cast<std::size_t>(index)];
}

const RecordSet::Row& RecordSet::currentRow() const {
    const int index = currentRowIndex();
    if (index < 0) throw RecordSetError("no current record");
    return m_table->rows[static_cast<std::size_t>(index)];
}

// An Added row stays Added when it is edited, so a new row can still be told from a loaded one
// that changed.
void RecordSet::markModified(Row& row) {
    if (row.state == RowState::Unchanged) row.state = RowState::Modified;
}

// With rows A, B, C and B current, position 1 names C after the deletion, but there is no current
// record until the next move: moveNext() stays at 1 and gives C, movePrevious() goes to 0 and
// gives A. B keeps its row index in the table, so the indexes of other rows do not shift.
void RecordSet::deleteCurrent() {
    Row& row = currentRow();
    row.state = RowState::Deleted;
    ++m_table->version;
    m_currentDeleted = true;
    rebuildView();
}

int RecordSet::recordCount() const {
    refreshView();
    return static_cast<int>(m_view.size());
}

QVariant RecordSet::value(const QString& fieldName) const {
    return value(requireField(fieldName));
}

QVariant RecordSet::value(int index) const {
    if (index < 0 || index >= fieldCount()) throw RecordSetError("field index out of range");
    return currentRow().values[index];
}

void RecordSet::setValue(const QString& fieldName, const QVariant& v) {
    setValue(requireField(fieldName), v);
}

// When convert() throws, neither the value nor the row's state has changed. The version is not
// raised, so a row does not jump to another place or drop out of the filter while its fields are
// being filled.
void RecordSet::setValue(int index, const QVariant& v) {
    if (index < 0 || index >= fieldCount()) throw RecordSetError("field index out of range");
    Row& row = currentRow();
    row.values[index] = convert(v, m_table->fields[index].type, m_table->fields[index].name);
    markModified(row);
}

namespace {
/// A value that convert() would give back as it is: kept without the conversion.
bool keptAsItIs(const QVariant& value, RecordSet::FieldType type) {
    using T = RecordSet::FieldType;
    // Decides by the type held in the variant. The limits for LongLong repeat those of convert(),
    // so a number out of range still goes there and throws. Int is not listed because convert()
    // turns it into a qlonglong for an Integer field.
    switch (value.typeId()) {
    case QMetaType::Double:
        return (type == T::Double || type == T::Variant) &&
               std::isfinite(*static_cast<const double*>(value.constData()));
    case QMetaType::QString:
        return type == T::Text || type == T::Variant;
    case QMetaType::LongLong: {
        const qlonglong n = *static_cast<const qlonglong*>(value.constData());
        return type == T::Variant || (type == T::Integer && n >= -2147483647LL && n <= 2147483647LL);
    }
    case QMetaType::Bool:
        return type == T::Boolean || type == T::Variant;
    default:
        return false;
    }
}
} // namespace

void RecordSet::setValue(int index, QVariant&& v) {
    if (index < 0 || index >= fieldCount()) throw RecordSetError("field index out of range");
    Row& row = currentRow();
    const Field& field = m_table->fields[index];
    if (keptAsItIs(v, field.type))
        row.values[index] = std::move(v);
    else
        row.values[index] = convert(v, field.type, field.name);
    markModified(row);
}

void RecordSet::setEmpty(const QString& fieldName) {
    const int index = requireField(fieldName);
    QVariant zero;
    // The value is stored without convert(), so it is made in the field's own type here. Text and
    // Variant fields get an empty text, which isBlank() counts as blank.
    switch (m_table->fields[index].type) {
    case FieldType::Integer:
        zero = QVariant(qlonglong(0));
        break;
    case FieldType::Double:
        zero = QVariant(0.0);
        break;
    case FieldType::Boolean:
        zero = QVariant(false);
        break;
    case FieldType::Text:
    case FieldType::Variant:
        zero = QVariant(QString());
        break;
    }
    Row& row = currentRow();
    row.values[index] = zero;
    markModified(row);
}

bool RecordSet::isNull(const QString& fieldName) const {
    const QVariant v = value(fieldName);
    return !v.isValid() || v.isNull();
}

bool RecordSet::isBlank(const QString& fieldName) const {
    return isBlankValue(value(fieldName));
}

bool RecordSet::isBlankValue(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isEmpty());
}

RecordSet::RowState RecordSet::rowState() const {
    return currentRow().state;
}

// Navigation -----------------------------------------------------------------------------

void RecordSet::moveFirst() {
    // In an empty view position 0 equals the size, so eof() is true at once and a loop over the
    // rows does not start.
    refreshView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::moveLast() {
    refreshView();
    m_position = static_cast<int>(m_view.size()) - 1;
    m_currentDeleted = false;
}

void RecordSet::moveNext() {
    refreshView();
    if (m_currentDeleted)
        m_currentDeleted = false; // the following row already took the deleted one's place
    else if (m_position < static_cast<int>(m_view.size()))
        ++m_position;
}

void RecordSet::movePrevious() {
    refreshView();
    m_currentDeleted = false;
    if (m_position >= 0) --m_position;
}

void RecordSet::move(int position) {
    refreshView();
    m_currentDeleted = false;
    // Both ends stay reachable: with 3 rows, move(10) gives 3, where eof() is true, and move(-5)
    // gives -1, where bof() is true.
    m_position = std::clamp(position, -1, static_cast<int>(m_view.size()));
}

int RecordSet::position() const {
    refreshView();
    return (m_position < 0 || m_position >= static_cast<int>(m_view.size())) ? -1 : m_position;
}

bool RecordSet::eof() const {
    refreshView();
    return m_view.empty() || m_position >= static_cast<int>(m_view.size());
}

bool RecordSet::bof() const {
    refreshView();
    return m_view.empty() || m_position < 0;
}

// Sort and filter ------------------------------------------------------------------------

void RecordSet::setSort(const QString& sortText) {
    // The keys are gathered apart and put in place after the whole text was read, so an unreadable
    // sort or an unknown field throws with the former sort intact. "name desc, nr" gives two keys,
    // the second ascending; an empty text gives none and the rows return to table order.
    std::vector<SortKey> keys;
    for (const QString& part : sortText.split(',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        if (words.size() > 2) throw RecordSetError(("cannot read sort " + sortText).toStdString());
        bool descending = false;
        if (words.size() == 2) {
            if (words[1].compare("desc", Qt::CaseInsensitive) == 0)
                descending = true;
            else if (words[1].compare("asc", Qt::CaseInsensitive) != 0)
                throw RecordSetError(("cannot read sort " + sortText).toStdString());
        }
        keys.push_back(SortKey{requireField(words[0]), descending});
    }
    m_sortKeys = std::move(keys);
    m_sortText = sortText;
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::setFilter(const QString& filterText) {
    if (filterText.trimmed().isEmpty()) {
        clearFilter();
        return;
    }
    struct Condition {
        int field;
        QString op;
        QVariant operand;
    };
    static const QRegularExpression conditionPattern(
        R"(^\s*\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*(<>|<=|>=|=|<|>)\s*('((?:[^']|'')*)'|[-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*$)");
    static const QRegularExpression andPattern(R"(\s+and\s+)", QRegularExpression::CaseInsensitiveOption);
    std::vector<Condition> conditions;
    // Every part has to match the pattern in full, or nothing is changed. "[nr] >= 10 and kind <>
    // 'it''s'" gives two conditions: nr against the number 10, and kind against the text it's.
    for (const QString& part : filterText.split(andPattern)) {
        const auto match = conditionPattern.match(part);
        if (!match.hasMatch()) throw RecordSetError(("cannot read filter " + filterText).toStdString());
        Condition c;
        c.field = requireField(match.captured(1));
        c.op = match.captured(2);
        if (match.captured(3).startsWith('\''))
            c.operand = match.captured(4).replace("''", "'");
        else
            c.operand = match.captured(3).toDouble();
        conditions.push_back(std::move(c));
    }
    // The conditions are copied in with their field indexes already looked up, so testing a row
    // needs no search by name. The set comes in as an argument, and the predicate holds no pointer
    // to it.
    m_filter = [conditions](const RecordSet& set, int rowIndex) {
        for (const Condition& c : conditions) {
            const QVariant v = set.rowValue(rowIndex, c.field);
            // As in a WHERE clause, Null passes no comparison, "<>" included.
            if (!v.isValid() || v.isNull()) return false;
            const int cmp = compareValues(v, c.operand);
            const bool pass = (c.op == "=" && cmp == 0) || (c.op == "<>" && cmp != 0) ||
                              (c.op == "<" && cmp < 0) || (c.op == ">" && cmp > 0) ||
                              (c.op == "<=" && cmp <= 0) || (c.op == ">=" && cmp >= 0);
            if (!pass) return false;
        }
        return true;
    };
    m_filterText = filterText;
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::setFilter(RowPredicate predicate) {
    // An empty predicate means no filter. The filter text is cleared so that it does not describe
    // a filter that is no longer in force.
    m_filter = std::move(predicate);
    m_filterText.clear();
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::clearFilter() {
    m_filter = nullptr;
    m_filterText.clear();
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

// The copy walks the same rows, unsorted and unfiltered. A value written through either set shows
// in both, and rows added or deleted through one reach the other's view when that next refreshes.
RecordSet RecordSet::clone() const {
    RecordSet copy;
    copy.m_table = m_table;
    copy.m_position = 0;
    return copy;
}

// Direct access --------------------------------------------------------------------------

const std::vector<RecordSet::Row>& RecordSet::rows() const {
    // Includes rows marked Deleted. The place in this vector is the row index that the methods
    // below take, which differs from a position in the view.
    return m_table->rows;
}

QVariant RecordSet::rowValue(int rowIndex, int fieldIndex) const {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_table->rows.size()) || fieldIndex < 0 ||
        fieldIndex >= fieldCount())
        throw RecordSetError("row or field index out of range");
    return m_table->rows[static_cast<std::size_t>(rowIndex)].values[fieldIndex];
}

const std::vector<int>& RecordSet::visibleRows() const {
    // The caller gets a reference to the set's own list. A rebuild replaces its content, so a loop
    // that deletes or adds rows needs a copy.
    refreshView();
    return m_view;
}

int RecordSet::currentRowIndex() const {
    refreshView();
    if (m_currentDeleted || m_position < 0 || m_position >= static_cast<int>(m_view.size())) return -1;
    return m_view[static_cast<std::size_t>(m_position)];
}

bool RecordSet::moveToRowIndex(int rowIndex) {
    refreshView();
    // A linear search through the view. A row that is deleted or filtered out is not found, and
    // the position then stays where it was.
    const auto it = std::find(m_view.begin(), m_view.end(), rowIndex);
    if (it == m_view.end()) return false;
    m_position = static_cast<int>(it - m_view.begin());
    m_currentDeleted = false;
    return true;
}

void RecordSet::setRowValue(int rowIndex, int fieldIndex, const QVariant& v) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_table->rows.size()) || fieldIndex < 0 ||
        fieldIndex >= fieldCount())
        throw RecordSetError("row or field index out of range");
    // Reached by row index, so the row may be hidden by the filter and the current position does
    // not move.
    Row& row = m_table->rows[static_cast<std::size_t>(rowIndex)];
    row.values[fieldIndex] = convert(v, m_table->fields[fieldIndex].type, m_table->fields[fieldIndex].name);
    markModified(row);
}

void RecordSet::setRowValues(int rowIndex, std::vector<std::pair<int, QVariant>>& values) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_table->rows.size()))
        throw RecordSetError("row index out of range");
    const int fields = fieldCount();
    // Every index is checked before the first swap, so a wrong one leaves the row untouched. The
    // values go in without convert(): the caller has to hand them over in the form their field
    // stores.
    for (const auto& [field, value] : values)
        if (field < 0 || field >= fields) throw RecordSetError("field index out of range");
    Row& row = m_table->rows[static_cast<std::size_t>(rowIndex)];
    // Swapped, not copied: a copy or a destruction of each value costs a call through its
    // type. The row's former values are left in `values`, for the caller to let go of.
    QVariant* to = row.values.data();
    for (auto& [field, value] : values)
        to[field].swap(value);
    markModified(row);
}

void RecordSet::copyRowValues(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_table->rows.size()))
        throw RecordSetError("row index out of range");
    // The current row is the target and `rowIndex` the source. Both belong to the same table, so
    // their values already fit the fields and need no conversion.
    Row& row = currentRow();
    const QVector<QVariant>& from = m_table->rows[static_cast<std::size_t>(rowIndex)].values;
    // Into the row's own vector, value by value: no second vector for a row that has one.
    QVariant* to = row.values.data();
    for (qsizetype i = 0; i < from.size() && i < row.values.size(); ++i)
        to[i] = from[i];
    markModified(row);
}

void RecordSet::deleteRows(const std::vector<int>& rowIndexes) {
    if (rowIndexes.empty()) return;
    const int current = currentRowIndex();
    // All indexes are checked before any row is marked, so a wrong one deletes nothing. Marking
    // them together also costs one rebuild instead of one for each row.
    for (int index : rowIndexes)
        if (index < 0 || index >= static_cast<int>(m_table->rows.size()))
            throw RecordSetError("row index out of range");
    for (int index : rowIndexes) {
        m_table->rows[static_cast<std::size_t>(index)].state = RowState::Deleted;
        if (index == current) m_currentDeleted = true;
    }
    ++m_table->version;
    rebuildView();
}

void RecordSet::acceptChanges() {
    auto& rows = m_table->rows;
    // Here rows really leave the table and the later ones move up: with row 1 of four gone, the
    // former rows 2 and 3 become 1 and 2. Row indexes kept from before are no longer valid.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.state == RowState::Deleted; }),
        rows.end());
    for (Row& r : rows)
        r.state = RowState::Unchanged;
    ++m_table->version;
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::clearRows() {
    // Has to come before clear(), which would free the arrays the pool can still take.
    RowArrays::instance().give(m_table->rows);
    m_table->rows.clear();
    ++m_table->version;
    rebuildView();
    m_position = 0;
    m_currentDeleted = false;
}

void RecordSet::dropLastRows(int count) {
    if (count <= 0) return;
    std::vector<Row>& rows = m_table->rows;
    // The count is capped by the number of rows: 3 rows and a count of 5 leave 0, where a plain
    // subtraction of unsigned sizes would wrap around. Rows marked Deleted count as well.
    rows.resize(rows.size() - std::min(rows.size(), static_cast<std::size_t>(count)));
    ++m_table->version;
    moveLast();
}

void RecordSet::appendRowsOf(RecordSet& other) {
    if (other.m_table == m_table) throw RecordSetError("a set cannot take its own rows");
    const QVector<Field>& mine = m_table->fields;
    const QVector<Field>& theirs = other.m_table->fields;
    // Rows are moved over without conversion, so field i must mean the same in both sets. Order,
    // type and name have to agree, and unlike in fieldIndex() the case of the name matters.
    bool same = mine.size() == theirs.size();
    for (qsizetype i = 0; same && i < mine.size(); ++i)
        same = mine[i].name == theirs[i].name && mine[i].type == theirs[i].type;
    if (!same) throw RecordSetError("the rows of a set with other fields cannot be taken over");
    std::vector<Row>& from = other.m_table->rows;
    std::vector<Row>& to = m_table->rows;
    // An unsorted, unfiltered walk that is up to date only grows by the rows taken over: a set
    // gathered from many parts stays linear in its rows.
    const bool viewGrows =
        m_viewVersion == m_table->version && m_sortKeys.empty() && !m_filter && !m_currentDeleted;
    const std::size_t first = to.size();
    if (to.empty()) {
        // An empty set takes the other's whole vector in one step, with no row moved singly.
        to.swap(from);
    } else {
        // Room grows by half at least: a set gathered from a hundred parts would otherwise move
        // its rows a hundred times.
        if (to.capacity() < to.size() + from.size())
            to.reserve(std::max(to.size() + from.size(), to.capacity() + to.capacity() / 2));
        std::move(from.begin(), from.end(), std::back_inserter(to));
    }
    // The moved-from rows are still in the vector as empty shells, and clear() removes them. The
    // raised version then tells every set sharing that table to rebuild its view.
    from.clear();
    ++m_table->version;
    ++other.m_table->version;
    other.moveFirst();
    if (viewGrows) {
        // Rows bring their state along, so those marked Deleted enter the table but stay out of
        // the view, as in rebuildView().
        for (std::size_t i = first; i < to.size(); ++i)
            if (to[i].state != RowState::Deleted) m_view.push_back(static_cast<int>(i));
        m_viewVersion = m_table->version;
    }
    // Where the view could not simply grow, its version is behind and moveLast() rebuilds it
    // first.
    moveLast();
}

// View -----------------------------------------------------------------------------------

void RecordSet::sortView(std::vector<int>& view) const {
    // Each row's sort values are looked up and read as numbers once: a sort looks at each row
    // many times. No value sorts first; numbers by value; anything else as text, any case.
    struct Key {
        // Points into the table's rows. The sort rearranges row numbers only, so the pointers hold
        // until it is done.
        const QVariant* value;
        double number;
        int kind; // 1 number, 0 anything else
    };
    const std::size_t keyCount = m_sortKeys.size();
    // Laid out by row number, not by place in the view, because the comparison below is given row
    // numbers: with 2 keys, row 5 has the slots 10 and 11. Slots of rows outside the view stay
    // unused.
    std::vector<Key> keys(m_table->rows.size() * keyCount);
    for (std::size_t i = 0; i < view.size(); ++i) {
        // The first key of a row a few ahead is asked for while this one is read.
        constexpr std::size_t kAhead = 8;
        // Needs at least one sort key, which rebuildView() makes sure of before it calls.
        if (i + kAhead < view.size()) prefetchValue(view[i + kAhead], m_sortKeys[0].field);
        const int row = view[i];
        const QVector<QVariant>& values = m_table->rows[static_cast<std::size_t>(row)].values;
        for (std::size_t k = 0; k < keyCount; ++k) {
            const QVariant& v = values.at(m_sortKeys[k].field);
            Key& key = keys[static_cast<std::size_t>(row) * keyCount + k];
            key.value = &v;
            const bool number = v.isValid() && !v.isNull() && isNumeric(v);
            key.kind = number ? 1 : 0;
            key.number = number ? v.toDouble() : 0;
        }
    }
    const auto compare = [](const Key& a, const Key& b) {
        if (a.kind == 1 && b.kind == 1) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        return compareValues(*a.value, *b.value);
    };
    // The view arrives in table order and the sort is stable, so rows equal in every key keep that
    // order. Descending turns the comparison round, which puts Null last there.
    std::stable_sort(view.begin(), view.end(), [&](int a, int b) {
        const Key* x = &keys[static_cast<std::size_t>(a) * keyCount];
        const Key* y = &keys[static_cast<std::size_t>(b) * keyCount];
        for (std::size_t k = 0; k < keyCount; ++k) {
            const int cmp = compare(x[k], y[k]);
            if (cmp != 0) return m_sortKeys[k].descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
}

void RecordSet::refreshView() const {
    // Each set compares its own number with the shared table's, so a change made through a clone
    // is noticed here too.
    if (m_viewVersion == m_table->version) return;
    const_cast<RecordSet*>(this)->rebuildView();
}

void RecordSet::rebuildView() const {
    // Keep the current row current across a rebuild, unless it was just deleted: then the
    // position stays and names the row that followed it.
    const int current = (!m_currentDeleted && m_position >= 0 && m_position < static_cast<int>(m_view.size()))
                            ? m_view[static_cast<std::size_t>(m_position)]
                            : -1;
    std::vector<int> view;
    view.reserve(m_table->rows.size());
    for (int i = 0; i < static_cast<int>(m_table->rows.size()); ++i) {
        if (m_table->rows[static_cast<std::size_t>(i)].state == RowState::Deleted) continue;
        // The predicate should read through rowValue(). The version is noted only after this loop,
        // so a call that refreshes the view could start the rebuild again from inside it.
        if (m_filter && !m_filter(*this, i)) continue;
        view.push_back(i);
    }
    if (!m_sortKeys.empty()) sortView(view);
    m_view = std::move(view);
    m_viewVersion = m_table->version;
    auto* self = const_cast<RecordSet*>(this);
    if (current >= 0) {
        // The row is looked for by number, as a sort or a deletion may have moved it. If it is no
        // longer in the view, the position stays and names whichever row is there now.
        const auto it = std::find(m_view.begin(), m_view.end(), current);
        if (it != m_view.end()) self->m_position = static_cast<int>(it - m_view.begin());
    }
    // A view that shrank below the position leaves it one past the last row, where eof() is true.
    if (self->m_position > static_cast<int>(m_view.size()))
        self->m_position = static_cast<int>(m_view.size());
}
