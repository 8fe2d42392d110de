/*
 * Builds a small panel with a drawing on the left and three rows of caption, value and unit on the
 * right, then refreshes it from outside calls. Row 0 is height, row 1 width and row 2 depth in
 * both label arrays. SpracheUmsetzen rewrites the unit texts, while SetPicAbm writes the numbers
 * and may swap the drawing, so the two can come in either order. Both go through the controller of
 * the host window, and both cope with a panel that has no host or a host without a controller.
 */
#include "selection/MachBilder.h"

#include "selection/BlockHost.h"
#include "selection/PictureBox.h"
#include "selection/Pictures.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/NumberFormat.h"

#include <QLabel>

MachBilder::MachBilder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MachBilder"));
    host = frimo::hostWindowOf(this);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not clear the status text on plain hovering.
    setMouseTracking(true);
    frimo::placeTwips(this, 0, 0, 3600, 945);
    m_drawing = new PictureBox(this, QStringLiteral("image_Bilder"));
    // The drawing leaves the values room for five digits in mm and for "116.14" in inches.
    frimo::placeTwips(m_drawing, 45, 0, 2415, 810);
    m_drawing->setPicture(QStringLiteral("\\Bilder\\Schema\\standard.bmp"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    const char* captions[] = {"H:", "B:", "T:"};
    const char* valueNames[] = {"lbl_hoehedaten", "lbl_breitedaten", "lbl_tiefedaten"};
    const char* captionNames[] = {"lbl_hoehe", "lbl_breite", "lbl_tiefe"};
    const char* unitNames[] = {"lbl_mm", "Label1", "Label2"};
    for (int i = 0; i < 3; ++i) {
        // Rows stand 240 twips apart, at 120, 360 and 600; with a label height of 200 that leaves
        // 40 twips between them.
        const int top = 120 + 240 * i;
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        caption->setObjectName(QString::fromLatin1(captionNames[i]));
        frimo::placeTwips(caption, 2505, top, 180, 200);
        // The text stands in until the first SetPicAbm call replaces it.
        m_values[i] = new QLabel(QStringLiteral("99999"), this);
        m_values[i]->setObjectName(QString::fromLatin1(valueNames[i]));
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        frimo::placeTwips(m_values[i], 2685, top, 600, 200);
        m_units[i] = new QLabel(QStringLiteral("mm"), this);
        m_units[i]->setObjectName(QString::fromLatin1(unitNames[i]));
        frimo::placeTwips(m_units[i], 3315, top, 285, 200);
        for (QLabel* label : {caption, m_values[i], m_units[i]})
            label->setFont(small);
    }
}

void MachBilder::SpracheUmsetzen(int16_t language) {
    (void)language;
    // Without a controller the labels keep the "mm" given by the constructor.
    if (host == nullptr || host->AppControler == nullptr) return;
    for (QLabel* unit : m_units)
        unit->setText(host->AppControler->LoadUnit(QStringLiteral("#2#")));
}

QList<QWidget*> MachBilder::getCollUnitLblTxt() {
    return {m_units[0], m_units[1], m_units[2]};
}

void MachBilder::SetPicAbm(const QString& drawing, double height, double width, double depth) {
    Cls_Controler* controler = host != nullptr ? host->AppControler : nullptr;
    // The controller's separators win, so the numbers match the rest of the program; the system's
    // serve when there is no controller.
    const frimo::Separators seps =
        controler != nullptr ? controler->GetEnvt().separators() : frimo::Separators::system();
    const double values[] = {height, width, depth};
    for (int i = 0; i < 3; ++i) {
        // An empty format, from a missing controller or an empty answer, becomes "0" below, so the
        // number still gets a defined layout.
        const QString format = controler != nullptr ? controler->LoadUnitFormat(2) : QString();
        m_values[i]->setText(
            frimo::formatNumber(values[i], format.isEmpty() ? QStringLiteral("0") : format, seps));
    }
    // The values are already written here, so leaving early affects the drawing alone.
    if (drawing.isEmpty()) return;
    const QPixmap picture = frimo::loadPicture(QStringLiteral("\\Bilder\\Schema\\") + drawing);
    // A picture that failed to load is null; setting it would blank the box.
    if (!picture.isNull()) m_drawing->setPixmap(picture);
}

void MachBilder::mouseMoveEvent(QMouseEvent* event) {
    if (host != nullptr) host->setStatusText(QString());
    QWidget::mouseMoveEvent(event);
}
