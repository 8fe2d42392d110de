#pragma once
// Sets a selection window's series pickers and fin-class picker to exactly the given codes,
// as the user's clicks leave them.

#include "core/SelectionWindow.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"

#include <QStringList>

#include <gtest/gtest.h>

/// With `leaveHidden` a button the line keeps hidden in both states stays so (it lies under
/// another one).
inline void chooseSeries(SelectionWindow& window, const QStringList& perlane, const QStringList& zyr,
                         const QStringList& fins, bool leaveHidden = false) {
    const struct {
        const char* name;
        const QStringList& wanted;
    } pickers[] = {{"MachVerdPerlaneN", perlane}, {"MachVerdZyr", zyr}, {"MachVerdLam", fins}};
    for (const auto& p : pickers) {
        auto* picker = dynamic_cast<SeriesPicker*>(window.buttonPicker(QLatin1String(p.name)));
        ASSERT_NE(picker, nullptr) << p.name;
        for (int k = 0; k < picker->buttonCount(); ++k) {
            if (leaveHidden && picker->box(2 * k)->isHidden() && picker->box(2 * k + 1)->isHidden()) continue;
            const bool on = p.wanted.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }
}
