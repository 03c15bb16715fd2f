#pragma once
// Scenes tie command classes to the widgets that show them in one place of the window
// (such as the file menu): an item maps a command's meta-object to a creator.

#include <QList>

class QWidget;
class QMetaObject;
class VCommand;
class VMenuWidget;
class VSceneBase;

class VSceneItemBase
{
public:
    explicit VSceneItemBase(const QMetaObject *commandMetaObject);
    // Leaves the scene it was registered with.
    virtual ~VSceneItemBase();

    const QMetaObject *commandMetaObject() const { return m_metaObject; }
    virtual QWidget *createItem(VCommand *command, VMenuWidget *menu) = 0;

private:
    friend class VSceneBase;
    const QMetaObject *m_metaObject;
    VSceneBase *m_scene = nullptr;
};

// Creates an `Item(command, menu)` for commands of class `Cmd` (and its subclasses).
template<class Cmd, class Item>
class VSceneItem : public VSceneItemBase
{
public:
    VSceneItem() : VSceneItemBase(&Cmd::staticMetaObject) {}
    QWidget *createItem(VCommand *command, VMenuWidget *menu) override
    {
        return new Item(command, menu);
    }
};

class VSceneBase
{
public:
    VSceneBase() = default;
    ~VSceneBase();

    // The item is borrowed; it unregisters itself when destroyed.
    void registerItem(VSceneItemBase *item);
    void unregisterItem(VSceneItemBase *item);
    // The newest item for the command's class, else for the nearest base class; null if none.
    VSceneItemBase *itemFor(const QMetaObject *commandMetaObject) const;
    QList<VSceneItemBase *> items() const { return m_items; }

private:
    QList<VSceneItemBase *> m_items;
};
