#pragma once
// The CSV export of a result grid: a line of the visible columns' captions (one line each,
// blanks trimmed), then one line per row with the values as the grid shows them, each field
// followed by ";" and a Null cell written as one blank. A field that holds the separator, a
// quotation mark or a line break is quoted, so that every field stays one column; a text that a
// spreadsheet would run as a formula starts with an apostrophe. Lines end in CR LF. The project
// export writes its file the same way.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Cls_Controler;
class QTableView;

namespace frimo {

/// The field separator of the export.
inline constexpr QChar kCsvSeparator = QLatin1Char(';');

/// The text of a (non-Null) cell as the grid shows it (its column's number format applied).
using CellText = std::function<QString(const QVariant& value, int column)>;

/// The lines of the grid's export, in the grid's visual column order. Without `cellText`
/// values go as they are.
QStringList gridCsvLines(const QTableView& grid, const CellText& cellText = {});

/// Writes `lines`, each ending in CR LF, into `fileName`; the file is replaced only when it was
/// written completely. False, and the user told why, when it could not be written.
bool writeCsvFile(const QString& fileName, const QStringList& lines, Cls_Controler& controller);

/// One field as the export writes it: a text that starts like a spreadsheet formula ("=", "+",
/// "-", "@", tab, carriage return) gets an apostrophe in front, unless it is a number ("-12,50"
/// stays a number); then quoted (with doubled quotation marks) when it holds the separator, a
/// quotation mark, a line break, or a comma or tab before such a formula start (a spreadsheet
/// splitting there would run the rest); else as it is.
QString csvField(const QString& value);

/// The name the export writes to: a name typed without an extension gets ".csv".
QString csvFileName(const QString& chosen);

} // namespace frimo
