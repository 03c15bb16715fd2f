/*
 * Decodes downloaded picture bytes only after the size in their header has passed the limits on
 * side and pixel count.
 */
#include "service/boundedimage.h"

#include <QBuffer>
#include <QImageReader>

bool decodeBoundedImage(const QByteArray &data, QImage *out)
{
    if (!out || data.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    // The header's size, read without decoding the pixels.
    const QSize size = reader.size();
    // The cast makes the product 64 bits wide before multiplying. 4096 x 4096 just passes.
    if (!size.isValid() || size.width() > kMaxDownloadedImageSide || size.height() > kMaxDownloadedImageSide
        || qint64(size.width()) * size.height() > kMaxDownloadedImagePixels)
        return false;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    *out = image;
    return true;
}
