#pragma once
// The building blocks find their host window among their ancestors: the window creates them
// as its children (perhaps inside a container) and sets its controller before it does.

class QLineEdit;
class QWidget;
class SelectionWindow;

namespace frimo {

/// The nearest ancestor of `widget` that is a selection window; nullptr when there is none.
SelectionWindow* hostWindowOf(const QWidget* widget);
/// Converts a picker's or panel's twips layout: places `child` at (left, top) with (width, height).
void placeTwips(QWidget* child, int left, int top, int width, int height);
/// Limits what the user types to `maxLength` characters; texts the program sets may be longer
/// (a restored or handed-over value such as "40.5" in a three-character field).
void limitTypedLength(QLineEdit* field, int maxLength);

} // namespace frimo
