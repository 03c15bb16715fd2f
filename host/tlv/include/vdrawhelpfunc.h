#pragma once
// Drawing aids of the host: theme gradients and small geometry helpers.

#include <QColor>
#include <QLinearGradient>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

class VDrawHelpFunc
{
public:
    // The theme's colour for a widget class and key; defaultColor for an unknown pair.
    static QColor getColorFromTheme(const QString &className, const QString &key,
                                    const QColor &defaultColor = QColor());
    // Draws text in rect with the painter's font and the given colour; the pen is restored.
    static void drawColorText(QPainter *painter, const QColor &color, const QRect &rect, int flags,
                              const QString &text);
    // The theme's gradient for a widget class and key, spanning the painted object's bounding
    // box from top to bottom; an unknown pair gives the neutral window background.
    static QLinearGradient getGradientFromTheme(const QString &className, const QString &key);
    // The colour of ordinary text in the host's widgets.
    static QColor getCommonTextColor();
};

// A rectangle of `size` centred in `rect` (odd remainders go to the right and bottom).
QRect calcCenterRect(const QRect &rect, const QSize &size);
