#include "selection/common/StripFields.h"

#include "core/BusyGuard.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"

#include <QComboBox>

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

namespace frimo {

void restoreStoredInputs(RecordSet& rows, const QString& dlgId, const QList<QWidget*>& controls,
                         const QString& sepDec, QComboBox* combo, const QVector<int16_t>& ids) {
    Cls_OcxValues::forEachStoredControl(rows, dlgId, controls, [&](QWidget* control) {
        const QVariant prae = rows.value("valueSepPrae");
        const QString kind = rows.value("valueTypID").toString();
        if (kind == QLatin1String("tf_numeric")) {
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->setText(Cls_OcxValues::joinNumeric(prae, rows.value("valueSepPost"), sepDec));
        } else if (kind == QLatin1String("tf_text")) {
            if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(prae.toString());
        } else if (kind == QLatin1String("combo") && control == combo && combo != nullptr) {
            bool ok = false;
            const int id = prae.toString().trimmed().toInt(&ok);
            const int index = ok ? int(ids.indexOf(int16_t(id))) : -1;
            if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
        }
    });
}

void storeChangedInputs(RecordSet& rows, const QString& dlgId, const QList<QWidget*>& controls,
                        const QString& sepDec, QComboBox* combo, std::optional<int16_t> chosenId) {
    Cls_OcxValues::forEachStoredControl(rows, dlgId, controls, [&](QWidget* control) {
        const QString kind = rows.value("valueTypID").toString();
        const QVariant prae = rows.value("valueSepPrae");
        if (kind == QLatin1String("tf_numeric")) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit == nullptr) return;
            const Cls_OcxValues::Split split = Cls_OcxValues::splitAtSeparator(edit->text(), sepDec);
            const QVariant post = rows.value("valueSepPost");
            // A value never stored counts as equal.
            const bool same = (prae.isNull() || split.prae == prae.toString()) &&
                              (post.isNull() || split.post == post.toString());
            if (same) return;
            rows.setValue("valueSepPrae", split.prae);
            rows.setValue("valueSepPost", split.post);
        } else if (kind == QLatin1String("tf_text")) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            if (edit == nullptr || prae.isNull() || edit->text() == prae.toString()) return;
            rows.setValue("valueSepPrae", edit->text());
        } else if (kind == QLatin1String("combo") && control == combo) {
            const QString now = chosenId ? QString::number(*chosenId) : QString();
            if (prae.isNull() || now == prae.toString().trimmed()) return;
            rows.setValue("valueSepPrae", now);
        } else {
            return;
        }
        rows.setValue("state", true);
    });
}

} // namespace frimo
