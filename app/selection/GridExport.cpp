#include "selection/GridExport.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QStringList>
#include <QTableView>
#include <QTextStream>

namespace frimo {

QString csvField(const QString& text) {
    const bool quote = text.contains(kCsvSeparator) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote) return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvFileName(const QString& chosen) {
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
    return chosen.endsWith(QLatin1Char('.')) ? chosen + QLatin1String("csv") : chosen + QLatin1String(".csv");
}

QString exportGridCsv(const QString& fileName, const QTableView& grid, const CellText& cellText) {
    const QAbstractItemModel* model = grid.model();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return file.errorString();
    QTextStream out(&file);
    QList<int> columns;
    if (model != nullptr)
        for (int visual = 0; visual < model->columnCount(); ++visual) {
            const int column = grid.horizontalHeader()->logicalIndex(visual);
            if (!grid.isColumnHidden(column)) columns << column;
        }
    const auto writeLine = [&out](const QStringList& fields) {
        QStringList written;
        for (const QString& field : fields)
            written << csvField(field);
        out << written.join(kCsvSeparator) << '\n';
    };
    QStringList captions;
    for (int column : columns)
        // The grid's captions carry line breaks and padding for its two-line header.
        captions << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified();
    writeLine(captions);
    const int rows = model != nullptr ? model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        QStringList fields;
        for (int column : columns) {
            const QVariant value = model->data(model->index(row, column), Qt::DisplayRole);
            if (value.isNull())
                fields << QString();
            else
                fields << (cellText ? cellText(value, column) : value.toString());
        }
        writeLine(fields);
    }
    out.flush();
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace frimo
