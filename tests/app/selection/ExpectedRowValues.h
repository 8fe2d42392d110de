#pragma once
// One check for the result sets' field tests: each field of a row against the value it should
// hold, texts as texts and numbers as numbers, named by the set's schema on failure.

#include "selection/common/SchemaResultSet.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

inline void expectRowValues(const SchemaResultSet& set, int row,
                            std::initializer_list<std::pair<int, QVariant>> expected) {
    for (const auto& [field, value] : expected) {
        const QVariant got = set.Items().rowValue(row, field);
        if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(got.toString(), value.toString()) << set.schema()[field].name;
        else
            EXPECT_DOUBLE_EQ(got.toDouble(), value.toDouble()) << set.schema()[field].name;
    }
}
