#include "vcommandfactory.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QtDebug>

#include "vcommand.h"

namespace {

struct Registry
{
    QMutex mutex;
    QList<VCommandFactoryItemBase *> items;
};

// Items register from the static initialisers of plug-ins, so the registry must exist
// before any of them runs and must not depend on other globals.
Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

void warnNeedHost(const QString &className, QObject *host)
{
    qWarning().noquote() << className << "need a host"
                         << (host ? QLatin1String(host->metaObject()->className())
                                  : QLatin1String("(null)"));
}

VCommandFactoryItemBase::VCommandFactoryItemBase(const QString &hostClassName,
                                                 const QString &className)
    : m_hostClassName(hostClassName)
    , m_className(className)
{
}

VCommandFactoryItemBase::~VCommandFactoryItemBase()
{
    VCommandFactory::unregisterCommand(this);
}

void VCommandFactory::registerCommand(VCommandFactoryItemBase *item)
{
    if (!item)
        return;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    if (!r.items.contains(item))
        r.items.append(item);
}

void VCommandFactory::unregisterCommand(VCommandFactoryItemBase *item)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.items.removeAll(item);
}

VCommandFactoryItemBase *VCommandFactory::find(const QString &hostClassName,
                                               const QString &className)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    for (int i = r.items.size() - 1; i >= 0; --i) {
        VCommandFactoryItemBase *item = r.items.at(i);
        if (item->hostClassName() == hostClassName && item->className() == className)
            return item;
    }
    return nullptr;
}

QList<VCommandFactoryItemBase *> VCommandFactory::items()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.items;
}

VCommand *VCommandFactory::createCommand(const QString &className, QObject *host, QObject *parent)
{
    if (!host)
        return nullptr;
    for (const QMetaObject *mo = host->metaObject(); mo; mo = mo->superClass()) {
        if (VCommandFactoryItemBase *item = find(QLatin1String(mo->className()), className))
            return item->create(host, parent);
    }
    return nullptr;
}
