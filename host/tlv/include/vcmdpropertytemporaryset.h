#pragma once
// Sets a property of an object for the life of the guard, then restores the previous value
// (or removes the dynamic property when there was none).

#include <QByteArray>
#include <QPointer>
#include <QVariant>

class VCmdPropertyTemporarySet
{
public:
    VCmdPropertyTemporarySet(QObject *object, const char *name, const QVariant &value);
    ~VCmdPropertyTemporarySet();

    VCmdPropertyTemporarySet(const VCmdPropertyTemporarySet &) = delete;
    VCmdPropertyTemporarySet &operator=(const VCmdPropertyTemporarySet &) = delete;

private:
    QPointer<QObject> m_object;
    QByteArray m_name;
    QVariant m_previous;
};
