#pragma once
// The CSV export of a result grid: a line of the visible columns' captions (one line each,
// blanks trimmed), then one line per row with the values as the grid shows them, separated by
// ";" with no separator after the last field. A field that holds the separator, a quotation
// mark or a line break is quoted, so that every field stays one column; an empty cell is an
// empty field.

#include <QString>
#include <QVariant>

#include <functional>

class QTableView;

namespace frimo {

/// The field separator of the export.
inline constexpr QChar kCsvSeparator = QLatin1Char(';');

/// The text of a cell as the grid shows it (its column's number format applied).
using CellText = std::function<QString(const QVariant& value, int column)>;

/// Writes the grid into `fileName`; an empty text when done, else the reason it failed
/// (nothing half-written is left under that name). Without `cellText` values go as they are.
QString exportGridCsv(const QString& fileName, const QTableView& grid, const CellText& cellText = {});

/// One field as the export writes it: quoted (with doubled quotation marks) when it holds the
/// separator, a quotation mark or a line break; else as it is.
QString csvField(const QString& text);

/// The name the export writes to: a name typed without an extension gets ".csv".
QString csvFileName(const QString& chosen);

} // namespace frimo
