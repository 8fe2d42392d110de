#pragma once
// What the input strips of the lines share about their number fields: the check of every
// field before a search (each written back in its display format, the first that is no number
// reported and focused) and when a lost focus counts as leaving the field.

#include "core/model/NumberFormat.h"

#include <QList>
#include <QStringList>

#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>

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
/// false. `skip` passes a field over unchecked (may be empty).
bool checkNumericFields(const QList<QLineEdit*>& fields, const QStringList& formats, Cls_Envirement& envt,
                        const Separators& seps, const std::function<bool(const QLineEdit*)>& skip,
                        const std::function<void(QLineEdit*)>& focus);

} // namespace frimo

class QComboBox;
class QWidget;
class RecordSet;

namespace frimo {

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
