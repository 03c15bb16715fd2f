/*
 * Puts a command into a menu as an expanding button; a click hides the menu only if it is a
 * top-level window, so an embedded one stays.
 */
#include "vxrbfilemenutriggeritem.h"

#include "vmenuwidget.h"

VxRbFileMenuTriggerItem::VxRbFileMenuTriggerItem(VCommand *command, VMenuWidget *menu)
    : VCommandButton(command, menu)
    , m_menu(menu)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VxRbFileMenuTriggerItem::onClicked()
{
    // The menu closes before the command opens its dialog.
    if (m_menu && m_menu->isWindow())
        m_menu->hide();
    VCommandButton::onClicked();
}
