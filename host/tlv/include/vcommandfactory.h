#pragma once
// The process-wide registry of command factories, keyed by the host window class name and
// the command class name; main windows create their commands from it.

#include <QList>
#include <QObject>
#include <QString>

class VCommand;

// Writes the factory's warning for a host of the wrong class.
void warnNeedHost(const QString &className, QObject *host);

// One registered factory.
class VCommandFactoryItemBase
{
public:
    VCommandFactoryItemBase(const QString &hostClassName, const QString &className);
    virtual ~VCommandFactoryItemBase();

    QString hostClassName() const { return m_hostClassName; }
    QString className() const { return m_className; }

    // A new command for `host`, or null when the host is not of the right class.
    virtual VCommand *create(QObject *host, QObject *parent) = 0;

private:
    QString m_hostClassName;
    QString m_className;
};

// The factory of a command class `Cmd` for host windows of class `Host`.
template<class Cmd, class Host>
class VCommandFactoryItem : public VCommandFactoryItemBase
{
public:
    VCommandFactoryItem(const QString &hostClassName, const QString &className)
        : VCommandFactoryItemBase(hostClassName, className)
    {
    }

    VCommand *create(QObject *host, QObject *parent) override
    {
        Host *window = host ? qobject_cast<Host *>(host) : nullptr;
        if (!window) {
            warnNeedHost(className(), host);
            return nullptr;
        }
        return new Cmd(window, parent);
    }
};

class VCommandFactory
{
public:
    // The item is borrowed; it must stay alive until it is unregistered.
    static void registerCommand(VCommandFactoryItemBase *item);
    static void unregisterCommand(VCommandFactoryItemBase *item);

    // The item registered for a host class and command class name; the newest one wins.
    static VCommandFactoryItemBase *find(const QString &hostClassName, const QString &className);
    static QList<VCommandFactoryItemBase *> items();

    // Creates a command for `host` from the item whose host class is the host's class or
    // one of its base classes; null when none is registered or the item refuses.
    static VCommand *createCommand(const QString &className, QObject *host, QObject *parent);
};
