#pragma once
// The application object of a suite application: the core application, start-up
// information, the shell child process and the signed-in user's signals.

#include <QPointer>

#include "vapplication.h"
#include "vpluginexcontrol.h"

struct IVApplication;
class VTarvoChildProcess;
class VxStartup;

class VxApplication : public VApplication
{
    Q_OBJECT

public:
    VxApplication(int &argc, char **argv);
    ~VxApplication() override;

    static VxApplication *instance();

    // The core application (borrowed); null until initCore() has run.
    static IVApplication *coreApplication();
    static bool isCoreAppInited();
    // The core is up: set once everything connected to coreAppInited() has run.
    static bool isCoreInited();
    static VxStartup *startupInfo();
    static VTarvoChildProcess *childProcess();
    static VxMainWindow *currentMainWindow();
    // The cloud client's control object; null until the cloud-space plug-in has handed it in.
    static VPluginExControl *getPluginExControl();
    // Called by the cloud-space plug-in; the application owns the object.
    void setPluginExControl(VPluginExControl *control);

    // Attaches the core application: creates the cloud-account service, installs the
    // host sign-in prompt and emits coreAppInited(). Runs once; later calls do nothing.
    void initCore();

signals:
    void coreAppInited();
    // The sign-in state changed: 1 signed in, 0 signed out.
    void userInfoChanged(int state);

private:
    IVApplication *m_core = nullptr;
    bool m_coreInited = false;
    QPointer<VPluginExControl> m_pluginExControl;
    VxStartup *m_startup = nullptr;
    VTarvoChildProcess *m_childProcess = nullptr;
};
