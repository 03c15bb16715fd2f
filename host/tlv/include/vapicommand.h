#pragma once
// A command of the host itself, whose action is given by the window that creates it.

#include <functional>

#include "vtriggercommand.h"

class VApiCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    using Action = std::function<void(VApiCommand *)>;
    using Rule = std::function<void(VApiCommand *)>;

    VApiCommand(QObject *host, QObject *parent, Action action = Action(), Rule rule = Rule());

    void onTriggered() override;
    void update() override;

private:
    Action m_action;
    Rule m_rule;
};
