/*
 * Creates the controls of the option pages from twips measurements and attaches focus behaviour to
 * their fields. The add functions parent each new widget to the page, which then owns it, and pass
 * that widget to the twips conversion. Focus behaviour comes from event filters that the watched
 * field owns. Filters add up, so a field from addField selects its text on entry and can still
 * take a leave check.
 */
#include "options/OptionPageWidgets.h"

#include "core/Twips.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace frimo::options {

namespace {

void place(QWidget* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height, widget));
}

/// Runs its callbacks on the focus events of the field it is installed on.
class FocusHandler : public QObject {
public:
    // The field becomes the QObject parent, so the filter is destroyed with it and callers keep no
    // pointer. An empty callback leaves that event without action.
    FocusHandler(QLineEdit* field, std::function<void()> onEnter, std::function<void()> onLeave)
        : QObject(field), m_onEnter(std::move(onEnter)), m_onLeave(std::move(onLeave)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && m_onEnter) m_onEnter();
        // A message box or another window taking the focus is no leaving of the field.
        if (event->type() == QEvent::FocusOut && m_onLeave) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The popup reason includes the field's own context menu: opening it to paste must not
            // run the check.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_onLeave();
        }
        // The base filter returns false, so the field still handles the focus event itself after
        // the callback.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
    std::function<void()> m_onLeave;
};

} // namespace

QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width, int height, bool bold,
                 const QString& text) {
    auto* label = new QLabel(text, parent);
    place(label, name, left, top, width, height);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLineEdit* addField(QWidget* parent, const QString& name, int left, int top, int width, int height,
                    const QString& text, int maxLength, bool rightAligned) {
    auto* field = new QLineEdit(text, parent);
    place(field, name, left, top, width, height);
    // Passing 0 on to Qt would make the field accept no text at all, so Qt's default limit stays
    // instead.
    if (maxLength > 0) field->setMaxLength(maxLength);
    if (rightAligned) field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    selectAllOnFocus(field);
    return field;
}

QPushButton* addButton(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* button = new QPushButton(parent);
    place(button, name, left, top, width, height);
    return button;
}

QFrame* addRule(QWidget* parent, int left, int right, int top) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule is given by its two ends: left 120 and right 5000 make a width of 4880 twips.
    rule->setGeometry(twipsRect(left, top, right - left, 30, rule));
    return rule;
}

void setSizeTwips(QWidget* widget, int width, int height) {
    widget->setFixedSize(twipsToPixelsX(width, widget), twipsToPixelsY(height, widget));
}

// The field is also the timer's context object, so a field destroyed before the timer fires gets
// no call.
void selectAllOnFocus(QLineEdit* field) {
    // Deferred: a mouse click that gave the focus would otherwise place the cursor afterwards.
    field->installEventFilter(
        new FocusHandler(field, [field] { QTimer::singleShot(0, field, &QLineEdit::selectAll); }, {}));
}

// A second call adds another check and does not replace the first.
void onFocusLost(QLineEdit* field, std::function<void()> onLeave) {
    field->installEventFilter(new FocusHandler(field, {}, std::move(onLeave)));
}

} // namespace frimo::options
