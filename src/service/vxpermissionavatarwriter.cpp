#include "service/vxpermissionavatarwriter.h"

#include <QImage>
#include <QSaveFile>

#include "service/avatarcachefiles.h"

VxPermissionAvatarWriter::VxPermissionAvatarWriter(const QString &accountId, const QByteArray &imageData)
    : m_accountId(accountId)
    , m_imageData(imageData)
{
    setAutoDelete(false);
}

void VxPermissionAvatarWriter::run()
{
    const QString path = avatarFilePath(m_accountId);
    if (!m_cancelled && !path.isEmpty()) {
        QImage image = QImage::fromData(m_imageData);
        if (!image.isNull()) {
            if (image.width() > kMaxSide || image.height() > kMaxSide)
                image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Readers never see a half-written file.
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
                file.commit();
        }
    }
    emit finished(this);
}
