#include "core/WindowSizeMemory.h"

#include "core/SettingsFileChange.h"
#include "core/model/ProgramPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace frimo {
namespace {

QString key(const QString& windowName, const char* what) {
    return QStringLiteral("Windows/%1/%2").arg(windowName, QLatin1String(what));
}

/// Dragging a window's edge sends many resizes; the file is written once it rests.
constexpr int kWriteDelayMs = 400;

WindowSizeMemory::WriteFailureReporter& failureReporter() {
    static WindowSizeMemory::WriteFailureReporter reporter;
    return reporter;
}

/// A failure was reported and no write has worked since: the user hears of it once, not at
/// every move of a window.
bool g_failureReported = false;

/// A place is on a screen when the title bar's start (where the user takes the window) is.
bool titleOnScreen(const QPoint& frameTopLeft) {
    return QGuiApplication::screenAt(frameTopLeft + QPoint(24, 8)) != nullptr;
}

} // namespace

WindowSizeMemory::WindowSizeMemory(QWidget* window)
    : QObject(window), m_window(window), m_name(window->objectName()) {
    setObjectName(QStringLiteral("WindowSizeMemory"));
    const Stored kept = stored(m_name);
    m_size = kept.size;
    m_pos = kept.pos;
    m_maximized = kept.maximized;
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(kWriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &WindowSizeMemory::flush);
    window->installEventFilter(this);
}

WindowSizeMemory::~WindowSizeMemory() {
    // The program ends with the window open: what the user left is kept all the same.
    flush();
}

WindowSizeMemory* WindowSizeMemory::of(QWidget* window) {
    if (window == nullptr || window->objectName().isEmpty()) return nullptr;
    if (auto* memory = window->findChild<WindowSizeMemory*>(QStringLiteral("WindowSizeMemory"),
                                                            Qt::FindDirectChildrenOnly))
        return memory;
    return new WindowSizeMemory(window);
}

QString WindowSizeMemory::settingsFile() {
    return configFolder() + QStringLiteral("/frimo.conf");
}

WindowSizeMemory::Stored WindowSizeMemory::stored(const QString& windowName) {
    Stored kept;
    if (windowName.isEmpty()) return kept;
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const QSize size = settings.value(key(windowName, "size")).toSize();
    if (size.width() > 0 && size.height() > 0) kept.size = size;
    kept.maximized = settings.value(key(windowName, "maximized"), false).toBool();
    const QVariant pos = settings.value(key(windowName, "pos"));
    // A point is stored as "@Point(x y)"; anything else is no place.
    if (pos.typeId() == QMetaType::QPoint) kept.pos = pos.toPoint();
    return kept;
}

void WindowSizeMemory::restore(QWidget* window) {
    WindowSizeMemory* memory = of(window);
    if (memory == nullptr) return;
    memory->flush();
    const Placing placing(window);
    const Stored kept = stored(memory->m_name);
    if (kept.size.isValid()) {
        QSize size = kept.size;
        // A size kept on a larger screen than the present one is cut to this screen.
        if (const QScreen* screen = window->screen()) {
            const QSize frame = window->frameGeometry().size() - window->geometry().size();
            size = size.boundedTo(screen->availableGeometry().size() - frame);
        }
        window->resize(size.expandedTo(window->minimumSize()));
    }
    // A place on a screen no longer there is dropped: the window stays where the program put it.
    if (kept.pos && titleOnScreen(*kept.pos)) window->move(*kept.pos);
    if (kept.maximized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        keepOnScreen(window);
}

QRect WindowSizeMemory::frameOnScreen(const QRect& frame, const QRect& area, const QSize& minimum) {
    QRect placed = frame;
    // Larger than the free area: as small as the area allows, not below the minimum.
    placed.setWidth(std::max(std::min(frame.width(), area.width()), minimum.width()));
    placed.setHeight(std::max(std::min(frame.height(), area.height()), minimum.height()));
    // The top left corner wins where the frame is larger than the screen: the title bar stays
    // in reach.
    const int x = std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width()));
    const int y = std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height()));
    placed.moveTopLeft(QPoint(x, y));
    return placed;
}

QMargins WindowSizeMemory::frameMargins(const QWidget* window) {
    // The window system's own answer: a widget's frameGeometry() keeps the margins of its last
    // move or resize, and a window manager that frames a window without moving it sends none.
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && window->isVisible())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

void WindowSizeMemory::keepOnScreen(QWidget* window) {
    if (window == nullptr) return;
    const QMargins margins = frameMargins(window);
    const QRect frame = window->geometry().marginsAdded(margins);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = QGuiApplication::screenAt(frame.topLeft());
    if (screen == nullptr) screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // Only moved: a kept size was cut to the screen when it was given back, and the program's
    // own sizes are the designed ones.
    const QRect placed = frameOnScreen(frame, screen->availableGeometry(), frame.size());
    if (placed == frame) return;
    // The program's own placing: a window memory does not keep it as the user's.
    auto* memory =
        window->findChild<WindowSizeMemory*>(QStringLiteral("WindowSizeMemory"), Qt::FindDirectChildrenOnly);
    if (memory != nullptr) ++memory->m_placing;
    // The window's own place inside the frame, so that the frame stands where it was placed
    // whatever the widget last heard of its frame.
    window->setGeometry(QRect(placed.topLeft() + QPoint(margins.left(), margins.top()), window->size()));
    if (memory != nullptr) --memory->m_placing;
}

