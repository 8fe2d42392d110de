#pragma once
// The brine strips (brine air cooler, dry cooler) hand the chosen brine to the user filter by its
// list position and take it back from there: a middle entry and the last one come back.

#include "core/model/Cls_UserDataFilter.h"

#include <QComboBox>

#include <gtest/gtest.h>

template <class Strip> void expectBrineEntryRestored(Strip& strip) {
    QComboBox* combo = strip.combo_sole();
    ASSERT_GE(combo->count(), 3);
    for (const int index : {1, int(combo->count()) - 1}) {
        SCOPED_TRACE(index);
        combo->setCurrentIndex(index);
        Cls_UserDataFilter filter;
        strip.ControlValues(filter);
        EXPECT_EQ(filter.SoleListIndex, index);
        combo->setCurrentIndex(0);
        strip.ControlValuesSet(filter);
        EXPECT_EQ(combo->currentIndex(), index);
    }
}
