// Draws the pictures of the selection windows: one schematic drawing per series (chosen and
// not chosen forms, previews), the label buttons of the condenser and dry-cooler tiles, the
// fin-spacing backgrounds, the dimension drawings, the side views of the air-cooler families and
// the front views of every fan count of the air coolers, condensers and dry coolers (documents),
// a logo placeholder and the page background. Run it with the
// target folder (data/Bilder) and commit what it writes; the drawings are ours alone.
//
//   QT_QPA_PLATFORM=offscreen build/tools/frimo_bilder data/Bilder

#include "core/WholeFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

enum class Shape {
    Cube,
    Industrial,
    Ceiling,
    DualDischarge,
    Tall,
    Wall,
    Flat,
    CondenserTop,
    CondenserFront,
    Container
};

struct Unit {
    Shape shape;
    int fans;
    QColor accent;
    const char* code;
};

const QColor kCasing(232, 236, 240);
const QColor kOutline(60, 70, 84);

void drawFan(QPainter& p, QPointF centre, double radius, bool perspective = false) {
    p.save();
    p.translate(centre);
    if (perspective) p.scale(1.0, 0.38);
    p.setPen(QPen(kOutline, 1.6));
    p.setBrush(QColor(205, 212, 220));
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setBrush(QColor(120, 132, 148));
    for (int blade = 0; blade < 5; ++blade) {
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(radius * 0.2, -radius * 0.35, radius * 0.75, -radius * 0.45, radius * 0.82,
                     -radius * 0.1);
        path.cubicTo(radius * 0.55, radius * 0.05, radius * 0.25, radius * 0.05, 0, 0);
        p.drawPath(path);
        p.rotate(72);
    }
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(0, 0), radius * 0.14, radius * 0.14);
    // Guard grille.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 90, 104, 120), 0.8));
    for (double r = radius * 0.35; r < radius; r += radius * 0.22)
        p.drawEllipse(QPointF(0, 0), r, r);
    p.restore();
}

void drawCoil(QPainter& p, const QRectF& area) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(184, 196, 210));
    p.drawRect(area);
    p.setPen(QPen(QColor(140, 154, 170), 0.8));
    for (double x = area.left() + 2; x < area.right(); x += 3)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    p.restore();
}

void drawCasing(QPainter& p, const QRectF& box, const QColor& accent, double depth = 10) {
    // A box in light perspective: front, top and side faces.
    QPolygonF top{box.topLeft(), box.topLeft() + QPointF(depth, -depth),
                  box.topRight() + QPointF(depth, -depth), box.topRight()};
    QPolygonF side{box.topRight(), box.topRight() + QPointF(depth, -depth),
                   box.bottomRight() + QPointF(depth, -depth), box.bottomRight()};
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(QColor(214, 220, 228));
    p.drawPolygon(top);
    p.setBrush(QColor(196, 204, 214));
    p.drawPolygon(side);
    QLinearGradient front(box.topLeft(), box.bottomLeft());
    front.setColorAt(0, kCasing.lighter(104));
    front.setColorAt(1, kCasing.darker(106));
    p.setBrush(front);
    p.drawRoundedRect(box, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(box.left() + 1, box.bottom() - 5, box.width() - 2, 4));
}

void drawLegs(QPainter& p, const QRectF& box, double height) {
    p.setPen(QPen(kOutline, 2));
    for (double x : {box.left() + 6, box.right() - 6})
        p.drawLine(QPointF(x, box.bottom()), QPointF(x, box.bottom() + height));
}

