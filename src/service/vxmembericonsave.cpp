#include "service/vxmembericonsave.h"

#include <QDir>
#include <QImage>

#include "service/boundedimage.h"

VxMemberIconSave::VxMemberIconSave(const QString &userId, const QByteArray &imageData,
                                   const QString &filePath, const QString &folder)
    : m_userId(userId)
    , m_imageData(imageData)
    , m_filePath(filePath)
    , m_folder(folder)
{
    setAutoDelete(false);
}

void VxMemberIconSave::run()
{
    if (!m_stopped.load()) {
        QImage image;
        if (decodeBoundedImage(m_imageData, &image) && QDir().mkpath(m_folder))
            m_saved.store(image.save(m_filePath)); // format from the ".png" suffix; a failure leaves no icon
    }
    // Its receiver deletes the job: the signal leaves from the job's own thread, never
    // from this pool thread while it is still inside the emission. Once the report is
    // posted the job may be gone at any moment: what follows touches only the shared flag.
    const std::shared_ptr<std::atomic<bool>> ran = m_ran;
    QMetaObject::invokeMethod(this, [this] { emit finished(this); }, Qt::QueuedConnection);
    ran->store(true);
}
