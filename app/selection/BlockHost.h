#pragma once
// The building blocks find their host window among their ancestors: the window creates them
// as its children (perhaps inside a container) and sets its controller before it does.

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
/// A caption longer in its language than its label is wide gets a smaller font, from
/// `pointSize` down to `smallest` points: the whole caption shows, never a cut one.
/// A label that wraps its words may take as many lines as it is high.
void fitCaption(QLabel& label, double pointSize = 8.25, double smallest = 6.0);
/// Captions read as one set (the group captions down a dialog's rows) in one type size: the
/// largest size in which every shown caption stands whole, as fitCaption measures it.
void fitCaptionsInOneSize(const QList<QLabel*>& labels, double pointSize = 8.25, double smallest = 6.0);
/// Every caption of a row (labels at one height) in one type size as above: a row of column
/// heads reads in one type size.
void fitCaptionRows(const QList<QLabel*>& labels, double pointSize = 8.25, double smallest = 6.0);
/// The same for the text of a field: read whole without scrolling.
void fitFieldText(QLineEdit& field, double pointSize = 8.25, double smallest = 6.0);
/// The same for the chosen entry of an editable list: read whole without scrolling.
void fitListText(QComboBox& list, double pointSize = 8.25, double smallest = 6.0);
/// The same for a button, which does not wrap by itself: a caption that does not fit on one line
/// down to `smallest` points goes on two lines, split at the blank that balances them.
void fitButtonText(QPushButton& button, double pointSize = 8.25, double smallest = 7.0);
/// The same for the caption beside a check box's square.
void fitCheckText(QCheckBox& box, double pointSize = 8.25, double smallest = 6.0);
/// The room a check box's caption has beside its square.
int checkTextRoom(const QCheckBox& box);

} // namespace frimo
