/*
 * Writes a message into the calling window's output control, found by object name without regard
 * to case; with no name set or the window gone, the message is dropped.
 */
#include "core/Cls_Meldungen.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

void Cls_Meldungen::Melden(const QString& message) const {
    if (s_Ausgabe.isEmpty() || view_Aufrufende.isNull()) return;
    const auto children = view_Aufrufende->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->objectName().compare(s_Ausgabe, Qt::CaseInsensitive) != 0) continue;
        if (auto* line = qobject_cast<QLineEdit*>(child)) {
            line->setText(message);
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            label->setText(message);
        } else if (auto* edit = qobject_cast<QTextEdit*>(child)) {
            edit->setPlainText(message);
        } else {
            // A widget of another type does not end the search; a later one may match.
            continue;
        }
        return;
    }
    qWarning("the window has no output control named %s", qPrintable(s_Ausgabe));
}
