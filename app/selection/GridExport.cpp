#include "selection/GridExport.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>
#include <QTextStream>

namespace frimo {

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
    for (int column : columns) {
        QString caption = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        caption.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << caption << ';';
    }
    out << '\n';
    const int rows = model != nullptr ? model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        for (int column : columns) {
            const QVariant value = model->data(model->index(row, column), Qt::DisplayRole);
            if (value.isNull())
                out << ' ';
            else
                out << (cellText ? cellText(value, column) : value.toString());
            out << ';';
        }
        out << '\n';
    }
    out.flush();
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace frimo
