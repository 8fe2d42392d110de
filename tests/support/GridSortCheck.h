#pragma once
// The header sort of a result grid as the user meets it: clicks on a column's caption.

#include "core/db/RecordSetModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

/// Two clicks on the caption of `grid`'s column `column`: the rows come ascending by the
/// column's numbers, then descending (descending first where the column is sorted ascending
/// already), and the sort mark says so.
inline void expectCaptionClicksSortByNumber(QTableView* grid, int column) {
    auto* model = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->rowCount(), 2);
    const RecordSet& rows = model->recordSet();
    const std::string field = rows.field(column).name.toStdString();
    QHeaderView* header = grid->horizontalHeader();
    grid->scrollTo(model->index(0, column));
    const bool ascendingAlready = header->isSortIndicatorShown() &&
                                  header->sortIndicatorSection() == column &&
                                  header->sortIndicatorOrder() == Qt::AscendingOrder;
    const Qt::SortOrder first = ascendingAlready ? Qt::DescendingOrder : Qt::AscendingOrder;
    const Qt::SortOrder second = ascendingAlready ? Qt::AscendingOrder : Qt::DescendingOrder;
    for (Qt::SortOrder order : {first, second}) {
        const std::string what = field + (order == Qt::AscendingOrder ? " ascending" : " descending");
        const QPoint onCaption(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                               header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onCaption);
        EXPECT_TRUE(header->isSortIndicatorShown()) << what;
        EXPECT_EQ(header->sortIndicatorSection(), column) << what;
        EXPECT_EQ(header->sortIndicatorOrder(), order) << what;
        QList<double> numbers;
        for (int r = 0; r < model->rowCount(); ++r) {
            bool number = false;
            numbers << rows.rowValue(model->rowIndex(r), column).toDouble(&number);
            EXPECT_TRUE(number) << what << ": row " << r << " holds no number";
        }
        for (int r = 1; r < numbers.size(); ++r)
            EXPECT_TRUE(order == Qt::AscendingOrder ? numbers[r - 1] <= numbers[r]
                                                    : numbers[r - 1] >= numbers[r])
                << what << ": row " << r << " " << numbers[r - 1] << " / " << numbers[r];
        // Sorted rows whose ends differ: the order is the column's, not one it happened to have.
        EXPECT_NE(numbers.first(), numbers.last()) << what;
    }
}
