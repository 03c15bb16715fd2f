#pragma once
// The ribbon's row of tabs (Home, Security, ...).

#include <QTabBar>

class VRbSubTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit VRbSubTabBar(QWidget *parent = nullptr);
};
