#pragma once
// The CSV export of a result grid: the captions of the visible columns, then one line per
// row with the values as the grid shows them, each followed by ";".

#include <QString>
#include <QVariant>

#include <functional>

class QTableView;

namespace frimo {

/// The text of a cell as the grid shows it (its column's number format applied).
using CellText = std::function<QString(const QVariant& value, int column)>;

/// Writes the grid into `fileName`; an empty text when done, else the reason it failed
/// (nothing half-written is left under that name). Without `cellText` values go as they are.
QString exportGridCsv(const QString& fileName, const QTableView& grid, const CellText& cellText = {});

} // namespace frimo
