#pragma once
// The children of a window's client area stand at their places in twips. When the client is
// larger or smaller than the size its layout was designed for, the children that show
// results (grids, picture areas, status lines) take up the difference: a child that grows
// widthwise keeps its left edge and its distance to the client's right edge, one that grows
// heightwise its top edge and its distance to the bottom edge. Every other child stays where
// its table puts it. The client is never smaller than what its shown children need (a
// growing child at a quarter of its size): a window cannot be shrunk over its content.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace frimo {

class TwipsLayout : public QObject {
    Q_OBJECT
public:
    /// `client` is the widget the children are placed in; `designTwips` the client size the
    /// places were made for.
    TwipsLayout(QWidget* client, QSize designTwips);

    /// Places `child` at (left, top) with (width, height) twips at the design size, and keeps
    /// it so on every resize of the client, growing in `grow`. A child under a growing one
    /// (a sum row under a grid) moves with the bottom edge when `stick` holds Qt::AlignBottom,
    /// with the right edge when it holds Qt::AlignRight.
    void place(QWidget* child, int left, int top, int width, int height, Qt::Orientations grow = {},
               Qt::Alignment stick = {});
    /// Puts every child at its place for the client's current size.
    void relayout();
    /// The design size of the client, in pixels of the client's screen.
    QSize designSize() const;
    /// The smallest client that shows every shown child whole.
    QSize contentSize() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> child;
        QRect twips;
        Qt::Orientations grow;
        Qt::Alignment stick;
    };
    void apply(const Entry& entry, QSize extra) const;
    void updateMinimum();

    QWidget* m_client;
    QSize m_designTwips;
    std::vector<Entry> m_entries;
};

} // namespace frimo
