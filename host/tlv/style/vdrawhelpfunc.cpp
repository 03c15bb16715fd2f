#include "vdrawhelpfunc.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPair>

namespace {

struct ThemeGradient
{
    QColor top;
    QColor bottom;
};

using ThemeKey = QPair<QString, QString>;

const QHash<ThemeKey, ThemeGradient> &themeGradients()
{
    static const QHash<ThemeKey, ThemeGradient> table = {
        {{QStringLiteral("VxHintWidget"), QStringLiteral("background")}, {QColor(0xff, 0xfb, 0xe8), QColor(0xff, 0xf4, 0xd1)}},
        {{QStringLiteral("VHintBox"), QStringLiteral("background")}, {QColor(0xff, 0xff, 0xff), QColor(0xf4, 0xf6, 0xf9)}},
    };
    return table;
}

const QHash<ThemeKey, QColor> &themeColors()
{
    static const QHash<ThemeKey, QColor> table = {
        {{QStringLiteral("VRbFileMenu"), QStringLiteral("filemenu-border")}, QColor(0xc6, 0xc6, 0xc6)},
    };
    return table;
}

} // namespace

QColor VDrawHelpFunc::getColorFromTheme(const QString &className, const QString &key,
                                        const QColor &defaultColor)
{
    return themeColors().value(qMakePair(className, key), defaultColor);
}

void VDrawHelpFunc::drawColorText(QPainter *painter, const QColor &color, const QRect &rect, int flags,
                                  const QString &text)
{
    if (!painter)
        return;
    const QPen old = painter->pen();
    painter->setPen(color);
    painter->drawText(rect, flags, text);
    painter->setPen(old);
}

QColor VDrawHelpFunc::getCommonTextColor()
{
    return QColor(0x3c, 0x3f, 0x44);
}

QLinearGradient VDrawHelpFunc::getGradientFromTheme(const QString &className, const QString &key)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const auto it = themeGradients().constFind(qMakePair(className, key));
    const ThemeGradient colours = it != themeGradients().constEnd() ? *it
                                                                     : ThemeGradient{QColor(0xf5, 0xf5, 0xf5), QColor(0xf5, 0xf5, 0xf5)};
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    return gradient;
}

QRect calcCenterRect(const QRect &rect, const QSize &size)
{
    QRect result(QPoint(0, 0), size);
    result.moveTopLeft(QPoint(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2));
    return result;
}
