#pragma once
// A window's place, size and maximised state as the user leaves them, kept in the program's
// settings file (frimo.conf in the settings folder; "Windows/<object name>/pos", ".../size" and
// ".../maximized") and given back the next time the window opens. A window always opens on a
// screen: a kept place outside every screen (a screen since removed) is dropped, and a window
// that stands partly off its screen is moved onto it. Only the user's changes are kept: the
// program's own placing runs under a Placing guard. A window without an object name has no
// memory.

#include "core/WholeFileWriter.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace frimo {

class WindowSizeMemory : public QObject {
    Q_OBJECT
public:
    /// The memory of `window`, attached at first use; nullptr for a window without a name.
    static WindowSizeMemory* of(QWidget* window);
    /// The settings file that holds the sizes.
    static QString settingsFile();

    struct Stored {
        QSize size;                ///< invalid when none is kept (or the kept value cannot be read)
        std::optional<QPoint> pos; ///< the frame's top left corner; none when not kept
        bool maximized = false;
    };
    /// What the settings file keeps for the window of that object name.
    static Stored stored(const QString& windowName);
    /// Gives `window` its kept size (no larger than its screen's free area) and place (when
    /// it lies on a screen) and, when it was left maximised, maximises it. Nothing kept: the
    /// window stays where the program put it. Either way the window ends on a screen.
    static void restore(QWidget* window);
    /// Moves `window` so that its frame lies on the screen it is on (the screen nearest to it
    /// when it is on none); where the frame is larger than that screen's free area its top left
    /// corner (the title bar) wins.
    static void keepOnScreen(QWidget* window);
    /// The frame the window system has put around `window` now (nothing while it is hidden
    /// and unframed).
    static QMargins frameMargins(const QWidget* window);
    /// Where a window frame `frame` stands in the free area `area` of its screen: moved (and
    /// made smaller, down to `minimum` frame size) so that it lies inside; where it cannot, its
    /// top left corner lies inside.
    static QRect frameOnScreen(const QRect& frame, const QRect& area, const QSize& minimum);
    /// Keeps every window of the program on its screen as it opens: when it shows, and again
    /// once the window system has put its frame around it (a frame only then known can push
    /// the title bar above the screen or the bottom border below it). A window the user moves
    /// afterwards is left where he puts it. Installed once on the application.
    static void guardAllWindows();

    /// While one lives, size changes of the window are the program's own and are not kept.
    class Placing {
    public:
        explicit Placing(QWidget* window);
        ~Placing();
        Placing(const Placing&) = delete;
        Placing& operator=(const Placing&) = delete;

    private:
        QPointer<WindowSizeMemory> m_memory;
    };

    /// Writes a change not yet written. The settings file is changed whole or not at all; a
    /// failure goes to the log and, the first time after a write that worked, to the reporter.
    void flush();

    /// Who hears of a failed write of the sizes; returns the one before. None: the log alone.
    using WriteFailureReporter = std::function<void(const FileWriteResult&)>;
    static WriteFailureReporter setWriteFailureReporter(WriteFailureReporter reporter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowSizeMemory(QWidget* window);
    ~WindowSizeMemory() override;
    void record();

    QWidget* m_window;
    QString m_name;
    QTimer m_writeTimer;
    int m_placing = 0;
    bool m_pending = false;
    QSize m_size;
    std::optional<QPoint> m_pos;
    bool m_maximized = false;
};

} // namespace frimo
