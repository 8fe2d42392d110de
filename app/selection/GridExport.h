#pragma once
// The CSV export of a result grid: the captions of the visible columns, then one line per
// row with the values as the grid shows them, each followed by ";".

#include <QString>

class QTableView;

namespace frimo {

/// Writes the grid into `fileName`; an empty text when done, else the reason it failed
/// (nothing half-written is left under that name).
QString exportGridCsv(const QString& fileName, const QTableView& grid);

} // namespace frimo
