#pragma once
// A panel of menu items built from commands; the file menu is one.

#include <QList>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class VCommand;
class VSceneBase;

class VMenuWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VMenuWidget(QWidget *parent = nullptr);

    // The process-wide scene of menu items: registered creators make the item of a command.
    static VSceneBase *createMenuItemScene();

    // Adds an item for the command: from the scene when a creator is registered for its
    // class, else a plain trigger item. Returns the item widget.
    QWidget *addCommand(VCommand *command);
    QList<VCommand *> itemCommands() const;
    QWidget *itemWidget(VCommand *command) const;

private:
    QVBoxLayout *m_layout;
    QList<QPair<QPointer<VCommand>, QPointer<QWidget>>> m_items;
};
