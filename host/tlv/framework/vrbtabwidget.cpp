#include "vrbtabwidget.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include "vrbhscrollwidget.h"
#include "vrbsubtabbar.h"

namespace {
const char kContextName[] = "contextName";
}

VRbTabWidget::VRbTabWidget(QWidget *parent)
    : QWidget(parent)
    , m_tabBar(new VRbSubTabBar(this))
    , m_pages(new QStackedWidget(this))
    , m_fileButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("ribbon"));
    m_fileButton->setObjectName(QStringLiteral("fileMenuButton"));
    m_fileButton->setText(tr("File"));
    m_fileButton->setAutoRaise(true);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_fileButton);
    top->addWidget(m_tabBar);
    top->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_pages);

    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

VRbHScrollWidget *VRbTabWidget::addTab(const QString &title, const QString &contextName)
{
    auto *page = new VRbHScrollWidget(m_pages);
    page->setObjectName(contextName);
    page->setProperty(kContextName, contextName);
    m_pages->addWidget(page);
    const int index = m_tabBar->addTab(title);
    m_tabBar->setTabData(index, contextName);
    return page;
}

int VRbTabWidget::count() const
{
    return m_tabBar->count();
}

VRbHScrollWidget *VRbTabWidget::page(int index) const
{
    return qobject_cast<VRbHScrollWidget *>(m_pages->widget(index));
}

QString VRbTabWidget::contextName(int index) const
{
    return m_tabBar->tabData(index).toString();
}

int VRbTabWidget::indexOfContext(const QString &contextName) const
{
    for (int i = 0; i < count(); ++i) {
        if (this->contextName(i) == contextName)
            return i;
    }
    return -1;
}

int VRbTabWidget::currentIndex() const
{
    return m_tabBar->currentIndex();
}

void VRbTabWidget::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        m_tabBar->setCurrentIndex(index);
}