namespace {

/// The frame margins a window had when last seen, kept on the window while it shows.
const char* const kSeenFrame = "frimoSeenFrame";

QRect marginsAsRect(const QMargins& m) {
    return {m.left(), m.top(), m.right(), m.bottom()};
}

/// Watches the program's windows as they show and as their frame becomes known.
class OnScreenGuard : public QObject {
public:
    using QObject::QObject;

    /// Places `window` again when the window system now frames it otherwise than when it was
    /// last seen; the user's own moves keep the frame and are left alone.
    static void frameChanged(QWidget* window) {
        if (window == nullptr || !window->isVisible()) return;
        const QVariant seen = window->property(kSeenFrame);
        if (!seen.isValid()) return;
        const QRect margins = marginsAsRect(WindowSizeMemory::frameMargins(window));
        if (margins == seen.toRect()) return;
        window->setProperty(kSeenFrame, margins);
        WindowSizeMemory::keepOnScreen(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A window manager frames a window after it shows, often without moving it (the title
        // bar then grows above the window): the frame is first known when the window is exposed.
        if (type == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched))
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->windowHandle() == handle && guarded(window)) frameChanged(window);
            return false;
        }
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() || !guarded(window)) return false;
        if (type == QEvent::Hide) {
            window->setProperty(kSeenFrame, QVariant());
            return false;
        }
        if (type == QEvent::Show) {
            window->setProperty(kSeenFrame, marginsAsRect(WindowSizeMemory::frameMargins(window)));
            WindowSizeMemory::keepOnScreen(window);
            // Some window managers set the frame only after the first exposure.
            QPointer<QWidget> shown(window);
            QTimer::singleShot(kLateFrameMs, window, [shown] { frameChanged(shown); });
            return false;
        }
        frameChanged(window);
        return false;
    }

private:
    static constexpr int kLateFrameMs = 300;

    static bool guarded(const QWidget* window) {
        const Qt::WindowType kind = window->windowType();
        return kind != Qt::Popup && kind != Qt::ToolTip && kind != Qt::SplashScreen && kind != Qt::Desktop;
    }
};

} // namespace

void WindowSizeMemory::guardAllWindows() {
    static QPointer<OnScreenGuard> guard;
    if (guard || QCoreApplication::instance() == nullptr) return;
    guard = new OnScreenGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

void WindowSizeMemory::record() {
    if (m_placing > 0 || !m_window->isVisible()) return;
    const Qt::WindowStates state = m_window->windowState();
    if (state & Qt::WindowMinimized) return;
    const bool maximized = (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    bool changed = maximized != m_maximized;
    m_maximized = maximized;
    // While maximised the window's size is the screen's; the size kept is the normal one.
    if (!maximized && m_window->size() != m_size) {
        m_size = m_window->size();
        changed = true;
    }
    if (!maximized && m_pos != m_window->frameGeometry().topLeft()) {
        m_pos = m_window->frameGeometry().topLeft();
        changed = true;
    }
    if (!changed) return;
    m_pending = true;
    m_writeTimer.start();
}

void WindowSizeMemory::flush() {
    m_writeTimer.stop();
    if (!m_pending) return;
    m_pending = false;
    const FileWriteResult written = changeSettingsFile(settingsFile(), [this](QSettings& settings) {
        if (m_size.isValid()) settings.setValue(key(m_name, "size"), m_size);
        if (m_pos) settings.setValue(key(m_name, "pos"), *m_pos);
        settings.setValue(key(m_name, "maximized"), m_maximized);
    });
    if (written) {
        g_failureReported = false;
        return;
    }
    qWarning("the window sizes were not written to %s: %s", qPrintable(written.path),
             qPrintable(written.systemText()));
    if (g_failureReported || !failureReporter()) return;
    g_failureReported = true;
    failureReporter()(written);
}

WindowSizeMemory::WriteFailureReporter
WindowSizeMemory::setWriteFailureReporter(WriteFailureReporter reporter) {
    std::swap(reporter, failureReporter());
    g_failureReported = false;
    return reporter;
}

bool WindowSizeMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            record();
            break;
        case QEvent::Hide:
            flush();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

WindowSizeMemory::Placing::Placing(QWidget* window) : m_memory(of(window)) {
    if (m_memory) ++m_memory->m_placing;
}

WindowSizeMemory::Placing::~Placing() {
    if (m_memory) --m_memory->m_placing;
}

} // namespace frimo
