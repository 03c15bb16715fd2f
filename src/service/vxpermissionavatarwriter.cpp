#include "service/vxpermissionavatarwriter.h"

#include <QImage>
#include <QSaveFile>

#include "service/avatarcachefiles.h"
#include "service/boundedimage.h"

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
        QImage image;
        if (decodeBoundedImage(m_imageData, &image)) {
            if (image.width() > kMaxSide || image.height() > kMaxSide)
                image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Readers never see a half-written file.
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
                file.commit();
        }
    }
    // The receiver deletes the writer when it hears of the end. Emitting here, on the pool
    // thread, would let it do so while this thread is still inside the emission; the
    // signal is sent from the writer's own thread instead, after run() has let go of it.
    QMetaObject::invokeMethod(this, [this] { emit finished(this); }, Qt::QueuedConnection);
}
