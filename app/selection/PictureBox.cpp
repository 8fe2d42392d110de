/*
 * Shows one label either as a loaded picture or as a drawn button, and restyles it whenever
 * picture, border or enabled state changes. The setters store their flag first and then call
 * applyStyle, which rebuilds the whole style sheet from the flags. A left press and a call from
 * code both go through click, so both obey the same conditions.
 */
#include "selection/PictureBox.h"

#include "selection/Pictures.h"

#include <QEvent>
#include <QMouseEvent>

PictureBox::PictureBox(QWidget* parent, const QString& name, Look look) : QLabel(parent), m_look(look) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    if (look == Look::Picture) setScaledContents(true);
    applyStyle();
}

void PictureBox::setPicture(const QString& windowsPath) {
    const QPixmap picture = frimo::loadPicture(windowsPath);
    m_hasPicture = !picture.isNull();
    if (m_hasPicture) {
        // A loaded picture replaces the drawn button and fills the box.
        setScaledContents(true);
        setPixmap(picture);
    } else {
        // clear() empties the label altogether, so a caption set earlier with setText is gone as
        // well.
        clear();
    }
    applyStyle();
}

void PictureBox::clearPicture() {
    m_hasPicture = false;
    clear();
    applyStyle();
}

void PictureBox::setBorder(bool on) {
    m_border = on;
    applyStyle();
}

void PictureBox::click() {
    // isHidden looks at the box's own hide flag, so a call from code also works while the window
    // around it is not on screen yet.
    if (isEnabled() && !isHidden()) emit clicked();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) click();
    QLabel::mousePressEvent(event);
}

void PictureBox::changeEvent(QEvent* event) {
    // The passive button has a grey look when disabled, and the style sheet is chosen in code, so
    // it must be set again here.
    if (event->type() == QEvent::EnabledChange) applyStyle();
    QLabel::changeEvent(event);
}

void PictureBox::applyStyle() {
    // A loaded picture overrides the button look; a border set without one is kept and appears
    // once a picture loads.
    switch (m_hasPicture ? Look::Picture : m_look) {
    case Look::Picture:
        setStyleSheet(m_border ? QStringLiteral("QLabel { border: 1px solid black; }") : QString());
        break;
    case Look::ActiveButton:
        setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                     "stop:0 #6fc46f, stop:1 #2e8b3e); color: white; font-weight: bold; "
                                     "border: 1px solid #1e5e28; border-radius: 4px; }"));
        break;
    case Look::PassiveButton:
        setStyleSheet(isEnabled()
                          ? QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                           "stop:0 #e8eef6, stop:1 #b9c8dc); color: #1d3c6e; "
                                           "border: 1px solid #7d93b2; border-radius: 4px; }")
                          : QStringLiteral("QLabel { background: #d6d6d6; color: #9a9a9a; "
                                           "border: 1px solid #b0b0b0; border-radius: 4px; }"));
        break;
    }
}
