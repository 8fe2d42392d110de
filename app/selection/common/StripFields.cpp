#include "selection/common/StripFields.h"

#include "core/BusyGuard.h"
#include "core/model/Cls_Envirement.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace frimo {

bool leavesField(const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
}

bool checkNumericFields(const QList<QLineEdit*>& fields, const QStringList& formats, Cls_Envirement& envt,
                        const Separators& seps, const std::function<bool(const QLineEdit*)>& skip,
                        const std::function<void(QLineEdit*)>& focus) {
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit* box = fields[i];
        if (skip && skip(box)) continue;
        if (!envt.CheckUserValueNumeric(box)) {
            focus(box);
            BusyGuard::releaseAll();
            return false;
        }
        if (const auto value = parseLocaleNumber(box->text().trimmed(), seps); value && !formats.value(i).isEmpty())
            box->setText(formatNumber(*value, formats[i], seps));
    }
    return true;
}

} // namespace frimo
