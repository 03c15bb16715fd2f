/*
 * A command whose trigger and update behaviour are callables given at construction; an empty one
 * does nothing.
 */
#include "vapicommand.h"

VApiCommand::VApiCommand(QObject *host, QObject *parent, Action action, Rule rule)
    : VTriggerCommand(host, parent)
    , m_action(std::move(action))
    , m_rule(std::move(rule))
{
}

void VApiCommand::onTriggered()
{
    if (m_action)
        m_action(this);
}

void VApiCommand::update()
{
    if (m_rule)
        m_rule(this);
}
