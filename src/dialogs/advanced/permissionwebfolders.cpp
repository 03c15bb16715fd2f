#include "dialogs/advanced/permissionwebfolders.h"

#include "core/documentfunctions.h"
#include "vrtdirs.h"

QString permissionWebAccountFolder()
{
    const QString userId = currentUserId();
    bool decimal = !userId.isEmpty();
    for (const QChar c : userId)
        decimal = decimal && c.isDigit() && c.unicode() < 0x80;
    // Only a decimal id becomes a folder name.
    return decimal ? userId : QStringLiteral("default");
}

QString permissionWebStoragePath()
{
    return vrt::dirs::officeData(false) + QStringLiteral("/securitydoc/qt/storage/") + permissionWebAccountFolder()
           + QLatin1Char('/');
}

QString permissionWebCachePath()
{
    return vrt::dirs::officeData(false) + QStringLiteral("/securitydoc/qt/cache/") + permissionWebAccountFolder()
           + QLatin1Char('/');
}
