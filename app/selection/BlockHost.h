#pragma once
// The building blocks find their host window among their ancestors: the window creates them
// as its children (perhaps inside a container) and sets its controller before it does.

class QWidget;
class SelectionWindow;

namespace frimo {

/// The nearest ancestor of `widget` that is a selection window; nullptr when there is none.
SelectionWindow* hostWindowOf(const QWidget* widget);
/// Converts a picker's or panel's twips layout: places `child` at (left, top) with (width, height).
void placeTwips(QWidget* child, int left, int top, int width, int height);

} // namespace frimo