void drawAirArrow(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(QColor(70, 130, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (double side : {-0.5, 0.5}) {
        const QPointF tip = to - QPointF(std::cos(angle + side) * 7, std::sin(angle + side) * 7);
        p.drawLine(to, tip);
    }
    p.restore();
}

void drawUnit(QPainter& p, const QRectF& canvas, const Unit& unit) {
    const double w = canvas.width();
    const double h = canvas.height();
    const QPointF o = canvas.topLeft();
    auto fanRow = [&](const QRectF& area, int count, bool perspective) {
        const double step = area.width() / count;
        const double radius = std::min(step, perspective ? area.height() * 2.4 : area.height()) * 0.42;
        for (int i = 0; i < count; ++i)
            drawFan(p, QPointF(area.left() + step * (i + 0.5), area.center().y()), radius, perspective);
    };
    switch (unit.shape) {
    case Shape::Cube:
    case Shape::Industrial: {
        const double bw = unit.shape == Shape::Cube ? w * (0.34 + 0.14 * unit.fans) : w * 0.78;
        const QRectF box(o.x() + (w - bw) / 2 - 6, o.y() + h * 0.22, bw, h * 0.6);
        drawCasing(p, box, unit.accent);
        fanRow(box.adjusted(6, 6, -6, -8), unit.fans, false);
        drawAirArrow(p, QPointF(box.left() - 4, box.center().y()),
                     QPointF(box.left() - 26, box.center().y()));
        break;
    }
    case Shape::Tall: {
        const QRectF box(o.x() + w * 0.36, o.y() + h * 0.1, w * 0.28, h * 0.8);
        drawCasing(p, box, unit.accent);
        const double step = (box.height() - 12) / unit.fans;
        for (int i = 0; i < unit.fans; ++i)
            drawFan(p, QPointF(box.center().x(), box.top() + 6 + step * (i + 0.5)),
                    std::min(step, box.width()) * 0.4);
        break;
    }
    case Shape::Ceiling:
    case Shape::Flat: {
        const double bh = unit.shape == Shape::Flat ? h * 0.28 : h * 0.4;
        const QRectF box(o.x() + w * 0.1, o.y() + h * 0.38, w * 0.76, bh);
        p.setPen(QPen(kOutline, 1.2));
        p.drawLine(QPointF(o.x() + w * 0.05, o.y() + h * 0.18), QPointF(o.x() + w * 0.95, o.y() + h * 0.18));
        for (double x : {box.left() + 10, box.right() - 10})
            p.drawLine(QPointF(x, o.y() + h * 0.18), QPointF(x, box.top()));
        drawCasing(p, box, unit.accent, 6);
        fanRow(box.adjusted(8, 4, -8, -6), unit.fans, false);
        drawAirArrow(p, QPointF(box.left() - 2, box.center().y()),
                     QPointF(box.left() - 22, box.center().y()));
        break;
    }
    case Shape::DualDischarge: {
        const QRectF box(o.x() + w * 0.14, o.y() + h * 0.34, w * 0.7, h * 0.3);
        p.setPen(QPen(kOutline, 1.2));
        p.drawLine(QPointF(o.x() + w * 0.05, o.y() + h * 0.16), QPointF(o.x() + w * 0.95, o.y() + h * 0.16));
        for (double x : {box.left() + 12, box.right() - 12})
            p.drawLine(QPointF(x, o.y() + h * 0.16), QPointF(x, box.top()));
        drawCasing(p, box, unit.accent, 6);
        drawCoil(p, QRectF(box.left() + 4, box.top() + 4, box.width() * 0.2, box.height() - 10));
        drawCoil(p, QRectF(box.right() - 4 - box.width() * 0.2, box.top() + 4, box.width() * 0.2,
                           box.height() - 10));
        fanRow(QRectF(box.left() + box.width() * 0.3, box.bottom() + 4, box.width() * 0.4, 16), unit.fans,
               true);
        drawAirArrow(p, QPointF(box.left() - 2, box.center().y()),
                     QPointF(box.left() - 22, box.center().y() + 8));
        drawAirArrow(p, QPointF(box.right() + 8, box.center().y()),
                     QPointF(box.right() + 28, box.center().y() + 8));
        break;
    }
    case Shape::Wall: {
        const QRectF box(o.x() + w * 0.3, o.y() + h * 0.2, w * 0.36, h * 0.5);
        p.setPen(QPen(kOutline, 3));
        p.drawLine(QPointF(o.x() + w * 0.27, o.y() + h * 0.05), QPointF(o.x() + w * 0.27, o.y() + h * 0.95));
        drawCasing(p, box, unit.accent);
        fanRow(box.adjusted(6, 6, -6, -8), unit.fans, false);
        break;
    }
    case Shape::CondenserTop:
    case Shape::Container: {
        const bool container = unit.shape == Shape::Container;
        const QRectF box(o.x() + w * 0.08, o.y() + h * 0.3, w * 0.8, h * (container ? 0.42 : 0.3));
        drawCasing(p, box, unit.accent, 12);
        if (container) {
            p.setPen(QPen(kOutline, 1.2));
            p.setBrush(QColor(184, 196, 210));
            p.drawPolygon(QPolygonF{box.bottomLeft() + QPointF(8, -6),
                                    box.topLeft() + QPointF(box.width() * 0.5, 6),
                                    box.bottomRight() + QPointF(-8, -6)});
        } else {
            drawCoil(p, box.adjusted(4, 4, -4, -8));
        }
        fanRow(QRectF(box.left() + 6, box.top() - 14, box.width(), 18), unit.fans, true);
        drawLegs(p, box, h * 0.16);
        drawAirArrow(p, QPointF(box.center().x() + 6, box.top() - 10),
                     QPointF(box.center().x() + 6, o.y() + 4));
        break;
    }
    case Shape::CondenserFront: {
        const QRectF box(o.x() + w * 0.1, o.y() + h * 0.14, w * 0.74, h * 0.56);
        drawCasing(p, box, unit.accent, 10);
        fanRow(box.adjusted(6, 6, -6, -8), unit.fans, false);
        drawLegs(p, box, h * 0.16);
        drawAirArrow(p, QPointF(box.right() + 14, box.center().y()),
                     QPointF(box.right() + 34, box.center().y()));
        break;
    }
    }
    // The series in the corner.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(h * 0.12));
    p.setFont(font);
    p.setPen(unit.accent.darker(130));
    p.drawText(QRectF(o.x() + 6, o.y() + h * 0.01, w - 12, h * 0.15), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(unit.code));
}

QImage canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(252, 253, 255));
    background.setColorAt(1, QColor(228, 236, 244));
    p.fillRect(image.rect(), background);
    return image;
}

