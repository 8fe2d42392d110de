#pragma once
// What the input strips of the lines share about their number fields: the check of every
// field before a search (each written back in its display format, the first that is no number
// reported and focused) and when a lost focus counts as leaving the field.

#include "core/model/NumberFormat.h"

#include <QList>
#include <QStringList>

#include <functional>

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
