#include "core/vxcorvaneutils.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include "vzelstyle.h"

bool isDisplayScaleOne()
{
    return qFuzzyCompare(static_cast<float>(VZELStyle::dpi()), 1.0f);
}

QString pixmapPathFormat()
{
    static const QString format = isDisplayScaleOne() ? QStringLiteral(":/corvane/pixmap/%1.png")
                                                      : QStringLiteral(":/corvane/pixmap/high/%1.png");
    return format;
}

QString svgPathFormat(bool normalOnly)
{
    static const QString normal = QStringLiteral(":/corvane/pixmap/svg/%1.svg");
    if (normalOnly)
        return normal;
    static const QString scaled = isDisplayScaleOne() ? normal : QStringLiteral(":/corvane/pixmap/svg/high/%1.svg");
    return scaled;
}

QPixmap renderSvgPixmap(const QString &svgFile, const QSize &size)
{
    QPixmap pixmap(size);
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    if (!QFile::exists(svgFile))
        return pixmap;
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return pixmap;
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
