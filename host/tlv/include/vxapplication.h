#pragma once
// The application object of a suite application: the core application, start-up
// information, the shell child process and the signed-in user's signals.

#include "vapplication.h"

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
    static bool isCoreInited();
    static VxStartup *startupInfo();
    static VTarvoChildProcess *childProcess();
    static VxMainWindow *currentMainWindow();

    // Attaches the core application: creates the cloud-account service, installs the
    // host sign-in prompt and emits coreAppInited(). Runs once; later calls do nothing.
    void initCore();

signals:
    void coreAppInited();
    // The sign-in state changed: 1 signed in, 0 signed out.
    void userInfoChanged(int state);

private:
    IVApplication *m_core = nullptr;
    VxStartup *m_startup = nullptr;
    VTarvoChildProcess *m_childProcess = nullptr;
};
