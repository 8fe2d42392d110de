#include "core/db/RecordSetModel.h"

#include "core/db/BackgroundRelease.h"

#include <algorithm>
#include <utility>

RecordSetModel::RecordSetModel(QObject* parent) : QAbstractTableModel(parent) {}

RecordSetModel::RecordSetModel(const RecordSet& rst, QObject* parent) : QAbstractTableModel(parent) {
    setRecordSet(rst);
}

void RecordSetModel::setRecordSet(const RecordSet& rst) {
    beginResetModel();
    // A copy shares the rows and keeps the sort and filter, with its own cursor. The rows shown
    // before may be the last copy of a large result: freed on a worker, not here.
    frimo::releaseLater(std::exchange(m_rst, rst));
    endResetModel();
}

void RecordSetModel::refresh() {
    beginResetModel();
    endResetModel();
}

int RecordSetModel::rowIndex(int gridRow) const {
    const auto& rows = m_rst.visibleRows();
    if (gridRow < 0 || gridRow >= int(rows.size())) return -1;
    return rows[std::size_t(gridRow)];
}

QString RecordSetModel::sortExpression(int column, Qt::SortOrder order) const {
    if (column < 0 || column >= m_rst.fieldCount()) return {};
    return m_rst.field(column).name +
           (order == Qt::DescendingOrder ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

bool RecordSetModel::sortColumn(int& column, Qt::SortOrder& order) const {
    const QStringList keys = m_rst.sort().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (keys.size() != 1) return false;
    const QStringList words = keys.front().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2) return false;
    const int index = m_rst.fieldIndex(words[0]);
    if (index < 0) return false;
    column = index;
    order = words.size() == 2 && words[1].compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
    return true;
}

void RecordSetModel::sort(int column, Qt::SortOrder order) {
    const QString expression = sortExpression(column, order);
    if (expression.isEmpty()) return;
    beginResetModel();
    m_rst.setSort(expression);
    endResetModel();
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rst.visibleRows().size());
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rst.fieldCount();
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const int row = rowIndex(index.row());
    if (row < 0 || index.column() >= m_rst.fieldCount()) return {};
    return m_rst.rowValue(row, index.column());
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < m_captions.size())
        return m_captions[section];
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_rst.fieldCount() ? QVariant(m_rst.field(section).name)
                                                            : QVariant();
    return section + 1;
}

void RecordSetModel::setCaptions(const QStringList& captions) {
    m_captions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !m_readOnly) f |= Qt::ItemIsEditable;
    return f;
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || m_readOnly) return false;
    const int row = rowIndex(index.row());
    if (row < 0) return false;
    try {
        m_rst.setRowValue(row, index.column(), value);
    } catch (const RecordSetError&) {
        // A value the field cannot hold (letters in a number column) is refused; the grid
        // keeps showing the stored value.
        return false;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
