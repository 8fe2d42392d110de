#include "core/BusyGuard.h"

#include "core/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

namespace {

std::vector<BusyGuard*>& activeGuards() {
    static std::vector<BusyGuard*> guards;
    return guards;
}

/// Installs, once, the hook that message boxes run: it releases every active guard, then runs
/// whatever hook was there before.
void installReleaseHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    static frimo::SuspendedDrawingRelease previous;
    previous = frimo::setSuspendedDrawingRelease([] {
        BusyGuard::releaseAll();
        if (previous) previous();
    });
}

bool haveGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

BusyGuard::BusyGuard(QWidget* window) {
    installReleaseHook();
    activeGuards().push_back(this);
    if (haveGui()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
    QList<QWidget*> windows;
    if (window != nullptr) {
        windows.append(window);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        windows = QApplication::topLevelWidgets();
    }
    // Only what this guard switched off is switched on again, so nested guards and windows
    // that were suspended for other reasons keep their state.
    for (QWidget* w : windows) {
        if (w == nullptr || !w->updatesEnabled()) continue;
        w->setUpdatesEnabled(false);
        m_suspended.append(QPointer<QWidget>(w));
    }
}

BusyGuard::~BusyGuard() {
    release();
}

void BusyGuard::release() {
    if (!m_active) return;
    m_active = false;
    for (const QPointer<QWidget>& w : m_suspended)
        if (!w.isNull()) w->setUpdatesEnabled(true);
    m_suspended.clear();
    if (m_cursorSet && haveGui()) QGuiApplication::restoreOverrideCursor();
    m_cursorSet = false;
    auto& guards = activeGuards();
    guards.erase(std::remove(guards.begin(), guards.end(), this), guards.end());
}

int BusyGuard::activeCount() {
    return static_cast<int>(activeGuards().size());
}

void BusyGuard::releaseAll() {
    // release() removes the guard from the list: work on a copy.
    const std::vector<BusyGuard*> guards = activeGuards();
    for (auto it = guards.rbegin(); it != guards.rend(); ++it)
        (*it)->release();
}
