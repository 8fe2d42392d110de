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

void TwipsLayout::place(QWidget* child, int left, int top, int width, int height, Qt::Orientations grow) {
    if (child == nullptr) return;
    // Children deleted since (panels of an earlier load) leave the table.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.child.isNull(); });
    for (Entry& entry : m_entries)
        if (entry.child == child) {
            entry.twips = QRect(left, top, width, height);
            entry.grow = grow;
            apply(entry, m_client->size() - designSize());
            return;
        }
    m_entries.push_back(Entry{child, QRect(left, top, width, height), grow});
    apply(m_entries.back(), m_client->size() - designSize());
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
    entry.child->setGeometry(r);
}

bool TwipsLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) relayout();
    return QObject::eventFilter(watched, event);
}

} // namespace frimo
