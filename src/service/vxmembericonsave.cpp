#include "service/vxmembericonsave.h"

#include <QDir>
#include <QImage>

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
        const QImage image = QImage::fromData(m_imageData);
        if (!image.isNull() && QDir().mkpath(m_folder))
            image.save(m_filePath); // format from the ".png" suffix; a failure leaves no icon
    }
    emit finished(this);
}
