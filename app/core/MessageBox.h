#pragma once
// The program's modal message box with the Windows-style numbers its callers pass and
// expect: style = buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) + icon (16 error, 32 question, 48 warning, 64 information) +
// default button (0, 256, 512); the answer is the code of the button pressed (1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).

#include <QString>

#include <cstdint>
#include <functional>

namespace frimo {

enum MessageBoxCode : int32_t {
    kMsgOk = 1,
    kMsgCancel = 2,
    kMsgAbort = 3,
    kMsgRetry = 4,
    kMsgIgnore = 5,
    kMsgYes = 6,
    kMsgNo = 7,
};

enum MessageBoxStyle : int32_t {
    kStyleOkOnly = 0,
    kStyleOkCancel = 1,
    kStyleAbortRetryIgnore = 2,
    kStyleYesNoCancel = 3,
    kStyleYesNo = 4,
    kStyleRetryCancel = 5,
    kStyleCritical = 16,
    kStyleQuestion = 32,
    kStyleExclamation = 48,
    kStyleInformation = 64,
};

/// Shows the box (or hands it to the installed presenter) and answers the button code.
int32_t showMessageBox(const QString& caption, const QString& text, int32_t style);

/// What a box would show; tests and the caller mode install a presenter instead of a window.
struct MessageBoxRequest {
    QString caption;
    QString text;
    int32_t style = 0;
};
using MessageBoxPresenter = std::function<int32_t(const MessageBoxRequest&)>;

/// Replaces the window by `presenter` (nullptr restores the window); returns the previous one.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

/// Run before every box: releases the hourglass and the suspended window drawing of a long
/// operation, so that the box shows and the drawing stays released after it. The busy guard
/// installs it; returns the previous one.
using SuspendedDrawingRelease = std::function<void()>;
SuspendedDrawingRelease setSuspendedDrawingRelease(SuspendedDrawingRelease release);

} // namespace frimo
