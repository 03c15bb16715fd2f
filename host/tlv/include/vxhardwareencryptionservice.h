#pragma once
// The host's USB-key service. The stand-in machine has a simulated key reader: keys are
// plugged in and pulled out through plugIn() and pullOut(), and every question about a key
// is answered from what is plugged in at that moment.

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

struct VUsbKeyInfo
{
    QString serial;
    QString owner;
    QDate validUntil;
};

class VxHardwareEncryptionService : public QObject
{
    Q_OBJECT

public:
    static VxHardwareEncryptionService *instance();

    // The keys plugged in now, in plug-in order; each call counts as one detection.
    QList<VUsbKeyInfo> detectKeys();
    int detectionCount() const { return m_detections; }
    bool isPlugged(const QString &serial) const;
    // Plugged in and not expired today.
    bool isValidKey(const QString &serial) const;
    // Renews a plugged-in key for a year from today and emits PostponeSucceed(); false for a
    // key that is not plugged in.
    bool postpone(const QString &serial);
    // Asks for a USB key to be issued to the account; the requests are counted.
    void requestKey();
    int keyRequests() const { return m_keyRequests; }

    // The simulated reader. A serial that is plugged in already is replaced.
    void plugIn(const VUsbKeyInfo &key);
    void pullOut(const QString &serial);
    void pullOutAll();

signals:
    void PostponeSucceed();

private:
    VxHardwareEncryptionService() = default;
    int indexOf(const QString &serial) const;

    QList<VUsbKeyInfo> m_plugged;
    int m_detections = 0;
    int m_keyRequests = 0;
};
