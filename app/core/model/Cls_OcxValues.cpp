/*
 * Carries the contents of a dialog panel's controls to and from the rows of a record set, matched
 * by dialog id and control name. ocxInit finds or creates the panel and has LetInitialValues fill
 * it; setControlValues later compares the controls with their rows, writes only the differences
 * and flags those rows in "state". Both directions run through forEachStoredControl, which keeps
 * the set's cursor on the row in hand, and both let the row's valueTypID decide how valueSepPrae
 * and valueSepPost are understood.
 */
#include "core/model/Cls_OcxValues.h"

#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/model/Cls_Envirement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <stdexcept>

// Shown by setControlValues for each matched row whose type is not known; LetInitialValues skips
// such a row silently.
const QString Cls_OcxValues::S_UnknownTypId =
    QStringLiteral("Unknown 'typId' in kundenproject.mdb!velgo_ControlValues or .exe");

namespace {

// These words are the stored form of check and option rows. They are compared exactly, so changing
// one would make existing rows read as unchecked.
const QString kChecked = QStringLiteral("checked");
const QString kUnchecked = QStringLiteral("unchecked");

enum class Kind { Numeric, Text, Check, Opt, Visible, Combo, Unknown };

// The match is case-sensitive; a null or misspelt type ends as Unknown, and such a row is neither
// restored nor written.
Kind kindOf(const QVariant& typId) {
    const QString t = typId.toString();
    if (t == QLatin1String("tf_numeric")) return Kind::Numeric;
    if (t == QLatin1String("tf_text")) return Kind::Text;
    if (t == QLatin1String("check")) return Kind::Check;
    if (t == QLatin1String("opt")) return Kind::Opt;
    if (t == QLatin1String("tf_visible")) return Kind::Visible;
    if (t == QLatin1String("combo")) return Kind::Combo;
    return Kind::Unknown;
}

StoredValueControl& panelOf(QWidget* ocx) {
    // A null ocx fails the cast as well, so it ends in the same exception and not in a null
    // reference.
    auto* panel = dynamic_cast<StoredValueControl*>(ocx);
    if (panel == nullptr) throw std::runtime_error("the control offers no stored values (getCollctr)");
    return *panel;
}

// A widget that is neither a line edit nor a combo box reads as empty text.
QString textOf(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return {};
}

void setTextOf(QWidget* w, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        combo->setEditText(text);
}

/// The value of a check box: 1 checked, 0 unchecked, 2 greyed.
int checkValueOf(QWidget* w) {
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::Unchecked:
            return 0;
        default:
            return 2;
        }
    }
    // A widget that is no check box counts as unchecked.
    return 0;
}

bool optValueOf(QWidget* w) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    return button != nullptr && button->isChecked();
}

bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

int restoredCheck(const QVariant& prae) {
    // Anything but "checked", a null included, restores as unchecked.
    return prae.toString() == kChecked ? 1 : 0;
}
bool restoredOpt(const QVariant& prae) {
    const QString t = prae.toString();
    // "true" is accepted because LetInitialValues also uses this test for tf_visible rows, which
    // are saved as "true" or "false".
    return t == kChecked || t == QLatin1String("true");
}

/// A stored list index; none when the row holds no whole number (a row not yet stored).
std::optional<int> storedIndex(const QVariant& prae) {
    bool ok = false;
    const int index = prae.toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return index;
}

} // namespace

// The halves are stored without their separator, so a number does not depend on the locale it was
// typed in: "12,50" is kept as "12" and "50" and can return as "12.50" where the point is used.
Cls_OcxValues::Split Cls_OcxValues::splitAtSeparator(const QString& text, const QString& sepDec) {
    // An empty separator would be found at position 0 and push the whole text into the second
    // half, so it counts as not found.
    const int at = sepDec.isEmpty() ? -1 : int(text.indexOf(sepDec));
    if (at < 0) return {text, QString()};
    return {text.left(at), text.mid(at + sepDec.size())};
}

