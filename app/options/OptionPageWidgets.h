#pragma once
// The small pieces every option page is built from: controls placed in twips as the pages'
// layouts give them, the horizontal rule above the buttons, and the focus habits of the value
// fields (the whole text selected on entry, a check when the field is left).

#include <QObject>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frimo::options {

/// A label at (left, top) in twips, `width` x `height`; bold for the value captions.
QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width, int height, bool bold,
                 const QString& text = {});
/// A value field; `maxLength` 0 means no limit.
QLineEdit* addField(QWidget* parent, const QString& name, int left, int top, int width, int height,
                    const QString& text, int maxLength = 0, bool rightAligned = false);
QPushButton* addButton(QWidget* parent, const QString& name, int left, int top, int width, int height);
/// The sunken rule from x `left` to x `right` at y `top`.
QFrame* addRule(QWidget* parent, int left, int right, int top);
/// Sets the widget's fixed size in twips.
void setSizeTwips(QWidget* widget, int width, int height);

/// Selects the field's whole text whenever it gets the focus.
void selectAllOnFocus(QLineEdit* field);
/// Calls `onLeave` whenever the field loses the focus.
void onFocusLost(QLineEdit* field, std::function<void()> onLeave);

} // namespace frimo::options
