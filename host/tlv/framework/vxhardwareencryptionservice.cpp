#include "vxhardwareencryptionservice.h"

VxHardwareEncryptionService *VxHardwareEncryptionService::instance()
{
    static VxHardwareEncryptionService service;
    return &service;
}

QList<VUsbKeyInfo> VxHardwareEncryptionService::detectKeys()
{
    ++m_detections;
    return m_plugged;
}

int VxHardwareEncryptionService::indexOf(const QString &serial) const
{
    for (int i = 0; i < m_plugged.size(); ++i) {
        if (m_plugged.at(i).serial == serial)
            return i;
    }
    return -1;
}

bool VxHardwareEncryptionService::isPlugged(const QString &serial) const
{
    return !serial.isEmpty() && indexOf(serial) >= 0;
}

bool VxHardwareEncryptionService::isValidKey(const QString &serial) const
{
    const int index = serial.isEmpty() ? -1 : indexOf(serial);
    if (index < 0)
        return false;
    const QDate until = m_plugged.at(index).validUntil;
    return until.isValid() && until >= QDate::currentDate();
}

bool VxHardwareEncryptionService::postpone(const QString &serial)
{
    const int index = serial.isEmpty() ? -1 : indexOf(serial);
    if (index < 0)
        return false;
    m_plugged[index].validUntil = QDate::currentDate().addYears(1);
    emit PostponeSucceed();
    return true;
}

void VxHardwareEncryptionService::requestKey()
{
    ++m_keyRequests;
}

void VxHardwareEncryptionService::plugIn(const VUsbKeyInfo &key)
{
    if (key.serial.isEmpty())
        return;
    const int index = indexOf(key.serial);
    if (index >= 0)
        m_plugged[index] = key;
    else
        m_plugged.append(key);
}

void VxHardwareEncryptionService::pullOut(const QString &serial)
{
    const int index = indexOf(serial);
    if (index >= 0)
        m_plugged.removeAt(index);
}

void VxHardwareEncryptionService::pullOutAll()
{
    m_plugged.clear();
}
