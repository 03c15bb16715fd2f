#pragma once

#include <QImage>
#include <QString>

// Draws the stand-in's avatars: initials on a coloured circle.
class AvatarPainter
{
public:
    // Up to two initials of a display name, upper case.
    static QString initials(const QString &name);
    static QImage paint(const QString &initials, quint64 colourSeed, int size = 64);
    static bool write(const QString &path, const QString &initials, quint64 colourSeed);
};
