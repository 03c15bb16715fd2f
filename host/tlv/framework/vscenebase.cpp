#include "vscenebase.h"

#include <QMetaObject>

VSceneItemBase::VSceneItemBase(const QMetaObject *commandMetaObject)
    : m_metaObject(commandMetaObject)
{
}

VSceneItemBase::~VSceneItemBase()
{
    if (m_scene)
        m_scene->unregisterItem(this);
}

VSceneBase::~VSceneBase()
{
    for (VSceneItemBase *item : m_items)
        item->m_scene = nullptr;
}

void VSceneBase::registerItem(VSceneItemBase *item)
{
    if (!item || m_items.contains(item))
        return;
    if (item->m_scene)
        item->m_scene->unregisterItem(item);
    item->m_scene = this;
    m_items.append(item);
}

void VSceneBase::unregisterItem(VSceneItemBase *item)
{
    if (!item || !m_items.removeAll(item))
        return;
    item->m_scene = nullptr;
}

VSceneItemBase *VSceneBase::itemFor(const QMetaObject *commandMetaObject) const
{
    for (const QMetaObject *mo = commandMetaObject; mo; mo = mo->superClass()) {
        for (int i = m_items.size() - 1; i >= 0; --i) {
            // Meta-objects are compared by class name: a plug-in and the host may each hold
            // a copy of the same class's meta-object.
            if (qstrcmp(m_items.at(i)->commandMetaObject()->className(), mo->className()) == 0)
                return m_items.at(i);
        }
    }
    return nullptr;
}
