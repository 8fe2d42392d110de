#pragma once
// The save dialog of the grids' CSV exports.

class QString;
class QWidget;

namespace frimo {

/// Asks where to save a CSV file, starting in `folder` (made if missing); a name typed without
/// extension gets ".csv" before the dialog asks about overwriting. Empty when the user cancels.
QString askCsvFileToSave(QWidget* parent, const QString& folder, const QString& filter);

} // namespace frimo
