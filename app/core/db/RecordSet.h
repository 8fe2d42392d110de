#pragma once
// RecordSet: the one in-memory table of the program (result sets, project tables, stored
// values, control items, look-up tables). Typed, nullable fields looked up by name without
// regard to case; rows marked unchanged, modified, added or deleted so that writers can
// store the changes; a cursor with sort and filter; clones share the rows with a cursor,
// sort and filter of their own.
//
// Null and Empty, decided once for every line:
//  - A field that was never assigned is Null (an invalid QVariant). Null is kept apart from
//    an empty text and from 0: isNull() tells them apart.
//  - Assigning Null stores Null. setEmpty() stores the field type's zero value (0, an empty
//    text, false): what assigning the "empty value" does in the system's tables, and what the
//    rating engine relies on when a correction factor read as 0 is replaced by 1.
//  - Readers that only ask "is there a value" use isBlank(): Null or an empty text.
//  - Values read from a database: a database NULL is Null.

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

/// A failed record-set operation (unknown field, value of the wrong kind, no current row).
class RecordSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordSet {
public:
    /// Field types; the numbers are those the data-access code passes.
    enum class FieldType { Integer = 3, Double = 5, Text = 8, Boolean = 11, Variant = 12 };
    enum class RowState { Unchanged, Modified, Added, Deleted };

    struct Field {
        QString name;
        FieldType type = FieldType::Variant;
    };

    struct Row {
        QVector<QVariant> values;
        RowState state = RowState::Added;
    };

    /// A filter over one row: its values in field order.
    using RowPredicate = std::function<bool(const RecordSet&, int rowIndex)>;

    RecordSet();

    // Fields -----------------------------------------------------------------------------
    /// Adds a field; only while the set has no rows. Throws on a duplicate name.
    void appendField(const QString& name, FieldType type);
    /// One field of a table of fields, for sets whose fields are fixed by the program.
    struct FieldSpec {
        const char* name;
        FieldType type;
    };
    /// Adds the fields in their order.
    template <std::size_t N> void appendFields(const FieldSpec (&fields)[N]) {
        for (const FieldSpec& field : fields)
            appendField(QLatin1String(field.name), field.type);
    }
    int fieldCount() const;
    const Field& field(int index) const;
    /// Index of the field, name compared without regard to case; -1 when missing.
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Rows -------------------------------------------------------------------------------
    /// Adds a new row (every field Null, state Added) and makes it current.
    void addNew();
    /// Adds a row read from a database: state Unchanged; not made current. Values are
    /// converted to the field types.
    void appendLoadedRow(const QVector<QVariant>& values);
    /// Writes are immediate; kept for the callers' protocol (add, set, update).
    void update() {}
    /// Marks the current row deleted. It leaves every walk at once; moveNext() then goes on
    /// to the row that followed it.
    void deleteCurrent();
    /// Rows that are not deleted and pass the filter.
    int recordCount() const;

    // Values of the current row -----------------------------------------------------------
    QVariant value(const QString& fieldName) const;
    QVariant value(int fieldIndex) const;
    /// Converts to the field's type; an invalid QVariant stores Null. Throws RecordSetError
    /// when the value cannot be converted (a non-numeric text into a number field).
    void setValue(const QString& fieldName, const QVariant& value);
    void setValue(int fieldIndex, const QVariant& value);
    /// The same; a value already of the field's type is moved in as it is.
    void setValue(int fieldIndex, QVariant&& value);
    /// Stores the field type's zero value (see the header comment).
    void setEmpty(const QString& fieldName);
    bool isNull(const QString& fieldName) const;
    /// Null or an empty text.
    bool isBlank(const QString& fieldName) const;
    static bool isBlankValue(const QVariant& value);
    RowState rowState() const;

    // Navigation --------------------------------------------------------------------------
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    /// Moves to the position (0-based) in the current sort and filter; past the end gives EOF.
    void move(int position);
    /// Position of the current row in the current sort and filter; -1 at BOF or EOF.
    int position() const;
    bool eof() const;
    bool bof() const;
    bool hasCurrent() const { return !eof() && !bof() && !m_currentDeleted; }

