#pragma once
// Icon path formats and image helpers of the module.

#include <QPixmap>
#include <QSize>
#include <QString>

// The display scale counts as 1.0 within a relative single-precision tolerance of 1e-5.
bool isDisplayScaleOne();

// ":/corvane/pixmap/%1.png", or the "high" folder when the display is scaled; chosen once.
QString pixmapPathFormat();
// The SVG icon format; the high-DPI folder only when !normalOnly and the display is scaled.
QString svgPathFormat(bool normalOnly);
// The SVG drawn stretched into a transparent pixmap of exactly `size`.
QPixmap renderSvgPixmap(const QString &svgFile, const QSize &size);
