/*
 * Backs the input fields of a strip: it checks and reformats typed numbers, moves stored values
 * into the controls and changed ones back, and filters fin spacings by air temperature. The rules
 * that describeField builds from text and unit ids have the type checkNumericFields obtains
 * through `ruleOf`. restoreStoredInputs and storeChangedInputs are counterparts over the same
 * rows, where a number stands as two texts, the parts before and after the decimal separator. The
 * functions keep no state of their own between calls.
 */
#include "selection/common/StripFields.h"

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_OcxValues.h"

#include <QComboBox>

#include <QFocusEvent>
#include <QLineEdit>

#include <cmath>

namespace frimo {

// Popup, menu-bar and window-activation reasons give false, so opening a context menu or switching
// to another application does not count as leaving the field.
bool leavesField(const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Stops at the first refused field, which gets the focus; the fields before it are already
// reformatted by then. `formats` runs parallel to `fields` by index. `skip` and `ruleOf` may be
// empty, `focus` must be callable.
bool checkNumericFields(const QList<QLineEdit*>& fields, const QStringList& formats, Cls_Envirement& envt,
                        const Separators& seps, const std::function<bool(const QLineEdit*)>& skip,
                        const std::function<void(QLineEdit*)>& focus, const FieldRuleOf& ruleOf) {
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit* box = fields[i];
        if (skip && skip(box)) continue;
        // A field without a rule, or a call without a controller to load the texts, falls back to
        // CheckUserValueNumeric.
        if (const std::optional<FieldRule> rule = ruleOf ? ruleOf(box) : std::nullopt;
            rule && envt.AppControler != nullptr) {
            // The form only: the range is the search's check, which names it the same way.
            const QString typed = box->text();
            const FieldVerdict verdict = judgeField(typed, *rule, seps, false);
            // An empty field is left holding one blank. The message below still gets `typed`, the
            // text as the user entered it.
            box->setText(typed.trimmed().isEmpty() ? QStringLiteral(" ") : typed.trimmed());
            if (verdict.fault != FieldFault::None) {
                Cls_Controler* c = envt.AppControler;
                const QString message =
                    fieldRefusal([c](int16_t id) { return c->LoadString(id); }, *rule, verdict, typed, seps);
                // The busy state has to end before the message box opens, because the box waits
                // for the user.
                BusyGuard::releaseAll();
                c->ShowMsgbox(message);
                focus(box);
                BusyGuard::releaseAll();
                return false;
            }
        } else if (!envt.CheckUserValueNumeric(box)) {
            focus(box);
            BusyGuard::releaseAll();
            return false;
        }
        // A list shorter than `fields` is allowed: value(i) then yields an empty format and the
        // text stays as typed, as does text that does not parse.
        if (const auto value = parseLocaleNumber(box->text().trimmed(), seps);
            value && !formats.value(i).isEmpty())
            box->setText(formatNumber(*value, formats[i], seps));
    }
    return true;
}

FieldRule describeField(const Cls_Controler& c, const FieldSpec& spec) {
    FieldRule rule;
    QString symbol = spec.symbolId != 0 ? c.LoadString(spec.symbolId) : QString();
    // The unit is kept apart in rule.unit, so a symbol text such as "w [m/s]" adds only "w" to the
    // caption.
    if (const qsizetype bracket = symbol.indexOf(QLatin1Char('[')); bracket >= 0) symbol.truncate(bracket);
    symbol = symbol.trimmed();
    rule.caption = c.LoadString(spec.nameId).trimmed();
    if (!symbol.isEmpty()) rule.caption += QLatin1Char(' ') + symbol;
    rule.unit = spec.unitId != 0 ? c.LoadUnit(QStringLiteral("#%1#").arg(spec.unitId)).trimmed()
                                 : QString::fromUtf8(spec.plainUnit);
    const auto shown = [&](double si) {
        // Converted limits are shown to two decimals: 25 °C is 77 °F, not 76.99999999.
        return spec.unitId != 0 ? std::round(c.LoadUnitVal(si, spec.unitId).toDouble() * 100.0) / 100.0 : si;
    };
    // A limit the spec does not give is not set here, so the rule keeps its default for that side.
    if (spec.lowSI) rule.low = shown(*spec.lowSI);
    if (spec.highSI) rule.high = shown(*spec.highSI);
    rule.lowIncluded = spec.lowIncluded;
    rule.highIncluded = spec.highIncluded;
    return rule;
}

} // namespace frimo

namespace frimo {

// Each stored row is read according to its valueTypID; a control whose class does not fit the kind
// is passed over.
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
            // `ids` must follow the order of the combo's entries: with ids 3, 7, 9 a stored "7"
            // selects index 1. An unknown id or a text that is no number leaves the selection
            // alone.
            const int index = ok ? int(ids.indexOf(int16_t(id))) : -1;
            if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
        }
    });
}

// Writes only rows whose control differs from the stored value and sets `state` on those alone. A
// return inside the callback skips just that control.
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
            // Without a chosen id the text is empty, which differs from a stored "7" and
            // overwrites it.
            const QString now = chosenId ? QString::number(*chosenId) : QString();
            if (prae.isNull() || now == prae.toString().trimmed()) return;
            rows.setValue("valueSepPrae", now);
        } else {
            return;
        }
        rows.setValue("state", true);
    });
}

// Yields the la_id values of the series whose temperature range contains `t`, in row order and
// without duplicates, ignoring case.
QStringList finSpacingsAllowed(const RecordSet& groups, const QString& series, double t) {
    QStringList allowed;
    // The loop moves the current record, so it walks a clone and leaves the caller's set where it
    // stands.
    RecordSet rows = groups.clone();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (rows.value(QStringLiteral("bez_id")).toString().compare(series, Qt::CaseInsensitive) != 0)
            continue;
        // A blank limit leaves its side open, and the limits themselves are allowed: with tl_min
        // -10 and tl_max 5, t = 5 passes and t = 5.1 does not.
        const bool below =
            !rows.isBlank(QStringLiteral("tl_min")) && t < rows.value(QStringLiteral("tl_min")).toDouble();
        const bool above =
            !rows.isBlank(QStringLiteral("tl_max")) && t > rows.value(QStringLiteral("tl_max")).toDouble();
        const QString fin = rows.value(QStringLiteral("la_id")).toString().trimmed();
        if (!below && !above && !fin.isEmpty() && !allowed.contains(fin, Qt::CaseInsensitive)) allowed << fin;
    }
    return allowed;
}

} // namespace frimo
