/*
 * Builds per-account keys and reads or keeps codes through one call, lookupOrStoreDocumentValue,
 * whose true result is taken here to mean that no code was kept under the key.
 */
#include "dialogs/advanced/wechatcodecache.h"

#include "core/documentfunctions.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"

QString wechatCodeKey(const QString &userId, const QString &docGuid)
{
    if (docGuid.isEmpty())
        return QString();
    return userId + QLatin1Char('/') + docGuid;
}

QString activeDocumentWechatCodeKey()
{
    return wechatCodeKey(currentUserId(), documentGuid(activeDocument()));
}

bool lookupWechatCode(const QString &key, QString *code)
{
    if (key.isEmpty())
        return false;
    QString value;
    if (lookupOrStoreDocumentValue(key, value))
        return false;
    if (code)
        *code = value;
    return true;
}

QString storeWechatCode(const QString &key, const QString &code)
{
    // The call may replace value with a code kept earlier, so the result can differ from the code
    // passed in.
    QString value = code;
    lookupOrStoreDocumentValue(key, value);
    return value;
}
