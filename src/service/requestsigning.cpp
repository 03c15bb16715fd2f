#include "requestsigning.h"

#include <QCryptographicHash>
#include <QSettings>

#include "core/webaddresses.h"
#include "curleasyhandle.h"
#include "vxlogger.h"

namespace {

const char *const kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

const RequestSigningCredentials &requestSigningCredentials()
{
    static const RequestSigningCredentials credentials = [] {
        QSettings file(corvane::deploymentFilePath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("signing"));
        RequestSigningCredentials read;
        read.scheme = file.value(QStringLiteral("scheme")).toString();
        read.keyId = file.value(QStringLiteral("key_id")).toString();
        read.secret = file.value(QStringLiteral("secret")).toString();
        if (!read.isComplete())
            VxLogger::writeWarning(QStringLiteral("tessmoor"), QStringLiteral("no request signing values deployed"));
        return read;
    }();
    return credentials;
}

QString rfc1123Date()
{
    return rfc1123Date(QDateTime::currentDateTimeUtc());
}

QString rfc1123Date(const QDateTime &when)
{
    const QDateTime utc = when.toUTC();
    const QDate date = utc.date();
    return QStringLiteral("%1, %2 %3 %4 %5 GMT")
        .arg(QLatin1String(kWeekdays[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(utc.time().toString(QStringLiteral("hh:mm:ss")));
}

QString requestSignature(const QString &secret, const QString &contentMd5, const QString &contentType,
                         const QString &date)
{
    const QByteArray input = (secret + contentMd5 + contentType + date).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex());
}

void signRequestHeaders(const QByteArray &digestInput, const QString &contentType, CurlEasyHandle *handle)
{
    if (!handle)
        return;
    const QString contentMd5 = digestInput.isEmpty()
        ? QString()
        : QString::fromLatin1(QCryptographicHash::hash(digestInput, QCryptographicHash::Md5).toHex());
    const QString type = contentType.isEmpty() ? QStringLiteral("text") : contentType;
    const QString date = rfc1123Date();

    handle->appendHeader("Date", date.toUtf8().constData());
    handle->appendHeader("Content-MD5", contentMd5.toUtf8().constData());
    handle->appendHeader("Content-Type", type.toUtf8().constData());
    const RequestSigningCredentials &credentials = requestSigningCredentials();
    if (!credentials.isComplete())
        return;
    const QString authorization = credentials.scheme + credentials.keyId + QLatin1Char(':')
        + requestSignature(credentials.secret, contentMd5, type, date);
    handle->appendHeader("Authorization", authorization.toUtf8().constData());
}
