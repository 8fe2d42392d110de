#include "selection/common/BrineList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

void BrineList::fill(QComboBox& combo, const QVector<int16_t>& brineIds, const QStringList& names,
                     const QStringList& secondNames, const QVector<int16_t>& minima,
                     const QVector<int16_t>& maxima, const QStringList& german) {
    ids = brineIds;
    germanNames = german;
    konzMin = minima;
    konzMax = maxima;
    names2.clear();
    const QSignalBlocker quiet(&combo);
    combo.clear();
    for (int i = 0; i < brineIds.size(); ++i) {
        // The German name rides along as the entry's data: the name a caller's file uses.
        combo.addItem(names.value(i), german.value(i, names.value(i)));
        names2 << secondNames.value(i);
    }
    combo.setCurrentIndex(-1);
    showWhole(combo);
}

void BrineList::showWhole(QComboBox& combo) {
    // The drop-down list is a window of its own and would take the program's font, not the
    // strip's; and as wide as the field only, it elided the long brine names ("Ethylen…l/water").
    QAbstractItemView* view = combo.view();
    view->setFont(combo.font());
    view->setTextElideMode(Qt::ElideNone);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, view->itemDelegate()->sizeHint(option, combo.model()->index(i, 0)).width());
    const int frame =
        2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(widest + frame);
}

std::optional<int> BrineList::chosen(const QComboBox& combo) const {
    const int index = combo.currentIndex();
    // A typed text that names no entry chooses nothing, whatever the list last stood on.
    if (index < 0 || index >= ids.size() || combo.currentText() != combo.itemText(index)) return std::nullopt;
    return index;
}

bool BrineList::withoutRange(int pos) const {
    return konzMin.value(pos, kNoLimit) == kNoLimit && konzMax.value(pos, kNoLimit) == kNoLimit;
}

void BrineList::presetKonz(QLineEdit& field, int pos) const {
    if (withoutRange(pos)) {
        field.setEnabled(false);
        field.setText(QStringLiteral("-"));
    } else {
        field.setEnabled(true);
        field.setText(QString::number(konzMin.value(pos, kNoLimit)));
    }
}

frimo::FieldRule BrineList::konzRule(int pos, const QString& caption) const {
    frimo::FieldRule rule;
    rule.caption = caption;
    rule.unit = QStringLiteral("%");
    if (const int16_t lo = konzMin.value(pos, kNoLimit); lo != kNoLimit) rule.low = lo;
    if (const int16_t hi = konzMax.value(pos, kNoLimit); hi != kNoLimit) rule.high = hi;
    return rule;
}
