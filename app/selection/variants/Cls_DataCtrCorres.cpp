/*
 * Copies choices from the selection window into the accessories dialog. setColl_VarLV_AlvSrk walks
 * the groups, finds each control by name inside its panel, translates the name with dialogName and
 * selects the matching entry in the dialog's list. A panel, control or list that is not found is
 * passed over, so the others still carry over.
 */
#include "selection/variants/Cls_DataCtrCorres.h"

#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"

#include <QComboBox>
#include <QWidget>

namespace {

using D = Cls_Definitions;

QWidget* findByName(QWidget* parent, const QString& name) {
    if (parent == nullptr) return nullptr;
    // Compares names without regard to case, which findChildren with a name would not do; the
    // first match wins.
    for (QWidget* w : parent->findChildren<QWidget*>())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

QString shownText(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return control != nullptr ? control->property("text").toString() : QString();
}

} // namespace

const QVector<Cls_DataCtrCorres::Group>& Cls_DataCtrCorres::groups() {
    static const QVector<Group> table = {
        {QStringLiteral("MachineEquip"), {QStringLiteral("CboxVentilator")}}};
    return table;
}

QString Cls_DataCtrCorres::dialogName(const QString& windowControlName) {
    const Cls_Definitions defs;
    // The first id whose window name matches decides. An empty name is refused, as it would match
    // an id that has no window control.
    for (int16_t id = 0; id < D::I_NCtr; ++id)
        if (defs.ControlName(id, 0, D::I_SAuswahl).compare(windowControlName, Qt::CaseInsensitive) == 0 &&
            !windowControlName.isEmpty())
            return defs.ControlName(id, 0, D::I_VzLvAuswahl);
    return {};
}

void Cls_DataCtrCorres::setColl_VarLV_AlvSrk(SelectionWindow* ViewAlvSrk, QWidget* ViewVar, Cls_Controler*) {
    if (ViewAlvSrk == nullptr || ViewVar == nullptr) return;
    for (const Group& group : groups()) {
        QWidget* panel = findByName(ViewAlvSrk->widget(), group.panel);
        for (const QString& name : group.controls) {
            QWidget* control = findByName(panel, name);
            if (control == nullptr) continue;
            const QString text = shownText(control);
            auto* target = qobject_cast<QComboBox*>(findByName(ViewVar, dialogName(control->objectName())));
            // An empty list has no entry to select, so its index is left alone.
            if (target == nullptr || target->count() == 0) continue;
            int found = 0;
            for (int k = 0; k < target->count(); ++k)
                if (target->itemText(k).compare(text, Qt::CaseInsensitive) == 0) {
                    found = k;
                    break;
                }
            target->setCurrentIndex(found);
        }
    }
}
