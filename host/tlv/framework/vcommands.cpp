#include "vcommands.h"

#include <memory>
#include <vector>

#include "vcmdpropertytemporaryset.h"
#include "vcommand.h"

VCommands::VCommands(QObject *parent)
    : QObject(parent)
{
}

void VCommands::addCommand(VCommand *command)
{
    if (!command || m_commands.contains(command))
        return;
    command->setParent(this);
    m_commands.append(command);
    connect(command, &QObject::destroyed, this, [this](QObject *gone) {
        m_commands.removeAll(static_cast<VCommand *>(gone));
    });
}

VCommand *VCommands::command(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (VCommand *c : m_commands) {
        if (c->id() == id)
            return c;
    }
    return nullptr;
}

VCommand *VCommands::findCommand(const QString &idOrClassName) const
{
    if (VCommand *c = command(idOrClassName))
        return c;
    const QByteArray className = idOrClassName.toLatin1();
    for (VCommand *c : m_commands) {
        if (className == c->metaObject()->className())
            return c;
    }
    return nullptr;
}

QList<VCommand *> VCommands::commands() const
{
    return m_commands;
}

QStringList VCommands::ids() const
{
    QStringList result;
    for (VCommand *c : m_commands)
        result.append(c->id());
    return result;
}

bool VCommands::trigger(const QString &id)
{
    VCommand *c = command(id);
    if (!c || !c->isEnabled())
        return false;
    c->trigger();
    return true;
}

void VCommands::updateAll()
{
    // A command's update may delete another; iterate over a copy.
    const QList<VCommand *> all = m_commands;
    for (VCommand *c : all) {
        if (m_commands.contains(c))
            c->update();
    }
}

void VCommands::triggerWithPropertiesOf(VCommand *target, const QObject *from)
{
    if (!target)
        return;
    std::vector<std::unique_ptr<VCmdPropertyTemporarySet>> passed;
    if (from && from != target) {
        for (const QByteArray &name : from->dynamicPropertyNames()) {
            if (name == "id" || name.startsWith("_q_"))
                continue;
            passed.push_back(std::make_unique<VCmdPropertyTemporarySet>(
                target, name.constData(), from->property(name.constData())));
        }
    }
    target->trigger();
}
