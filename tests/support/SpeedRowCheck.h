#pragma once
// A result set that copies the row of a unit's first fan speed for its next speed must leave
// exactly the rows its addItem makes: both ways side by side, field by field with the type.

#include "selection/common/SchemaResultSet.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

/// Fills `copied` with addItem(first) and addSpeedItem(second), `built` with addItem twice,
/// and compares their rows (the two speeds and the open row after them).
template <class Set, class Item>
void expectSpeedRowAsAddItemMakesIt(Set& copied, Set& built, const Item& first, const Item& second,
                                    const QString& name) {
    copied.Items().addNew();
    frimo::cell::CostTexts costs;
    copied.addItem(first, costs);
    copied.addSpeedItem(second);
    built.Items().addNew();
    built.addItem(first);
    built.addItem(second);

    ASSERT_EQ(copied.Items().rows().size(), built.Items().rows().size()) << name.toStdString();
    for (int row = 0; row < 3; ++row)
        for (int f = 0; f < copied.Items().fieldCount(); ++f) {
            const QVariant got = copied.Items().rowValue(row, f);
            const QVariant expected = built.Items().rowValue(row, f);
            const std::string where = name.toStdString() + ", row " + std::to_string(row) + ", " +
                                      copied.Items().field(f).name.toStdString();
            EXPECT_EQ(got.typeId(), expected.typeId()) << where;
            EXPECT_EQ(got, expected) << where;
        }
}
