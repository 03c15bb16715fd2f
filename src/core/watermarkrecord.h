#pragma once
// The account record handed to the host's watermark plug-in: (user id, MAC address, time)
// in a Qt data stream, DES-encrypted with the deployment's key and stored as Base64.

#include <QByteArray>
#include <QString>

namespace watermark {

// Registry key and value name the watermark plug-in reads.
QString recordKeyPath();
QString recordValueName();

// The 8-character key of the deployment file ([watermark] desKey); empty when the
// configured key does not have 8 characters.
QByteArray desKey();

QByteArray buildRecord(const QString &userId, const QString &macAddress, quint32 time);
bool parseRecord(const QByteArray &record, QString *userId, QString *macAddress, quint32 *time);

// DES (ECB, PKCS#7 padding); empty on failure.
QByteArray desEncrypt(const QByteArray &key, const QByteArray &data);
QByteArray desDecrypt(const QByteArray &key, const QByteArray &data);

// The first hardware address of an active, non-loopback interface.
QString machineMacAddress();

// Builds, encrypts and stores the record for userId; false (nothing written) on failure.
bool writeAccountRecord(const QString &userId);

} // namespace watermark
