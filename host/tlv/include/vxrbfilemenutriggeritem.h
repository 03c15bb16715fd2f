#pragma once
// A file-menu item that shows a command and triggers it when clicked.

#include <QPointer>

#include "vcommandbutton.h"

class VMenuWidget;

class VxRbFileMenuTriggerItem : public VCommandButton
{
    Q_OBJECT

public:
    VxRbFileMenuTriggerItem(VCommand *command, VMenuWidget *menu);

protected:
    void onClicked() override;

private:
    QPointer<VMenuWidget> m_menu;
};
