#pragma once
// RecordSetModel: shows a record set in a QTableView. One row per row of the set's walk
// (sort and filter applied, deleted rows left out), one column per field with the field's
// name as header. Edits go into the set's rows, which the set marks modified.

#include "core/db/RecordSet.h"

#include <QAbstractTableModel>
#include <QStringList>

class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordSetModel(QObject* parent = nullptr);
    /// Shows `rst`: the same rows, sort and filter under a cursor of the model's own, so the
    /// grid never moves the caller's cursor.
    RecordSetModel(const RecordSet& rst, QObject* parent = nullptr);

    void setRecordSet(const RecordSet& rst);
    RecordSet& recordSet() { return m_rst; }
    /// Call after the rows, sort or filter of the set changed elsewhere.
    void refresh();
    /// Columns that the grid may not change.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// Column captions in place of the field names (a column model's captions); an empty
    /// list shows the field names again.
    void setCaptions(const QStringList& captions);
    /// Storage index of the set's row shown in a grid row; -1 when out of range.
    int rowIndex(int gridRow) const;
    /// The record set's sort text for one column ("Typ asc", "Preis desc"); empty for a
    /// column the set does not have.
    QString sortExpression(int column, Qt::SortOrder order) const;
    /// The column and order the set is sorted by, when it is sorted by one field only.
    bool sortColumn(int& column, Qt::SortOrder& order) const;
    /// Sorts the rows by one column as the record set sorts: numbers as numbers, texts as
    /// texts without regard to case, Null first in ascending and last in descending order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    RecordSet m_rst;
    bool m_readOnly = false;
    QStringList m_captions;
};
