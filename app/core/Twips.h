#pragma once
// Window positions and sizes are given in twips (1440 per inch); these helpers convert them
// with the logical DPI of the screen a widget is on (the primary screen when it has none).

#include <QRect>

class QWidget;

namespace frimo {

inline constexpr int kTwipsPerInch = 1440;

/// Twips to pixels along x (horizontal) or y (vertical), rounded to the nearest pixel.
int twipsToPixelsX(int twips, const QWidget* widget = nullptr);
int twipsToPixelsY(int twips, const QWidget* widget = nullptr);
int pixelsToTwipsX(int pixels, const QWidget* widget = nullptr);
int pixelsToTwipsY(int pixels, const QWidget* widget = nullptr);
/// A rectangle given in twips (left, top, width, height), in pixels.
QRect twipsRect(int left, int top, int width, int height, const QWidget* widget = nullptr);
/// Moves and sizes `widget` (its frame for a window, as the system's positions mean) in twips.
void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);
/// Moves `widget` in twips and sets only its width, keeping its height.
void moveTwipsKeepHeight(QWidget* widget, int left, int top, int width);

} // namespace frimo
