#include "core/MessageBox.h"
#include "core/WindowTitle.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace frimo {
namespace {

MessageBoxPresenter& presenter() {
    static MessageBoxPresenter instance;
    return instance;
}

SuspendedDrawingRelease& drawingRelease() {
    static SuspendedDrawingRelease instance;
    return instance;
}

int32_t showWindow(const MessageBoxRequest& request) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        qWarning("%s: %s", qPrintable(request.caption), qPrintable(request.text));
        return kMsgOk;
    }
    QMessageBox box;
    box.setWindowTitle(titleBesideProgramName(request.caption));
    box.setText(request.text);
    switch (request.style & 0xF0) {
    case kStyleCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case kStyleQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case kStyleExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case kStyleInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
    }
    struct Button {
        QMessageBox::StandardButton button;
        int32_t code;
    };
    std::vector<Button> buttons;
    switch (request.style & 0x0F) {
    case kStyleOkCancel:
        buttons = {{QMessageBox::Ok, kMsgOk}, {QMessageBox::Cancel, kMsgCancel}};
        break;
    case kStyleAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, kMsgAbort},
                   {QMessageBox::Retry, kMsgRetry},
                   {QMessageBox::Ignore, kMsgIgnore}};
        break;
    case kStyleYesNoCancel:
        buttons = {{QMessageBox::Yes, kMsgYes}, {QMessageBox::No, kMsgNo}, {QMessageBox::Cancel, kMsgCancel}};
        break;
    case kStyleYesNo:
        buttons = {{QMessageBox::Yes, kMsgYes}, {QMessageBox::No, kMsgNo}};
        break;
    case kStyleRetryCancel:
        buttons = {{QMessageBox::Retry, kMsgRetry}, {QMessageBox::Cancel, kMsgCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, kMsgOk}};
    }
    QMessageBox::StandardButtons all;
    for (const Button& b : buttons)
        all |= b.button;
    box.setStandardButtons(all);
    const std::size_t defaultIndex = static_cast<std::size_t>((request.style >> 8) & 0x3);
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Button& b : buttons)
        if (b.button == pressed) return b.code;
    // Closed with Escape or the close box: the cancelling answer the box offers.
    for (const Button& b : buttons)
        if (b.code == kMsgCancel || b.code == kMsgNo) return b.code;
    return buttons.front().code;
}

} // namespace

QString titleBesideProgramName(const QString& caption) {
    const QString name = QGuiApplication::applicationDisplayName();
    const QString prefix = name + QStringLiteral(" - ");
    if (name.isEmpty() || !caption.startsWith(prefix) || caption.size() == prefix.size()) return caption;
    return caption.mid(prefix.size());
}

int widthForTitle(const QWidget& window, const QString& caption) {
    QString shown = caption;
    if (const QString name = QGuiApplication::applicationDisplayName(); !name.isEmpty())
        shown += QStringLiteral(" \u2014 ") + name;
    // Title bars draw in the desktop's font, which is bold and not smaller than the program's.
    QFont font = QApplication::font();
    if (window.font().pointSizeF() > font.pointSizeF()) font.setPointSizeF(window.font().pointSizeF());
    font.setBold(true);
    // The window icon on the left, minimise, maximise and close on the right.
    constexpr int kIconAndButtons = 120;
    return QFontMetrics(font).horizontalAdvance(shown) + kIconAndButtons;
}

int32_t showMessageBox(const QString& caption, const QString& text, int32_t style) {
    const MessageBoxRequest request{caption, text, style};
    if (drawingRelease()) drawingRelease()();
    if (presenter()) return presenter()(request);
    return showWindow(request);
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter replacement) {
    return std::exchange(presenter(), std::move(replacement));
}

SuspendedDrawingRelease setSuspendedDrawingRelease(SuspendedDrawingRelease release) {
    return std::exchange(drawingRelease(), std::move(release));
}

} // namespace frimo
