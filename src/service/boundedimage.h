#pragma once
// Decoding of pictures that come over the network, refused before decoding when their
// header announces a size no avatar or head icon can need.

#include <QByteArray>
#include <QImage>

// Largest side and pixel count a downloaded picture may announce.
constexpr int kMaxDownloadedImageSide = 4096;
constexpr qint64 kMaxDownloadedImagePixels = 4096LL * 4096LL;

// Decodes data (format guessed from it) into *out; false, *out untouched, when the data is
// no picture, announces no size or a size beyond the limits above.
bool decodeBoundedImage(const QByteArray &data, QImage *out);