QString Cls_OcxValues::joinNumeric(const QVariant& prae, const QVariant& post, const QString& sepDec) {
    const QString before = isNull(prae) ? QString() : prae.toString();
    // A lone "-" is returned as it is, so no separator or second half is hung on it.
    if (before == QLatin1String("-")) return before;
    // A null second half means there is nothing after the separator, and "12" stays "12"; an empty
    // but non-null one would give "12,".
    if (isNull(post)) return before;
    return before + sepDec + post.toString();
}

void Cls_OcxValues::forEachStoredControl(RecordSet& rst, const QString& dlgId,
                                         const QList<QWidget*>& controls,
                                         const std::function<void(QWidget*)>& apply) {
    // apply runs while the cursor stands on the matching row and reads and writes that row through
    // rst, so it must not move the cursor. Rows of other dialogs, and rows whose control is not in
    // the list, are passed over.
    for (rst.moveFirst(); !rst.eof(); rst.moveNext()) {
        if (rst.value("dlgID").toString().compare(dlgId, Qt::CaseInsensitive) != 0) continue;
        const QString name = rst.value("nameControl").toString();
        for (QWidget* w : controls)
            if (w != nullptr && w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                apply(w);
                // The first control of that name takes the row; a second one with the same name is
                // never reached.
                break;
            }
    }
}

void Cls_OcxValues::setControlValues(RecordSet& rst, const QString& s_SepDec, const QString& s_dlgId,
                                     QWidget* ocx, const Cls_Controler* controller) {
    StoredValueControl& panel = panelOf(ocx);
    // The first switch only decides whether the control differs from its row, the second writes. A
    // new kind needs a case in both, and its comparison must match the form it is written in, or
    // the row would count as changed at every save.
    forEachStoredControl(rst, s_dlgId, panel.getCollctr(), [&](QWidget* w) {
        const QVariant prae = rst.value("valueSepPrae");
        const QVariant post = rst.value("valueSepPost");
        const Kind kind = kindOf(rst.value("valueTypID"));
        // A stored Null never counts as different from a text.
        const auto differs = [](const QVariant& stored, const QString& now) {
            return !isNull(stored) && stored.toString() != now;
        };
        bool changed = false;
        switch (kind) {
        case Kind::Numeric: {
            const Split s = splitAtSeparator(textOf(w), s_SepDec);
            // One differing half is enough, and both are then rewritten: with "12" and "50"
            // stored, "12,75" differs in the second half only.
            changed = differs(prae, s.prae) || differs(post, s.post);
            break;
        }
        case Kind::Text:
            changed = differs(prae, textOf(w));
            break;
        case Kind::Check:
            // Unlike the text kinds, a null here compares as unchecked, so ticking the box of a
            // row without a value is stored.
            changed = checkValueOf(w) != restoredCheck(prae);
            break;
        case Kind::Opt:
            changed = optValueOf(w) != restoredOpt(prae);
            break;
        case Kind::Combo: {
            auto* combo = qobject_cast<QComboBox*>(w);
            const int index = combo != nullptr ? combo->currentIndex() : -1;
            // A row that holds no index yet takes the control's first choice.
            if (!isNull(prae)) {
                const auto stored = storedIndex(prae);
                // A stored "2" against index 3 is a change. Text that is no whole number is
                // replaced only when the box has a choice, so -1 does not overwrite it.
                changed = stored ? *stored != index : index >= 0;
            }
            break;
        }
        case Kind::Visible:
            // isHidden tells whether the control itself was hidden; isVisible would also answer
            // false while its parent window is not shown.
            changed = differs(prae, w->isHidden() ? QStringLiteral("false") : QStringLiteral("true"));
            break;
        case Kind::Unknown:
            if (controller != nullptr) controller->ShowMsgbox(S_UnknownTypId, 0);
            break;
        }
        // Ends the work on this row only; the walk goes on, and an unchanged row keeps its
        // "state".
        if (!changed) return;
        rst.setValue("state", true);
        switch (kind) {
        case Kind::Numeric: {
            const Split s = splitAtSeparator(textOf(w), s_SepDec);
            rst.setValue("valueSepPrae", s.prae);
            rst.setValue("valueSepPost", s.post);
            break;
        }
        case Kind::Text:
            rst.setValue("valueSepPrae", textOf(w));
            break;
        case Kind::Check: {
            const int v = checkValueOf(w);
            rst.setValue("valueSepPrae", v == 1 ? kChecked : (v == 0 ? kUnchecked : QString()));
            break;
        }
        case Kind::Opt:
            rst.setValue("valueSepPrae", optValueOf(w) ? kChecked : kUnchecked);
            break;
        case Kind::Combo: {
            auto* combo = qobject_cast<QComboBox*>(w);
            rst.setValue("valueSepPrae", QString::number(combo != nullptr ? combo->currentIndex() : -1));
            break;
        }
        case Kind::Visible:
            rst.setValue("valueSepPrae", w->isHidden() ? QStringLiteral("false") : QStringLiteral("true"));
            break;
        case Kind::Unknown:
            break;
        }
    });
}

