#include "vmainwindow.h"

#include <QStatusBar>
#include <QToolButton>

#include "vcommands.h"
#include "vmdiarea.h"
#include "vrbfilemenu.h"
#include "vrbtabwidget.h"

VMainWindow::VMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_commands(new VCommands(this))
    , m_headerBar(new VRbTabWidget(this))
    , m_fileMenu(new VRbFileMenu(this))
    , m_mdiArea(new VMdiArea(this))
{
    m_commands->setObjectName(QStringLiteral("commands"));
    setMenuWidget(m_headerBar);
    setCentralWidget(m_mdiArea);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    connect(m_headerBar->fileButton(), &QAbstractButton::clicked, this,
            [this] { m_fileMenu->popup(m_headerBar->fileButton()); });
}

VMainWindow::~VMainWindow()
{
    // Commands go first: their widgets and the windows they point at are still alive.
    delete m_commands;
    m_commands = nullptr;
}
