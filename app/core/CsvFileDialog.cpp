#include "core/CsvFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QString>

namespace frimo {

QString askCsvFileToSave(QWidget* parent, const QString& folder, const QString& filter) {
    QDir().mkpath(folder);
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace frimo
