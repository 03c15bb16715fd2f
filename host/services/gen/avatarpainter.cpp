#include "avatarpainter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStringList>

namespace {

const QRgb kPalette[] = {0xff1e88e5, 0xff43a047, 0xffe53935, 0xfffb8c00, 0xff8e24aa, 0xff00897b,
                         0xff3949ab, 0xff6d4c41, 0xffc0ca33, 0xffd81b60, 0xff546e7a, 0xff00acc1};

} // namespace

QString AvatarPainter::initials(const QString &name)
{
    QString out;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        out += word.at(0).toUpper();
        if (out.size() == 2)
            break;
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

QImage AvatarPainter::paint(const QString &initials, quint64 colourSeed, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kPalette[colourSeed % (sizeof kPalette / sizeof kPalette[0])]));
    painter.drawEllipse(QRectF(0, 0, size, size));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(size * 2 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, initials);
    painter.end();
    return image;
}

bool AvatarPainter::write(const QString &path, const QString &initials, quint64 colourSeed)
{
    return paint(initials, colourSeed).save(path, "PNG");
}
