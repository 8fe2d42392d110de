#pragma once
// What the input strips of the lines share about their number fields: the check of every
// field before a search (each written back in its display format, the first that is no number
// reported and focused) and when a lost focus counts as leaving the field.

#include "core/model/NumberFormat.h"
#include "core/model/NumericInputCheck.h"

#include <QList>
#include <QStringList>

#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>

class Cls_Controler;
class Cls_Envirement;
class QFocusEvent;
class QLineEdit;

namespace frimo {

/// True when the focus left the field for another control of the window; a message box or
/// another window taking the focus is no leave.
bool leavesField(const QFocusEvent& event);

/// Checks `fields` in order with the settings' number test; a field that passes is written in
/// its display format (`formats`, same index; none: as typed). At the first field that fails
/// (its message shown by the test), `focus` gets it, the pointer is released and the answer is
/// false. `skip` passes a field over unchecked (may be empty). `ruleOf` describes a field for
/// the message (its name, unit and range; see fieldRefusal); a field it gives no rule for gets
/// the settings' separator message alone.
using FieldRuleOf = std::function<std::optional<FieldRule>(const QLineEdit*)>;
bool checkNumericFields(const QList<QLineEdit*>& fields, const QStringList& formats, Cls_Envirement& envt,
                        const Separators& seps, const std::function<bool(const QLineEdit*)>& skip,
                        const std::function<void(QLineEdit*)>& focus, const FieldRuleOf& ruleOf = {});

/// A field of a strip as the string table and the unit table name it: the caption's upper line
/// (`nameId`, "Circulation rate"), the symbol of its lower line (`symbolId`, "n [-]": the text
/// before the bracket), the unit (`unitId` of the unit table, 0: `plainUnit`, may be empty) and
/// the limits in SI units.
struct FieldSpec {
    int16_t nameId = 0;
    int16_t symbolId = 0;
    int16_t unitId = 0;
    std::optional<double> lowSI;
    std::optional<double> highSI;
    bool lowIncluded = true;
    bool highIncluded = true;
    const char* plainUnit = "";
};
/// The rule of that field in the controller's language and unit system.
FieldRule describeField(const Cls_Controler& c, const FieldSpec& spec);

} // namespace frimo

class QComboBox;
class QWidget;
class RecordSet;

namespace frimo {

/// The fin spacings (`la_id`, in the table's order, each once) that the groups of `series`
/// (`bez_id`, any case) allow at the air temperature `t`; an empty limit excludes nothing.
QStringList finSpacingsAllowed(const RecordSet& groups, const QString& series, double t);

/// Restores `controls` from the stored rows of dialog `dlgId` ("tf_numeric" with `sepDec`
/// between its parts, "tf_text"); the list `combo` is stored by the id of its entry (`ids`, same
/// positions), so a list that changed since keeps the user's choice. An id the list lacks
/// leaves the list as it is.
void restoreStoredInputs(RecordSet& rows, const QString& dlgId, const QList<QWidget*>& controls,
                         const QString& sepDec, QComboBox* combo, const QVector<int16_t>& ids);
/// Marks and rewrites the stored rows whose control differs from them; the list by the id
/// `chosenId` of its entry (none: an empty text).
void storeChangedInputs(RecordSet& rows, const QString& dlgId, const QList<QWidget*>& controls,
                        const QString& sepDec, QComboBox* combo, std::optional<int16_t> chosenId);

} // namespace frimo
