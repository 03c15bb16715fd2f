#include "service/wholereply.h"

#include <QNetworkReply>

bool isWholeReply(const QNetworkReply *reply)
{
    if (!reply || !reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return false;
    // Qt inflates a compressed body; its Content-Length counts the bytes on the wire.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return true;
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return !known || reply->bytesAvailable() == announced;
}
