#pragma once
// The main window's file menu: a pop-up panel of commands opened from the ribbon.

#include "vmenuwidget.h"

class VRbFileMenu : public VMenuWidget
{
    Q_OBJECT

public:
    explicit VRbFileMenu(QWidget *parent = nullptr);

    // Shows the menu under `anchor` (or at its parent's top left).
    void popup(QWidget *anchor);
};
