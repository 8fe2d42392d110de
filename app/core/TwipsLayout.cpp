#include "core/TwipsLayout.h"

#include "core/Twips.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace frimo {

TwipsLayout::TwipsLayout(QWidget* client, QSize designTwips)
    : QObject(client), m_client(client), m_designTwips(designTwips) {
    client->installEventFilter(this);
}

QSize TwipsLayout::designSize() const {
    return {twipsToPixelsX(m_designTwips.width(), m_client),
            twipsToPixelsY(m_designTwips.height(), m_client)};
}

void TwipsLayout::place(QWidget* child, int left, int top, int width, int height, Qt::Orientations grow,
                        Qt::Alignment stick) {
    if (child == nullptr) return;
    // Children deleted since (panels of an earlier load) leave the table.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.child.isNull(); });
    for (Entry& entry : m_entries)
        if (entry.child == child) {
            entry.twips = QRect(left, top, width, height);
            entry.grow = grow;
            entry.stick = stick;
            apply(entry, m_client->size() - designSize());
            updateMinimum();
            return;
        }
    m_entries.push_back(Entry{child, QRect(left, top, width, height), grow, stick});
    child->installEventFilter(this);
    apply(m_entries.back(), m_client->size() - designSize());
    updateMinimum();
}

QSize TwipsLayout::contentSize() const {
    const QSize design = designSize();
    // How far the growing children let the client shrink: a stuck child moves up or left by
    // no more than that.
    QSize shrink(0, 0);
    bool first[2] = {true, true};
    for (const Entry& entry : m_entries) {
        if (entry.child.isNull() || entry.child->isHidden()) continue;
        const QRect r =
            twipsRect(entry.twips.x(), entry.twips.y(), entry.twips.width(), entry.twips.height(), m_client);
        if (entry.grow & Qt::Horizontal) {
            shrink.setWidth(first[0] ? r.width() - r.width() / 4
                                     : std::min(shrink.width(), r.width() - r.width() / 4));
            first[0] = false;
        }
        if (entry.grow & Qt::Vertical) {
            shrink.setHeight(first[1] ? r.height() - r.height() / 4
                                      : std::min(shrink.height(), r.height() - r.height() / 4));
            first[1] = false;
        }
    }
    QSize needed(0, 0);
    for (const Entry& entry : m_entries) {
        if (entry.child.isNull() || entry.child->isHidden()) continue;
        const QRect r =
            twipsRect(entry.twips.x(), entry.twips.y(), entry.twips.width(), entry.twips.height(), m_client);
        // A growing child keeps its distance to the far edge and may shrink to a quarter.
        const int width =
            (entry.grow & Qt::Horizontal) ? design.width() - (r.width() - r.width() / 4) : r.x() + r.width();
        const int height = (entry.grow & Qt::Vertical) ? design.height() - (r.height() - r.height() / 4)
                                                       : r.y() + r.height();
        needed = needed.expandedTo(QSize(width - ((entry.stick & Qt::AlignRight) ? shrink.width() : 0),
                                         height - ((entry.stick & Qt::AlignBottom) ? shrink.height() : 0)));
    }
    // What a design places beyond its own edges (a picture box wider than its picture) is not
    // shown at the design size either.
    return needed.boundedTo(design);
}

void TwipsLayout::updateMinimum() {
    const QSize needed = contentSize();
    if (m_client->minimumSize() != needed) m_client->setMinimumSize(needed);
}

void TwipsLayout::relayout() {
    const QSize extra = m_client->size() - designSize();
    for (const Entry& entry : m_entries)
        apply(entry, extra);
}

void TwipsLayout::apply(const Entry& entry, QSize extra) const {
    if (entry.child.isNull()) return;
    QRect r =
        twipsRect(entry.twips.x(), entry.twips.y(), entry.twips.width(), entry.twips.height(), m_client);
    // A client smaller than its design shrinks the growing children, so that their scroll
    // bars stay in sight, but never below a quarter of their size.
    if (entry.grow & Qt::Horizontal) r.setWidth(std::max(r.width() / 4, r.width() + extra.width()));
    if (entry.grow & Qt::Vertical) r.setHeight(std::max(r.height() / 4, r.height() + extra.height()));
    if (entry.stick & Qt::AlignRight) r.translate(extra.width(), 0);
    if (entry.stick & Qt::AlignBottom) r.translate(0, extra.height());
    entry.child->setGeometry(r);
}

bool TwipsLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) relayout();
    if (watched != m_client &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        updateMinimum();
    return QObject::eventFilter(watched, event);
}

} // namespace frimo
