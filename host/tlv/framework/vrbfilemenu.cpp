#include "vrbfilemenu.h"

VRbFileMenu::VRbFileMenu(QWidget *parent)
    : VMenuWidget(parent)
{
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("fileMenu"));
    setMinimumWidth(220);
}

void VRbFileMenu::popup(QWidget *anchor)
{
    QPoint at;
    if (anchor)
        at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    else if (parentWidget())
        at = parentWidget()->mapToGlobal(QPoint(0, 0));
    adjustSize();
    move(at);
    show();
}