QImage unitPicture(const Unit& unit, QSize size = {260, 130}) {
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawUnit(p, QRectF(0, 0, size.width(), size.height()), unit);
    return image;
}

/// The not-chosen form: grey and pale.
QImage inactive(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = qGray(line[x]);
            const int pale = 150 + grey * 105 / 255;
            line[x] = qRgb(pale, pale, pale);
        }
    }
    return result;
}

QImage labelButton(const QString& text, bool active) {
    // The label boxes of the type page are 1800 x 375 twips.
    const QSize size(288, 60);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, active ? QColor(111, 196, 111) : QColor(232, 238, 246));
    fill.setColorAt(1, active ? QColor(46, 139, 62) : QColor(185, 200, 220));
    p.setBrush(fill);
    p.setPen(QPen(active ? QColor(30, 94, 40) : QColor(125, 147, 178), 2));
    p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 10, 10);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(26);
    p.setFont(font);
    p.setPen(active ? Qt::white : QColor(29, 60, 110));
    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter,
               (active ? QStringLiteral("\u2713 ") : QString()) + text);
    return image;
}

// The fin-spacing picker's picture, a tenth of the picker's place in twips (3000 x 1095): the
// title above the buttons (A, K at 120 twips, B, L at 1680, 1140 wide), fins and a tube in the
// gap between the two columns of buttons, where the window shows them.
QImage finBackground(const QString& title) {
    QImage image = canvas({300, 110});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(kOutline);
    p.drawText(QRectF(8, 2, 288, 16), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QPen(QColor(140, 154, 170), 1.2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(133 + i * 7, 30), QPointF(133 + i * 7, 100));
    p.setPen(QPen(QColor(184, 115, 51), 3));
    p.drawLine(QPointF(128, 64), QPointF(166, 64));
    return image;
}

QImage dimensionDrawing(const Unit& unit) {
    QImage image = canvas({320, 100});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(40, 8, 240, 84);
    drawUnit(p, area, unit);
    p.setPen(QPen(kOutline, 1));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    // Height at the left, width below, depth at the right.
    p.drawLine(QPointF(22, 14), QPointF(22, 86));
    p.drawText(QRectF(4, 40, 16, 14), Qt::AlignCenter, QStringLiteral("H"));
    p.drawLine(QPointF(60, 96), QPointF(250, 96));
    p.drawText(QRectF(140, 84, 16, 12), Qt::AlignCenter, QStringLiteral("B"));
    p.drawLine(QPointF(288, 20), QPointF(304, 8));
    p.drawText(QRectF(300, 16, 16, 14), Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

// A dimension arrow with its letter beside its middle.
void dimension(QPainter& p, QPointF from, QPointF to, const QString& letter, QPointF labelAt) {
    p.setPen(QPen(kOutline, 1));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 5;
    const QPointF n(-d.y(), d.x());
    for (const auto& [tip, dir] : {std::pair{from, d}, std::pair{to, -d}}) {
        QPainterPath head(tip);
        head.lineTo(tip + dir + n * 0.6);
        head.lineTo(tip + dir - n * 0.6);
        head.closeSubpath();
        p.fillPath(head, kOutline);
    }
    p.drawText(QRectF(labelAt.x() - 10, labelAt.y() - 8, 20, 16), Qt::AlignCenter, letter);
}

// The unit seen from the air outlet: casing, coil behind the fan guards, width and height.
QImage frontView(const Unit& unit) {
    QImage image = canvas({250, 150});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    const QRectF box(32, 12, 204, 98);
    drawCasing(p, box, unit.accent, 0);
    const double step = box.width() / unit.fans;
    for (int i = 0; i < unit.fans; ++i)
        drawFan(p, QPointF(box.left() + step * (i + 0.5), box.center().y()),
                std::min(step, box.height()) * 0.38);
    dimension(p, QPointF(box.left(), 126), QPointF(box.right(), 126), QStringLiteral("B"),
              QPointF(box.center().x(), 139));
    dimension(p, QPointF(16, box.top()), QPointF(16, box.bottom()), QStringLiteral("H"),
              QPointF(7, box.center().y()));
    return image;
}

// The unit from the side: casing with the coil, the drip tray below, the air through it, depth
// and height.
QImage sideView(const Unit& unit) {
    QImage image = canvas({170, 150});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    const QRectF box(48, 12, 80, 98);
    drawCasing(p, box, unit.accent, 0);
    drawCoil(p, QRectF(box.left() + 10, box.top() + 10, 24, box.height() - 28));
    p.setPen(QPen(kOutline, 1.5));
    p.drawLine(QPointF(box.left() + 5, box.bottom() - 10), QPointF(box.right() - 5, box.bottom() - 10));
    drawAirArrow(p, QPointF(box.left() - 26, box.center().y() - 6),
                 QPointF(box.left() - 3, box.center().y() - 6));
    drawAirArrow(p, QPointF(box.right() + 3, box.center().y() - 6),
                 QPointF(box.right() + 26, box.center().y() - 6));
    dimension(p, QPointF(box.left(), 126), QPointF(box.right(), 126), QStringLiteral("T"),
              QPointF(box.center().x(), 139));
    dimension(p, QPointF(16, box.top()), QPointF(16, box.bottom()), QStringLiteral("H"),
              QPointF(7, box.center().y()));
    return image;
}

// A placeholder for the installation's own logo in the documents' head.
QImage logo() {
    QImage image(200, 56, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 170), 3));
    const QPointF centre(28, 28);
    for (int i = 0; i < 3; ++i) {
        const double angle = i * M_PI / 3;
        const QPointF d(20 * std::cos(angle), 20 * std::sin(angle));
        p.drawLine(centre - d, centre + d);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(28);
    p.setFont(font);
    p.drawText(QRectF(56, 4, 140, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELGO"));
    return image;
}

// Spare-part drawings: the fan set taken apart, the defrost heaters and the casing parts of a
// product family, each a schematic of its own.
QImage spareFanDrawing(double radius) {
    QImage image = canvas({320, 220});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFan(p, QPointF(80, 110), radius);
    // Motor, impeller and guard beside it, each with its leader line.
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(QColor(150, 160, 174));
    p.drawRoundedRect(QRectF(190, 40, 70, 36), 6, 6);
    p.setBrush(QColor(120, 132, 148));
    p.drawEllipse(QPointF(225, 120), 26, 26);
    p.setBrush(Qt::NoBrush);
    for (double r = 10; r <= 34; r += 8)
        p.drawEllipse(QPointF(225, 185), r, r * 0.3);
    p.setPen(QPen(kOutline, 0.8, Qt::DashLine));
    for (double y : {58.0, 120.0, 185.0})
        p.drawLine(QPointF(80 + radius * 0.7, 110), QPointF(186, y));
    return image;
}

QImage spareDefrostDrawing() {
    QImage image = canvas({320, 220});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCoil(p, QRectF(30, 30, 260, 110));
    // Heater rods through the coil, the tray heater below.
    p.setPen(QPen(QColor(200, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    for (double y : {55.0, 85.0, 115.0})
        p.drawLine(QPointF(20, y), QPointF(300, y));
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(QColor(214, 220, 228));
    p.drawRect(QRectF(30, 160, 260, 30));
    p.setPen(QPen(QColor(200, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 180), QPointF(296, 180));
    return image;
}

QImage spareHousingDrawing(const QColor& accent) {
    QImage image = canvas({320, 220});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The casing taken apart: side panels, top panel, fan panel and drip tray.
    drawCasing(p, QRectF(110, 70, 110, 80), accent);
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(QColor(214, 220, 228));
    p.drawRect(QRectF(30, 70, 22, 80));
    p.drawRect(QRectF(268, 70, 22, 80));
    p.drawRect(QRectF(110, 20, 110, 16));
    p.drawRect(QRectF(110, 180, 110, 20));
    return image;
}

// A condenser or dry cooler from the front as line art: the casing on its feet and every fan of
// the unit, one row of fans per coil pack (a V-shaped unit carries two).
QImage lvFrontView(int fansPerRow, int rows) {
    QImage image(160, 96, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    const QRectF box(12, 14, 136, 64);
    p.drawRect(box);
    for (double x : {box.left() + 4, box.right() - 4})
        p.drawLine(QPointF(x, box.bottom()), QPointF(x, box.bottom() + 12));
    const double step = box.width() / fansPerRow;
    const double rowHeight = box.height() / rows;
    const double radius = std::min(step, rowHeight) * 0.44;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < fansPerRow; ++i)
            p.drawEllipse(QPointF(box.left() + step * (i + 0.5), box.top() + rowHeight * (row + 0.5)), radius,
                          radius);
    return image;
}

/// The fan counts of the catalogue's series by product family (first and last, and the coil
/// packs, which share the fans), read from the catalogue source beside the pictures
/// (data/catalogue/series_lk.tsv and series_lv.tsv); none when the file is not there.
struct FanRange {
    int from = 0, to = 0, packs = 1;
    /// The family's units blow horizontally (an "H" after the code's first letter: GQH, CJ-HK).
    bool horizontal = false;
};
std::map<QString, FanRange> fanRanges(const QString& tsv) {
    std::map<QString, FanRange> ranges;
    QFile file(tsv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return ranges;
    QStringList header;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        const auto cell = [&](const char* name) {
            return cells.value(int(header.indexOf(QLatin1String(name))));
        };
        const QStringList fans = cell("fans").split(QLatin1Char('-'));
        if (fans.size() != 2) continue;
        FanRange& range = ranges[cell("fam")];
        const int from = fans[0].toInt(), to = fans[1].toInt();
        range.from = range.to == 0 ? from : std::min(range.from, from);
        range.to = std::max(range.to, to);
        range.packs = std::max(1, cell("pak").toInt());
        range.horizontal = cell("code").mid(1).contains(QLatin1Char('H'));
    }
    return ranges;
}

/// Writes the picture in `format` whole or not at all; says on standard error why not. QImage's
/// own file writing takes a write cut short by a full disk for a whole one.
bool writePicture(const QImage& image, const QString& path, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        std::fprintf(stderr, "cannot encode %s\n", qPrintable(path));
        return false;
    }
    const frimo::FileWriteResult written = frimo::writeWholeFile(path, bytes);
    if (!written)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(written.systemText()));
    return written.ok();
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    return writePicture(image, folder.filePath(name + QStringLiteral(".png")), "PNG");
}

/// The program's logo, which the documents show until the user chooses another: the maker's
/// word in a frame, as a bitmap. An existing file is kept (the user may have replaced it).
bool drawLogoIfMissing(const QDir& schema) {
    const QString path = schema.filePath(QStringLiteral("QimLogo.bmp"));
    if (QFileInfo::exists(path)) return true;
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 120), 4));
    p.drawRoundedRect(QRectF(4, 4, 232, 72), 10, 10);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(38);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 4, 232, 72), Qt::AlignCenter, QStringLiteral("Velgo"));
    p.end();
    return writePicture(image, path, "BMP");
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: frimo_bilder <folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("Schema"));
    bool ok = true;

    const QColor blue(40, 100, 180), navy(30, 60, 120), teal(20, 130, 130), green(40, 140, 70),
        olive(110, 130, 40), orange(210, 120, 30), purple(120, 70, 150), red(180, 50, 50),
        grey(100, 110, 120);
    const struct {
        const char* name;
        Unit unit;
        bool tile;    // chosen and not-chosen forms of the type page
        bool preview; // "_k" preview of the pickers
    } series[] = {
        {"qx", {Shape::Cube, 1, blue, "QX"}, true, true},
        {"qx_ind", {Shape::Cube, 2, navy, "QX industrial"}, true, true},
        {"wj_ind", {Shape::Industrial, 3, teal, "WJ industrial"}, true, true},
        {"jx", {Shape::DualDischarge, 1, blue, "JX"}, true, true},
        {"jq_d", {Shape::Ceiling, 2, navy, "JQ.D"}, true, true},
        {"zj", {Shape::Tall, 2, red, "ZJ"}, true, true},
        {"uxu", {Shape::Cube, 1, orange, "UXU"}, true, true},
        {"qz_d", {Shape::Cube, 2, green, "QZ"}, true, true},
        {"jz_c", {Shape::Ceiling, 2, green, "JZ"}, true, true},
        {"jyka_c", {Shape::Industrial, 2, olive, "JY ka"}, true, true},
        {"jynu_c", {Shape::Industrial, 3, olive, "JY nu"}, true, true},
        {"vq_c", {Shape::Flat, 3, green, "VQ"}, true, true},
        {"cqv08", {Shape::CondenserTop, 2, grey, ""}, true, true}, // condensers and dry coolers share it
        {"cqh08", {Shape::CondenserFront, 2, grey, ""}, true, false},
        {"ccqv", {Shape::Container, 3, grey, ""}, true, false},
        {"yqv", {Shape::CondenserTop, 2, purple, "YQV"}, false, false},
        {"yqh", {Shape::CondenserFront, 2, purple, "YQH"}, false, false},
    };
    for (const auto& s : series) {
        const QImage picture = unitPicture(s.unit);
        const QString name = QString::fromLatin1(s.name);
        ok &= save(picture, folder, name);
        if (s.tile) ok &= save(inactive(picture), folder, name + QStringLiteral("_inaktiv"));
        if (s.preview) ok &= save(picture, folder, name + QStringLiteral("_k"));
    }
    ok &= save(unitPicture({Shape::Wall, 1, teal, "JW"}), folder, QStringLiteral("jw"));

    for (const char* type : {"CQV", "CCQV", "CQH", "GQV", "CGQV", "GQH"}) {
        ok &= save(labelButton(QString::fromLatin1(type), true), folder,
                   QStringLiteral("btn_%1_aktiv").arg(QString::fromLatin1(type).toLower()));
        ok &= save(labelButton(QString::fromLatin1(type), false), folder,
                   QStringLiteral("btn_%1_inaktiv").arg(QString::fromLatin1(type).toLower()));
    }

    ok &= save(finBackground(QStringLiteral("Lamellenabstand")), folder, QStringLiteral("lamellenabstand"));
    ok &= save(finBackground(QStringLiteral("Fin spacing")), folder, QStringLiteral("lamellenabstand_en"));
    ok &= save(finBackground(QStringLiteral("Espacement des ailettes")), folder,
               QStringLiteral("lamellenabstand_fr"));
    ok &= save(finBackground(QStringLiteral("Шаг оребрения")), folder, QStringLiteral("lamellenabstand_ru"));
    ok &= save(finBackground(QStringLiteral("Paso de aletas")), folder, QStringLiteral("lamellenabstand_es"));

    QImage grey1(448, 241, QImage::Format_ARGB32);
    {
        QPainter p(&grey1);
        QLinearGradient fill(0, 0, 0, 241);
        fill.setColorAt(0, QColor(214, 214, 214));
        fill.setColorAt(1, QColor(190, 190, 190));
        p.fillRect(grey1.rect(), fill);
    }
    ok &= save(grey1, folder, QStringLiteral("hintergrund_grau_1"));

    QImage link(297, 51, QImage::Format_ARGB32);
    link.fill(Qt::transparent);
    {
        QPainter p(&link);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setUnderline(true);
        p.setFont(font);
        p.setPen(QColor(30, 90, 170));
        p.drawText(link.rect(), Qt::AlignCenter, QStringLiteral("Zyr \u2192 PDF"));
    }
    ok &= save(link, folder, QStringLiteral("zyr_linie"));

    // Side and front views of the air-cooler families for the data sheets and offers, named by
    // the family's article prefix as the catalogue names them.
    folder.mkpath(QStringLiteral("Zeichnungen"));
    QDir drawings(folder.filePath(QStringLiteral("Zeichnungen")));
    const struct {
        const char* family;
        Unit unit;
    } families[] = {
        {"201", {Shape::Cube, 2, blue, ""}},        {"202", {Shape::Cube, 2, red, ""}},
        {"210", {Shape::Cube, 2, green, ""}},       {"211", {Shape::Ceiling, 2, green, ""}},
        {"212", {Shape::Industrial, 2, olive, ""}}, {"213", {Shape::Industrial, 3, olive, ""}},
        {"214", {Shape::Flat, 3, green, ""}},       {"215", {Shape::Cube, 2, red, ""}},
        {"216", {Shape::Industrial, 2, red, ""}},   {"401", {Shape::DualDischarge, 2, blue, ""}},
        {"405", {Shape::Wall, 1, teal, ""}},        {"420", {Shape::Ceiling, 2, navy, ""}},
        {"421", {Shape::Ceiling, 2, red, ""}},      {"422", {Shape::Ceiling, 2, navy, ""}},
        {"424", {Shape::Cube, 1, orange, ""}},      {"426", {Shape::Cube, 3, navy, ""}},
        {"429", {Shape::Industrial, 3, teal, ""}},
    };
    // The front view shows the unit's fans: one drawing per fan count of the family's sizes, as
    // the catalogue source gives them (1 to 5 without it).
    const QDir catalogue(folder.absoluteFilePath(QStringLiteral("../catalogue")));
    const auto lkFans = fanRanges(catalogue.filePath(QStringLiteral("series_lk.tsv")));
    for (const auto& f : families) {
        const QString family = QString::fromLatin1(f.family);
        ok &= save(sideView(f.unit), drawings, QStringLiteral("lk_%1_seite").arg(family));
        const auto range = lkFans.find(family);
        const FanRange fans = range != lkFans.end() ? range->second : FanRange{1, 5, 1};
        for (int n = fans.from; n <= fans.to; ++n) {
            Unit unit = f.unit;
            unit.fans = n;
            ok &= save(frontView(unit), drawings, QStringLiteral("lk_%1_%2_vorne").arg(family).arg(n));
        }
    }
    // Condensers and dry coolers: the front view with every fan of each size.
    const auto lvFans = fanRanges(catalogue.filePath(QStringLiteral("series_lv.tsv")));
    for (const auto& [family, fans] : lvFans)
        for (int n = fans.from; n <= fans.to; n += fans.packs)
            ok &= save(lvFrontView(std::max(1, n / fans.packs), fans.packs), drawings,
                       QStringLiteral("lv_%1_%2_vorne").arg(family).arg(n));

    // Spare-part drawings by product family (the names the spare-part catalogue gives).
    folder.mkpath(QStringLiteral("ETeile"));
    QDir spare(folder.filePath(QStringLiteral("ETeile")));
    const struct {
        const char* family;
        double fanRadius;
        bool defrost;
        QColor accent;
    } spareFamilies[] = {
        {"201", 50, true, blue},   {"210", 45, true, green},    {"211", 45, true, green},
        {"213", 55, true, olive},  {"214", 50, true, green},    {"401", 60, true, blue},
        {"420", 45, true, navy},   {"426", 70, true, navy},     {"429", 80, true, teal},
        {"601", 75, false, grey},  {"602", 75, false, grey},    {"603", 75, false, grey},
        {"611", 75, false, grey},  {"612", 75, false, grey},    {"613", 75, false, grey},
        {"631", 75, false, grey},  {"632", 75, false, grey},    {"9201", 50, false, blue},
        {"9420", 45, false, navy}, {"9621", 80, false, purple}, {"9622", 80, false, purple},
    };
    for (const auto& f : spareFamilies) {
        const QString family = QString::fromLatin1(f.family);
        ok &= save(spareFanDrawing(f.fanRadius), spare, QStringLiteral("et_%1_vent").arg(family));
        if (f.defrost) ok &= save(spareDefrostDrawing(), spare, QStringLiteral("et_%1_abt").arg(family));
        ok &= save(spareHousingDrawing(f.accent), spare, QStringLiteral("et_%1_geh").arg(family));
    }

    ok &= save(logo(), folder, QStringLiteral("logo"));

    QDir schema(folder.filePath(QStringLiteral("Schema")));
    ok &= save(dimensionDrawing({Shape::Cube, 2, blue, ""}), schema, QStringLiteral("standard"));
    ok &= save(dimensionDrawing({Shape::Ceiling, 2, blue, ""}), schema, QStringLiteral("deckenluftkuehler"));
    ok &= save(dimensionDrawing({Shape::CondenserTop, 2, grey, ""}), schema, QStringLiteral("verfluessiger"));
    // The dimension drawing the catalogue names for every family ("lk_201_schema.bmp"), shown
    // beside a unit's height, width and depth.
    for (const auto& f : families)
        ok &= save(dimensionDrawing(f.unit), schema,
                   QStringLiteral("lk_%1_schema").arg(QString::fromLatin1(f.family)));
    for (const auto& [family, fans] : lvFans)
        ok &= save(
            dimensionDrawing({fans.horizontal ? Shape::CondenserFront : Shape::CondenserTop, 2, grey, ""}),
            schema, QStringLiteral("lv_%1_schema").arg(family));
    ok &= drawLogoIfMissing(schema);
    return ok ? 0 : 1;
}
