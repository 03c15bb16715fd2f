#include "vxapplication.h"

#include "ivapplication.h"
#include "vcloudaccountservice.h"
#include "vhostcore.h"
#include "vtarvochildprocess.h"
#include "vxmainwindow.h"
#include "vxsignindialog.h"
#include "vxstartup.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

// The suite's network stack also trusts the certificates of the file named by SSL_CERT_FILE
// (the stand-in services' own, in tests), as its libcurl requests do.
void trustNamedCertificates()
{
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    if (path.isEmpty())
        return;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty())
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace

VxApplication::VxApplication(int &argc, char **argv)
    : VApplication(argc, argv)
    , m_startup(new VxStartup(this))
    , m_childProcess(new VTarvoChildProcess(this))
{
    trustNamedCertificates();
}

VxApplication::~VxApplication()
{
    if (m_core) {
        VHostCore::instance()->setPromptHandler(VHostPromptHandler());
        m_core->Release();
        m_core = nullptr;
    }
}

VxApplication *VxApplication::instance()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance());
}

IVApplication *VxApplication::coreApplication()
{
    VxApplication *app = instance();
    return app ? app->m_core : nullptr;
}

bool VxApplication::isCoreAppInited()
{
    return coreApplication() != nullptr;
}

bool VxApplication::isCoreInited()
{
    VxApplication *app = instance();
    return app && app->m_coreInited;
}

VPluginExControl *VxApplication::getPluginExControl()
{
    VxApplication *app = instance();
    return app ? app->m_pluginExControl.data() : nullptr;
}

void VxApplication::setPluginExControl(VPluginExControl *control)
{
    if (control)
        control->setParent(this);
    m_pluginExControl = control;
}

VxStartup *VxApplication::startupInfo()
{
    VxApplication *app = instance();
    return app ? app->m_startup : nullptr;
}

VTarvoChildProcess *VxApplication::childProcess()
{
    VxApplication *app = instance();
    return app ? app->m_childProcess : nullptr;
}

VxMainWindow *VxApplication::currentMainWindow()
{
    return VApplication::currentMainWindow();
}

void VxApplication::initCore()
{
    if (m_core)
        return;
    VHostCore *core = VHostCore::instance();
    IVApplication *app = core->application();
    if (!app)
        return;

    auto *service = new VCloudAccountService(this);
    setCloudAccountService(service);
    connect(service, &VCloudAccountService::userInfoChange, this, &VxApplication::userInfoChanged);

    // The account prompt: the security layer's tip of the same kind where the suite has one
    // (1 not authorised to open, for a signed-in account; 3 client too old; 4 a message;
    // 8 document not available), else the sign-in. The user acted when the tip says so.
    core->setPromptHandler([core](int kind, const QString &text) {
        const bool tip = (kind == 1 && core->account().loggedIn) || kind == 3 || kind == 4 || kind == 8;
        if (tip)
            return core->requestTip(kind, text) != 0;
        VxSignInDialog dialog(currentMainWindow(), text);
        return dialog.exec() == QDialog::Accepted;
    });

    app->AddRef();
    m_core = app;
    emit coreAppInited();
    m_coreInited = true;
}
