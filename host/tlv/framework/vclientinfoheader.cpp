/*
 * Adds the product version and the application's name to a request as raw headers; a null request
 * is left alone.
 */
#include "vclientinfoheader.h"

#include <QNetworkRequest>

#include "vhostcore.h"
#include "vrtproduct.h"

void AddClientInfoHeader(QNetworkRequest *request)
{
    if (!request)
        return;
    request->setRawHeader("X-ZEL-Client-Version", vrt::info::version().toUtf8());
    request->setRawHeader("X-ZEL-Client-App", VHostCore::instance()->appName().toUtf8());
}
