#include "selection/GridExport.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>

namespace frimo {

namespace {

/// True when the file or its folder is there but may not be written.
bool accessDenied(const QString& fileName) {
    const QFileInfo file(fileName);
    if (file.exists()) return !file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && !folder.isWritable();
}

} // namespace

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

QStringList gridCsvLines(const QTableView& grid, const CellText& cellText) {
    const QAbstractItemModel* model = grid.model();
    QList<int> columns;
    if (model != nullptr)
        for (int visual = 0; visual < model->columnCount(); ++visual) {
            const int column = grid.horizontalHeader()->logicalIndex(visual);
            if (!grid.isColumnHidden(column)) columns << column;
        }
    QStringList lines;
    QString captions;
    for (int column : columns)
        // The grid's captions carry line breaks and padding for its two-line header.
        captions += csvField(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified()) +
                    kCsvSeparator;
    lines << captions;
    const int rows = model != nullptr ? model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column : columns) {
            const QVariant value = model->data(model->index(row, column), Qt::DisplayRole);
            const QString text = !value.isValid() || value.isNull() ? QStringLiteral(" ")
                                 : cellText                          ? cellText(value, column)
                                                                     : value.toString();
            line += csvField(text) + kCsvSeparator;
        }
        lines << line;
    }
    return lines;
}

bool writeCsvFile(const QString& fileName, const QStringList& lines, Cls_Controler& controller) {
    const auto fail = [&](const QString& message) {
        controller.ShowMsgbox(message, kStyleExclamation);
        return false;
    };
    if (accessDenied(fileName)) return fail(controller.LoadString(2039) + QStringLiteral(": ") + fileName);
    // Written beside the target and put in its place only when complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(controller.LoadString(3953) + QLatin1Char(' ') + fileName + QLatin1Char('\n') +
                    file.errorString());
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(controller.LoadString(3953) + QLatin1Char(' ') + fileName + QLatin1Char('\n') +
                    file.errorString());
    return true;
}

} // namespace frimo
