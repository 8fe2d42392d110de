// The busy guard: wait cursor and suspended drawing, released on every path and before any
// message box.

#include "core/BusyGuard.h"
#include "core/MessageBox.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// The tests put guards into a short scope and compare the window's drawing flag, the application's
// override cursor and the count of active guards inside it and afterwards. Cursor, count,
// presenter and hooks belong to the whole process, so a test that changes them restores them or
// runs in a process of its own. The cursor helper checks for null first, because Qt returns null
// while no override is set.
bool waitCursorShown() {
    return QGuiApplication::overrideCursor() != nullptr &&
           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST(BusyGuard, SuspendsDrawingAndShowsTheWaitCursorWhileItLives) {
    QWidget window;
    {
        BusyGuard guard(&window);
        EXPECT_FALSE(window.updatesEnabled());
        EXPECT_TRUE(waitCursorShown());
        EXPECT_EQ(BusyGuard::activeCount(), 1);
    }
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

TEST(BusyGuard, IsReleasedWhenAnExceptionLeavesItsScope) {
    QWidget window;
    try {
        BusyGuard guard(&window);
        // Unwinding destroys the guard before the handler is entered, so the checks below see the
        // released state.
        throw std::runtime_error("query failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyGuard, EveryGuardIsReleasedBeforeAMessageBoxShows) {
    QWidget window;
    // Both flags start at the value the final checks reject, so a box that never reaches the
    // presenter fails the test.
    bool drawingDuringBox = false;
    bool cursorDuringBox = true;
    frimo::MessageBoxPresenter inner = frimo::setMessageBoxPresenter([&](const frimo::MessageBoxRequest&) {
        drawingDuringBox = window.updatesEnabled();
        cursorDuringBox = QGuiApplication::overrideCursor() != nullptr;
        return int32_t(frimo::kMsgOk);
    });
    {
        BusyGuard outer(&window);
        // Both guards become inactive while still in scope; their destructors run later, and the
        // count must still end at 0.
        BusyGuard nested;
        frimo::showMessageBox("Frimo", "no unit fits", 48);
        EXPECT_FALSE(outer.isActive());
        EXPECT_FALSE(nested.isActive());
    }
    frimo::setMessageBoxPresenter(inner);
    EXPECT_TRUE(drawingDuringBox);
    EXPECT_FALSE(cursorDuringBox);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_EQ(BusyGuard::activeCount(), 0);
}

// The guards hook into the message boxes once per process; a release hook set before the first
// guard must keep running. A fresh process of this binary has no guard yet.
TEST(BusyGuard, AReleaseHookSetBeforeTheFirstGuardStillRunsBeforeABox) {
    // The threadsafe style starts the binary anew for the child, whereas a plain fork would
    // inherit the hooks that earlier tests installed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int released = 0;
            frimo::setSuspendedDrawingRelease([&released] { ++released; });
            frimo::setMessageBoxPresenter(
                [](const frimo::MessageBoxRequest&) { return int32_t(frimo::kMsgOk); });
            QWidget window;
            BusyGuard guard(&window);
            frimo::showMessageBox("Frimo", "no unit fits", 48);
            std::_Exit(released == 1 && !guard.isActive() && window.updatesEnabled() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(BusyGuard, LeavesAWindowSuspendedByOthersSuspended) {
    QWidget window;
    window.setUpdatesEnabled(false);
    { BusyGuard guard(&window); }
    EXPECT_FALSE(window.updatesEnabled());
}

} // namespace
