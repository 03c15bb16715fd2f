#include "vrbtabwidgetcommand.h"

#include <QVariant>

#include "vrbtabwidget.h"

VRbTabWidgetCommand::VRbTabWidgetCommand(QObject *host, QObject *parent, VRbTabWidget *tabWidget)
    : VCommand(host, parent)
    , m_tabWidget(tabWidget)
{
    syncTabs();
}

int VRbTabWidgetCommand::tabCount() const
{
    return m_tabs.size();
}

VCommand *VRbTabWidgetCommand::tabCommand(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs.at(index) : nullptr;
}

int VRbTabWidgetCommand::currentIndex() const
{
    return m_tabWidget ? m_tabWidget->currentIndex() : -1;
}

void VRbTabWidgetCommand::setCurrentIndex(int index)
{
    if (m_tabWidget)
        m_tabWidget->setCurrentIndex(index);
}

void VRbTabWidgetCommand::syncTabs()
{
    qDeleteAll(m_tabs);
    m_tabs.clear();
    if (!m_tabWidget)
        return;
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        auto *tab = new VCommand(host(), this);
        tab->setProperty("contextName", m_tabWidget->contextName(i));
        m_tabs.append(tab);
    }
}
