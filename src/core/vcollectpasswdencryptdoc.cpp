/*
 * Sends a usage record for a password-protected document as a pool task, with a hash in place of
 * the path.
 */
#include "core/vcollectpasswdencryptdoc.h"

#include <QCryptographicHash>
#include <QDir>

#include "core/accounthelpers.h"
#include "core/vxcorvaneusage.h"

VCollectPasswdEncryptDoc::VCollectPasswdEncryptDoc(const QString &path, int kind)
    : m_path(QDir::toNativeSeparators(path))
    , m_kind(kind)
{
    // A thread pool deletes the task after run(), so it must be created with new and not be
    // touched once started.
    setAutoDelete(true);
}

void VCollectPasswdEncryptDoc::run()
{
    if (!isCollectable(m_path))
        return;
    sendPasswordDocumentRecord(digest(usageLibraryGuid(), m_path), m_kind);
}

bool VCollectPasswdEncryptDoc::isCollectable(const QString &path)
{
    return !isNetworkPath(path) && !path.isEmpty();
}

QString VCollectPasswdEncryptDoc::digest(const QString &deviceId, const QString &path)
{
    // The constructor has already unified the separators, so both slash spellings of a Windows
    // path give one digest.
    const QByteArray data = (deviceId + QStringLiteral("||") + path).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}
