#include "core/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace frimo {
namespace {

QScreen* screenOf(const QWidget* widget) {
    if (widget != nullptr && widget->screen() != nullptr) return widget->screen();
    return QGuiApplication::primaryScreen();
}

double dpiX(const QWidget* widget) {
    const QScreen* screen = screenOf(widget);
    return screen != nullptr && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
}

double dpiY(const QWidget* widget) {
    const QScreen* screen = screenOf(widget);
    return screen != nullptr && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

int twipsToPixelsX(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * dpiX(widget) / kTwipsPerInch));
}

int twipsToPixelsY(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * dpiY(widget) / kTwipsPerInch));
}

int pixelsToTwipsX(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpiX(widget)));
}

int pixelsToTwipsY(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpiY(widget)));
}

QRect twipsRect(int left, int top, int width, int height, const QWidget* widget) {
    return {twipsToPixelsX(left, widget), twipsToPixelsY(top, widget), twipsToPixelsX(width, widget),
            twipsToPixelsY(height, widget)};
}

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    if (widget == nullptr) return;
    const QRect r = twipsRect(left, top, width, height, widget);
    if (widget->isWindow()) {
        widget->move(r.topLeft());
        widget->resize(r.size());
    } else {
        widget->setGeometry(r);
    }
}

void moveTwipsKeepHeight(QWidget* widget, int left, int top, int width) {
    if (widget == nullptr) return;
    const QRect r = twipsRect(left, top, width, 0, widget);
    widget->move(r.topLeft());
    widget->resize(r.width(), widget->height());
}

} // namespace frimo