void Cls_OcxValues::LetInitialValues(RecordSet& rst, const QString& s_SepDec, const QString& s_dlgId,
                                     QWidget* ocx) {
    StoredValueControl& panel = panelOf(ocx);
    forEachStoredControl(rst, s_dlgId, panel.getCollctr(), [&](QWidget* w) {
        const QVariant prae = rst.value("valueSepPrae");
        switch (kindOf(rst.value("valueTypID"))) {
        case Kind::Numeric:
            // Setting a value can fire the widget's signals, so slots connected to them run during
            // loading, in the order of the rows.
            setTextOf(w, joinNumeric(prae, rst.value("valueSepPost"), s_SepDec));
            break;
        case Kind::Text:
            setTextOf(w, isNull(prae) ? QString() : prae.toString());
            break;
        case Kind::Check:
            if (auto* box = qobject_cast<QCheckBox*>(w))
                box->setCheckState(restoredCheck(prae) == 1 ? Qt::Checked : Qt::Unchecked);
            break;
        case Kind::Opt:
            if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setChecked(restoredOpt(prae));
            break;
        case Kind::Visible:
            // A "true" row does not show w but asks the panel to switch its mode; "false" does
            // nothing. If the panel refuses, the exception leaves the rows before this one applied
            // and the later ones not.
            if (restoredOpt(prae) && !panel.callMnu_ItemQoVsCalcMode_Click())
                throw std::runtime_error("the control offers no capacity/flow switch");
            break;
        case Kind::Combo:
            // A row that holds no index yet (or one past the list) leaves the control's own
            // choice standing.
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                const auto index = storedIndex(prae);
                // With three entries -1 to 2 are accepted; -1 is a real stored state and clears
                // the choice.
                if (index && *index >= -1 && *index < combo->count()) combo->setCurrentIndex(*index);
            }
            break;
        case Kind::Unknown:
            break;
        }
    });
}

QWidget* Cls_OcxValues::ocxInit(QWidget*& ocx, const QString& ocxName, QWidget* frm,
                                const QString& frmMarking, Cls_Controler& controller) {
    // A missing control is created only for a form with a marking; without one the lookup below
    // fails, ocx becomes null and null is returned.
    if (!frmMarking.isEmpty() && frimo::findControl(frm, ocxName) == nullptr) {
        if (QWidget* added = frimo::createControl(QStringLiteral("Frimo.") + ocxName, frm)) {
            // The name must be set for findControl to find the new control below, and hide() keeps
            // it from appearing together with its parent.
            added->setObjectName(ocxName);
            added->hide();
        }
    }
    ocx = frimo::findControl(frm, ocxName);
    if (ocx == nullptr) return nullptr;
    // The walk moves a cursor, so it runs on a clone and not on the shared rstDialogValues.
    RecordSet rows = controller.Envirement().rstDialogValues.clone();
    // The rows are keyed by control name plus marking: control "X" with marking "1" loads the rows
    // of "X1". setControlValues needs the same joined id to find them again.
    LetInitialValues(rows, controller.s_SepDec, ocxName + frmMarking, ocx);
    return ocx;
}
