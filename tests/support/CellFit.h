#pragma once
// Words of a document's table cells that are wider than their cell: the layout has to break
// them inside the word ("мощност/ь"). A word is what lies between two places where a line may
// break (blanks, after a hyphen or a slash), measured at its own font on the 96-dpi device the
// document is laid out on, against the width the layout gives the cell's lines. A number and
// the unit after it ("10 m", "60,00 kW") stand on one line: the layout may not part them.

#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>

namespace cellfit {

/// Calls `visit(id, row, column, block, layout)` for every laid-out paragraph of every table cell.
template <class Visit> void forEachCellParagraph(const ReportDocument& doc, Visit&& visit) {
    QTextDocument& text = *doc.document();
    text.documentLayout()->documentSize(); // lays the whole document out
    for (const int id : doc.tableIds()) {
        const auto size = doc.tableSize(id);
        for (int row = 1; size && row <= size->first; ++row)
            for (int column = 1; column <= size->second; ++column) {
                const auto start = doc.tableCellStart(id, row, column);
                if (!start) continue;
                QTextCursor at(&text);
                at.setPosition(*start);
                QTextTable* table = at.currentTable();
                if (table == nullptr) continue;
                const QTextTableCell cell = table->cellAt(*start);
                for (QTextBlock block = text.findBlock(cell.firstPosition());
                     block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
                    if (const QTextLayout* layout = block.layout(); layout != nullptr)
                        visit(id, row, column, block, *layout);
            }
    }
}

/// One line per word too wide: "table 36 (2,1) \"atención\" 61.2 > 58.0".
inline QStringList wordsWiderThanTheirCell(const ReportDocument& doc) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(96 / 0.0254 + 0.5));
    device.setDotsPerMeterY(int(96 / 0.0254 + 0.5));
    QStringList wide;
    forEachCellParagraph(doc, [&](int id, int row, int column, const QTextBlock& block,
                                  const QTextLayout& layout) {
        if (layout.lineCount() == 0) return;
        const double room = layout.lineAt(0).width();
        if (room < 1) return; // a hidden column
        const QString words = block.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, words);
        for (int from = 0; from < words.size();) {
            int to = breaks.toNextBoundary();
            if (to < 0) to = int(words.size());
            const QString word = words.mid(from, to - from).trimmed();
            if (!word.isEmpty()) {
                QTextCursor in(block);
                in.setPosition(block.position() + from + 1);
                const double width = QFontMetricsF(in.charFormat().font(), &device).horizontalAdvance(word);
                if (width > room + 0.01)
                    wide << QStringLiteral("table %1 (%2,%3) \"%4\" %5 > %6")
                                .arg(id)
                                .arg(row)
                                .arg(column)
                                .arg(word)
                                .arg(width, 0, 'f', 1)
                                .arg(room, 0, 'f', 1);
            }
            from = to;
        }
    });
    return wide;
}

/// The units a document writes after a number.
inline const QRegularExpression& numberAndUnit() {
    static const QRegularExpression pattern(
        QStringLiteral(
            R"((\d)(\s+)(mm|m³/h|m²|m³|m/s|m|kW|W|kg|bar|Pa|°C|°F|K|Hz|V|A|dB\(A\)|l|EUR|Euro|min-1|ft|in|lb)(?![\p{L}\d]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

/// One line per number the layout parts from its unit: "table 36 (2,1) \"10 m\"".
inline QStringList numbersPartedFromTheirUnit(const ReportDocument& doc) {
    QStringList parted;
    forEachCellParagraph(
        doc, [&](int id, int row, int column, const QTextBlock& block, const QTextLayout& layout) {
            if (layout.lineCount() < 2) return;
            const QString words = block.text();
            for (auto it = numberAndUnit().globalMatch(words); it.hasNext();) {
                const auto m = it.next();
                const int digit = int(m.capturedStart(1));
                const int unit = int(m.capturedStart(3));
                if (layout.lineForTextPosition(digit).lineNumber() !=
                    layout.lineForTextPosition(unit).lineNumber())
                    parted << QStringLiteral("table %1 (%2,%3) \"%4\"")
                                  .arg(id)
                                  .arg(row)
                                  .arg(column)
                                  .arg(words.mid(std::max(0, digit - 8), unit - std::max(0, digit - 8)) +
                                       m.captured(3));
            }
        });
    return parted;
}

/// The lines the layout gives the text of a table cell (all its paragraphs); 0 for no such cell.
inline int linesOfCell(const ReportDocument& doc, int id, int row, int column) {
    QTextDocument& text = *doc.document();
    text.documentLayout()->documentSize();
    const auto start = doc.tableCellStart(id, row, column);
    if (!start) return 0;
    QTextCursor at(&text);
    at.setPosition(*start);
    QTextTable* table = at.currentTable();
    if (table == nullptr) return 0;
    const QTextTableCell cell = table->cellAt(*start);
    int lines = 0;
    for (QTextBlock block = text.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
        if (block.layout() != nullptr) lines += block.layout()->lineCount();
    return lines;
}

/// Every word of every table cell of the document `name` fits its cell, and no number stands on
/// another line than its unit.
inline void expectWordsFitTheirCells(const ReportDocument& doc, const QString& name) {
    const QStringList wide = wordsWiderThanTheirCell(doc);
    EXPECT_TRUE(wide.isEmpty()) << name.toStdString() << ": "
                                << wide.join(QStringLiteral(" | ")).toStdString();
    const QStringList parted = numbersPartedFromTheirUnit(doc);
    EXPECT_TRUE(parted.isEmpty()) << name.toStdString() << ": "
                                  << parted.join(QStringLiteral(" | ")).toStdString();
}

} // namespace cellfit
