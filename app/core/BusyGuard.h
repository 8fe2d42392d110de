#pragma once
// The hourglass and the suspended window drawing of a long operation, as one guard: while it
// lives the wait cursor shows and the windows it suspended do not repaint. It is released when
// it goes out of scope (on every path, an exception included) and before any message box of
// the program, so that a box never appears over frozen windows and the drawing stays released
// after it.

#include <QList>
#include <QPointer>
#include <QWidget>

class BusyGuard {
public:
    /// Suspends the drawing of `window`; without one, of every top-level window of the program.
    explicit BusyGuard(QWidget* window = nullptr);
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    /// Restores the cursor and the drawing now; the guard then does nothing more.
    void release();
    bool isActive() const { return m_active; }

    /// Guards that are not released yet (for tests and checks).
    static int activeCount();
    /// Releases every active guard (what a message box does before it shows).
    static void releaseAll();

private:
    QList<QPointer<QWidget>> m_suspended;
    bool m_cursorSet = false;
    bool m_active = true;
};
