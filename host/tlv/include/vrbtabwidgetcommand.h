#pragma once
// The command "tabwidget" of a main window: one tab command per ribbon tab, in index order,
// each with its dynamic property "contextName".

#include <QList>
#include <QPointer>

#include "vcommand.h"

class VRbTabWidget;

class VRbTabWidgetCommand : public VCommand
{
    Q_OBJECT

public:
    VRbTabWidgetCommand(QObject *host, QObject *parent, VRbTabWidget *tabWidget);

    int tabCount() const;
    VCommand *tabCommand(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    // Rebuilds the tab commands from the ribbon's tabs.
    void syncTabs();

private:
    QPointer<VRbTabWidget> m_tabWidget;
    QList<VCommand *> m_tabs;
};
