#pragma once
// A host main window: ribbon (header bar), file menu, MDI area and status bar, with the
// window's commands.

#include <QMainWindow>

#include "vcommands.h"

class VMdiArea;
class VRbFileMenu;
class VRbTabWidget;

class VMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VMainWindow(QWidget *parent = nullptr);
    ~VMainWindow() override;

    VCommands *commands() const { return m_commands; }
    VRbTabWidget *headerBar() const { return m_headerBar; }
    VRbFileMenu *fileMenu() const { return m_fileMenu; }
    VMdiArea *mdiArea() const { return m_mdiArea; }

private:
    VCommands *m_commands;
    VRbTabWidget *m_headerBar;
    VRbFileMenu *m_fileMenu;
    VMdiArea *m_mdiArea;
};
