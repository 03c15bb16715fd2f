#pragma once
// Drawing aids of the host: theme gradients and small geometry helpers.

#include <QLinearGradient>
#include <QRect>
#include <QSize>
#include <QString>

class VDrawHelpFunc
{
public:
    // The theme's gradient for a widget class and key, spanning the painted object's bounding
    // box from top to bottom; an unknown pair gives the neutral window background.
    static QLinearGradient getGradientFromTheme(const QString &className, const QString &key);
};

// A rectangle of `size` centred in `rect` (odd remainders go to the right and bottom).
QRect calcCenterRect(const QRect &rect, const QSize &size);
