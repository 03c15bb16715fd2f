#include "vmenuwidget.h"

#include <QVBoxLayout>

#include "vcommand.h"
#include "vscenebase.h"
#include "vxrbfilemenutriggeritem.h"

VMenuWidget::VMenuWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

VSceneBase *VMenuWidget::createMenuItemScene()
{
    static VSceneBase scene;
    return &scene;
}

QWidget *VMenuWidget::addCommand(VCommand *command)
{
    if (!command)
        return nullptr;
    QWidget *item = nullptr;
    if (VSceneItemBase *creator = createMenuItemScene()->itemFor(command->metaObject()))
        item = creator->createItem(command, this);
    if (!item)
        item = new VxRbFileMenuTriggerItem(command, this);
    item->setParent(this);
    if (item->objectName().isEmpty())
        item->setObjectName(command->id());
    m_layout->insertWidget(m_layout->count() - 1, item);
    m_items.append({command, item});
    return item;
}

QList<VCommand *> VMenuWidget::itemCommands() const
{
    QList<VCommand *> result;
    for (const auto &entry : m_items) {
        if (entry.first && entry.second)
            result.append(entry.first);
    }
    return result;
}

QWidget *VMenuWidget::itemWidget(VCommand *command) const
{
    for (const auto &entry : m_items) {
        if (entry.first == command)
            return entry.second;
    }
    return nullptr;
}
