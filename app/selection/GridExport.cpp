#include "selection/GridExport.h"

#include "core/Cls_Controler.h"
#include "core/FileWriteMessage.h"
#include "core/MessageBox.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

namespace frimo {

namespace {

/// Why the file may not be written although it or its folder is there; empty when it may.
QString accessDenied(const QString& fileName, Cls_Controler& controller) {
    const QFileInfo file(fileName);
    if (file.exists()) return file.isWritable() ? QString() : controller.LoadString(3927).arg(fileName);
    const QFileInfo folder(file.absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return controller.LoadString(3926).arg(fileName, folder.filePath());
    return {};
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// Decimal and group marks of the locales the program writes numbers in.
bool isNumberMark(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(' ') ||
           c == QLatin1Char('\'') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2019);
}

/// A number as the program writes it: an optional sign, digits with single marks between them,
/// an optional exponent ("-1.234,50", "+5", "-1,5E-05"). Without letters, operators or
/// parentheses a spreadsheet cannot run it, whatever sign it starts with.
bool isNumberText(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    bool digits = false;    // a digit was seen
    bool lastDigit = false; // the character before was one
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            digits = lastDigit = true;
        } else if (isNumberMark(text[i]) && i + 1 < n && isDigit(text[i + 1]) &&
                   (lastDigit || (!digits && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))))) {
            lastDigit = false;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < n && lastDigit && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        const qsizetype exponent = i;
        while (i < n && isDigit(text[i]))
            ++i;
        if (i == exponent) return false;
    }
    return i == n;
}

/// A spreadsheet reads a cell that starts with one of these as a formula (tab and carriage
/// return because some strip them and read on).
bool startsLikeAFormula(QStringView text) {
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

/// True when a spreadsheet that splits at commas or tabs (an English-locale ".csv", a common
/// import choice) would make a cell of the text's rest that it runs as a formula.
/// The rest is looked at in place: a copy of it at every comma took time with the square of
/// the text's commas.
bool formulaAfterOtherSeparator(const QString& text) {
    const QStringView view(text);
    for (qsizetype i = 0; i + 1 < view.size(); ++i)
        if ((view[i] == QLatin1Char(',') || view[i] == QLatin1Char('\t')) &&
            startsLikeAFormula(view.mid(i + 1)) && !isNumberText(view.mid(i + 1)))
            return true;
    return false;
}

} // namespace

QString csvField(const QString& value) {
    // A text that a spreadsheet would run gets an apostrophe in front, which makes it text there.
    const QString text =
        startsLikeAFormula(value) && !isNumberText(value) ? QLatin1Char('\'') + value : value;
    // Quoted, such a text stays one cell whatever separator the reader splits at.
    const bool quote = text.contains(kCsvSeparator) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       formulaAfterOtherSeparator(text);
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
        captions +=
            csvField(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified()) +
            kCsvSeparator;
    lines << captions;
    const int rows = model != nullptr ? model->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        QString line;
        for (int column : columns) {
            const QVariant value = model->data(model->index(row, column), Qt::DisplayRole);
            const QString text = !value.isValid() || value.isNull() ? QStringLiteral(" ")
                                 : cellText                         ? cellText(value, column)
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
    // The permission that stops the write is named, not a guess at an open file.
    if (const QString denied = accessDenied(fileName, controller); !denied.isEmpty()) return fail(denied);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // Written beside the target and put in its place only when complete.
    const FileWriteResult written = writeWholeFile(fileName, bytes);
    if (written) return true;
    return fail(controller.LoadString(3953) + QLatin1Char(' ') + fileWriteFailureLines(controller, written));
}

} // namespace frimo
