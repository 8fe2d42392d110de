#pragma once
// The page a named field of a report document is printed on, for the tests of the offers'
// closing blocks.

#include "ReportDocument.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace pagecheck {

/// The page of the first field named `name` (its first character; an empty field its place);
/// none without such a field.
inline std::optional<int> pageOfField(ReportDocument& doc, const QString& name) {
    const int current = doc.currentField();
    std::optional<int> page;
    for (int id = doc.nextField(0); id != 0; id = doc.nextField(id)) {
        if (doc.fieldName(id) != name || !doc.setCurrentField(id)) continue;
        page = doc.pageOfPosition(doc.fieldStart());
        break;
    }
    if (current != 0) doc.setCurrentField(current);
    return page;
}

/// An offer's price block, its terms and its greeting with the signature all stand on page
/// `page` of `pages`; a page after the first that they begin continues the offer (page head).
inline void expectClosingBlockOn(ReportDocument& doc, int page, int pages) {
    EXPECT_EQ(doc.pageCount(), pages);
    for (const char* name : {"GeraetePreis1", "WGesamtPreis1", "WertAngebotsgueltigkeit", "MfG", "VelgoGmbH"})
        EXPECT_EQ(pageOfField(doc, QLatin1String(name)), std::optional<int>(page)) << name;
    if (page > 1) {
        EXPECT_TRUE(doc.pageContinues(page));
    }
}

/// The tables of an offer's page of variants and accessories.
struct VariantsPage {
    int head, offer, reference, list;
};

/// That page's head (logo and company lines, offer data, reference) is as wide as the page's
/// text and the list below it; its page indication ("Page: page of pages") and each company
/// line stay on one line.
inline void expectVariantsPageHead(ReportDocument& doc, const VariantsPage& t, int page, int pages) {
    auto rowWidth = [&doc](int table, int row) {
        double width = 0;
        for (int c = 1; c <= doc.tableSize(table).value_or(std::pair(0, 0)).second; ++c)
            width += doc.tableCellAttribute(table, row, c, ReportDocument::CellWidth).value_or(0);
        return width;
    };
    const double text = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    ASSERT_TRUE(doc.tableExists(t.list));
    EXPECT_NEAR(rowWidth(t.list, 1), text, 10);
    for (const auto& [table, row] :
         {std::pair(t.head, 1), std::pair(t.offer, 1), std::pair(t.reference, 1), std::pair(t.reference, 2)})
        EXPECT_NEAR(rowWidth(table, row), text, 10) << table << " row " << row;
    const auto start = doc.tableCellStart(t.offer, 1, 5);
    const auto indication = doc.tableCellText(t.offer, 1, 5);
    ASSERT_TRUE(start && indication);
    EXPECT_EQ(indication->trimmed(), QStringLiteral("Page: %1 of %2").arg(page).arg(pages));
    EXPECT_EQ(doc.pageOfPosition(*start), page);
    EXPECT_DOUBLE_EQ(doc.characterRect(*start).top(),
                     doc.characterRect(*start + int(indication->size()) - 1).top());
    const auto company = doc.tableCellStart(t.head, 1, 3);
    const auto lines = doc.tableCellText(t.head, 1, 3);
    ASSERT_TRUE(company && lines);
    int from = *company;
    for (const QString& line : lines->split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]")))) {
        if (!line.isEmpty()) {
            EXPECT_DOUBLE_EQ(doc.characterRect(from).top(),
                             doc.characterRect(from + int(line.size()) - 1).top())
                << line.toStdString();
        }
        from += int(line.size()) + 1;
    }
}

} // namespace pagecheck
