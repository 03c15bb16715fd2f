#include "core/watermarkrecord.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <QDataStream>
#include <QDateTime>
#include <QNetworkInterface>
#include <QSettings>

#include "core/webaddresses.h"
#include "vrtregistry.h"

namespace watermark {

namespace {

constexpr int kBlock = 8;

bool setUpKey(const QByteArray &key, DES_key_schedule *schedule)
{
    if (key.size() != kBlock)
        return false;
    DES_cblock block;
    memcpy(block, key.constData(), kBlock);
    DES_set_key_unchecked(&block, schedule);
    return true;
}

QByteArray runBlocks(const QByteArray &data, DES_key_schedule *schedule, int mode)
{
    QByteArray out(data.size(), Qt::Uninitialized);
    for (int i = 0; i < data.size(); i += kBlock) {
        DES_cblock in;
        DES_cblock result;
        memcpy(in, data.constData() + i, kBlock);
        DES_ecb_encrypt(&in, &result, schedule, mode);
        memcpy(out.data() + i, result, kBlock);
    }
    return out;
}

} // namespace

QString recordKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\vwatermark");
}

QString recordValueName()
{
    return QStringLiteral("watermark_key_userid");
}

QByteArray desKey()
{
    QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
    const QByteArray key = deployment.value(QStringLiteral("watermark/desKey"), QStringLiteral("t4wk7rzc"))
                               .toString()
                               .toLatin1();
    return key.size() == kBlock ? key : QByteArray();
}

QByteArray buildRecord(const QString &userId, const QString &macAddress, quint32 time)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << userId << macAddress << time;
    return record;
}

bool parseRecord(const QByteArray &record, QString *userId, QString *macAddress, quint32 *time)
{
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::BigEndian);
    QString user;
    QString mac;
    quint32 when = 0;
    stream >> user >> mac >> when;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    if (userId)
        *userId = user;
    if (macAddress)
        *macAddress = mac;
    if (time)
        *time = when;
    return true;
}

QByteArray desEncrypt(const QByteArray &key, const QByteArray &data)
{
    DES_key_schedule schedule;
    if (!setUpKey(key, &schedule))
        return QByteArray();
    const int pad = kBlock - data.size() % kBlock;
    return runBlocks(data + QByteArray(pad, static_cast<char>(pad)), &schedule, DES_ENCRYPT);
}

QByteArray desDecrypt(const QByteArray &key, const QByteArray &data)
{
    DES_key_schedule schedule;
    if (!setUpKey(key, &schedule) || data.isEmpty() || data.size() % kBlock != 0)
        return QByteArray();
    const QByteArray plain = runBlocks(data, &schedule, DES_DECRYPT);
    const int pad = static_cast<unsigned char>(plain.back());
    if (pad < 1 || pad > kBlock)
        return QByteArray();
    for (int i = plain.size() - pad; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != pad)
            return QByteArray();
    }
    return plain.left(plain.size() - pad);
}

QString machineMacAddress()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if ((flags & QNetworkInterface::IsLoopBack) || !(flags & QNetworkInterface::IsUp))
            continue;
        const QString address = interface.hardwareAddress();
        if (!address.isEmpty() && address != QLatin1String("00:00:00:00:00:00"))
            return address;
    }
    return QString();
}

bool writeAccountRecord(const QString &userId)
{
    const QByteArray key = desKey();
    const QByteArray record =
        buildRecord(userId, machineMacAddress(), static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
    const QByteArray encrypted = desEncrypt(key, record);
    if (encrypted.isEmpty())
        return false;
    return vrt::registry::setValue(recordKeyPath(), recordValueName(), QString::fromLatin1(encrypted.toBase64()));
}

} // namespace watermark