    // Sort and filter ----------------------------------------------------------------------
    /// "preis asc", "a asc, b desc": numbers by value, texts without regard to case, Null
    /// first in ascending order. An empty text restores insertion order. Moves to the first row.
    void setSort(const QString& sortText);
    QString sort() const { return m_sortText; }
    /// "Position = 3", "Typ = 'ABC' and X > 2": comparisons =, <>, <, >, <=, >= of a field with
    /// a number or a quoted text, joined by "and". An empty text clears the filter. Throws
    /// RecordSetError on a text it cannot read. Moves to the first row.
    void setFilter(const QString& filterText);
    /// A filter given as code; replaces a text filter.
    void setFilter(RowPredicate predicate);
    void clearFilter();

    /// A second cursor over the same rows, with its own position, sort and filter (no sort
    /// and no filter to begin with). Changes through either show in both.
    RecordSet clone() const;

    // Direct access for writers, models and walks that ignore the cursor -------------------
    /// All rows in storage order, deleted ones included.
    const std::vector<Row>& rows() const;
    /// Value of a row by storage index.
    QVariant rowValue(int rowIndex, int fieldIndex) const;
    /// Asks the processor for a value of a row (storage index) a while before it is read: a
    /// large set's rows lie apart in memory, and a walk over them would wait on every row.
    void prefetchValue(int rowIndex, int fieldIndex) const {
        __builtin_prefetch(m_table->rows[static_cast<std::size_t>(rowIndex)].values.constData() + fieldIndex);
    }
    /// Storage indexes of the rows of the current walk (sort and filter applied).
    const std::vector<int>& visibleRows() const;
    /// Storage index of the current row; -1 when there is none.
    int currentRowIndex() const;
    /// Moves the cursor to the row with this storage index when it is in the walk.
    bool moveToRowIndex(int rowIndex);
    /// Sets a value in a row by storage index (grid edits).
    void setRowValue(int rowIndex, int fieldIndex, const QVariant& value);
    /// Sets values of a row by storage index, given as (field index, value) already converted
    /// to the field types (a row worked on elsewhere), in their order; the values are swapped
    /// into the row, so that `values` is left with the row's former values. The row counts as
    /// modified. Nothing is set when an index is out of range.
    void setRowValues(int rowIndex, std::vector<std::pair<int, QVariant>>& values);
    /// Gives the current row the values of the row with storage index `rowIndex` (shared until
    /// either changes): for a row that repeats another but for a few fields set afterwards.
    void copyRowValues(int rowIndex);
    /// Marks the rows (storage indexes) deleted at once: one rebuild of the walk instead of one
    /// per row. The cursor stays on its row when that row stays.
    void deleteRows(const std::vector<int>& rowIndexes);
    /// After a successful write: deleted rows are dropped, every other row becomes Unchanged.
    void acceptChanges();
    /// Drops every row; the fields stay.
    void clearRows();
    /// Drops the last `count` rows (rows a fill opened and left empty); the last row left
    /// becomes current.
    void dropLastRows(int count);
    /// Moves the rows of `other`, a set of the same fields, to the end of this set in their
    /// order, states kept; `other` is left without rows. The last row becomes current. Throws
    /// RecordSetError when the fields differ.
    void appendRowsOf(RecordSet& other);

    /// Converts `value` to a field type; throws RecordSetError when it cannot.
    static QVariant convert(const QVariant& value, FieldType type, const QString& fieldName);

private:
    struct Table {
        QVector<Field> fields;
        std::vector<Row> rows;
        quint64 version = 0; // counts row additions and deletions
        Table() = default;
        Table(const Table&) = delete;
        Table& operator=(const Table&) = delete;
        /// Hands the rows' value arrays on to the rows of later sets (see newRowValues).
        ~Table();
    };
    /// The value array of a new row: every field Null.
    QVector<QVariant> newRowValues() const;

    int requireField(const QString& name) const;
    Row& currentRow();
    const Row& currentRow() const;
    void markModified(Row& row);
    void refreshView() const;
    void rebuildView() const;
    /// Sorts row indexes by the sort keys, stably.
    void sortView(std::vector<int>& view) const;

    std::shared_ptr<Table> m_table;
    QString m_sortText;
    struct SortKey {
        int field;
        bool descending;
    };
    std::vector<SortKey> m_sortKeys;
    QString m_filterText;
    RowPredicate m_filter;

    mutable std::vector<int> m_view;
    mutable quint64 m_viewVersion = ~quint64(0);
    int m_position = 0;            // index into m_view; -1 = BOF, m_view.size() = EOF
    bool m_currentDeleted = false; // the current row was deleted and is no longer in the walk
};
