#pragma once
// Where the galleries write their PNG files: $CORVANE_BUILD_DIR/gallery, with a sub-folder
// per display factor other than 1, and in it the gallery's own sub-folder when it names one.

#include <QDir>

#include "vzelstyle.h"

// The folder, created when missing; false when it cannot be.
inline bool openGalleryFolder(QDir *out, const QString &subfolder = QString())
{
    const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
    QString sub = VZELStyle::dpi() == 1.0 ? QStringLiteral("gallery") : QStringLiteral("gallery/dpi-%1").arg(VZELStyle::dpi());
    if (!subfolder.isEmpty())
        sub += QLatin1Char('/') + subfolder;
    *out = QDir(build);
    return out->mkpath(sub) && out->cd(sub);
}
