#include "vrbsubtabbar.h"

VRbSubTabBar::VRbSubTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setObjectName(QStringLiteral("ribbonTabBar"));
    setDrawBase(false);
    setExpanding(false);
}
