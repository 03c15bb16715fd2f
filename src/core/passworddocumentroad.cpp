/*
 * Reaches the host application for document services, the cloud account, settings and add-on
 * folders. The document helpers ask for one service interface and fall back to false, 0 or an
 * early return when it is absent. Plug-in loading has the longest path: loadCloudClientPlugin
 * settles on a folder, trustedPluginLibrary turns it into a checked library path, and only that
 * path is loaded. The loaded flag in that function is the only state kept here between calls;
 * other lasting effects go to the settings, the file system or the host.
 */
#include "core/passworddocumentroad.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>

#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/webaddresses.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vpluginmanager.h"
#include "vrtdirs.h"
#include "vrtproduct.h"
#include "vxapplication.h"
#include "vxcommonsettings.h"
#include "vxsecdocsettings.h"
#include "vzeluserinfo.h"

namespace {

const QString kTeamFolder = QStringLiteral("团队文档");
const QString kPluginName = QStringLiteral("officespace");

// The user id the host's account service reports; never its session id.
QString accountServiceUserId()
{
    IVApplication *core = VxApplication::coreApplication();
    ComRef<IVDocSecurityService> security = queryRef<IVDocSecurityService>(core);
    ComRef<IVAccountService> account = security.queryRef<IVAccountService>();
    if (!account)
        return QString();
    VAccountRecord record;
    if (FAILED(account->sessionId(&record)))
        return QString();
    return QString::fromStdU16String(record.userId);
}

bool isWritableByOthers(const QFileInfo &info)
{
    return info.permissions() & QFileDevice::WriteOther;
}

// Owned by the account running the suite or by the system.
bool hasTrustedOwner(const QFileInfo &info)
{
    // User id 0 is root. QFileInfo reports the id -2, cast to unsigned, when it cannot read the
    // owner, which matches neither side under ordinary accounts.
    const uint owner = info.ownerId();
    return owner == 0 || owner == static_cast<uint>(::geteuid());
}

// The document's service I as a new reference; null when the document has none.
template<class I>
ComRef<I> documentService(IVDocument *document)
{
    I *service = nullptr;
    if (document && SUCCEEDED(document->queryService(iidOf<I>(), reinterpret_cast<void **>(&service))))
        return ComRef<I>(service);
    return ComRef<I>();
}

} // namespace

QString trustedPluginLibrary(const QString &folder)
{
    return trustedOfficeLibrary(folder, kPluginName);
}

QString trustedOfficeLibrary(const QString &folder, const QString &name)
{
    // canonicalFilePath resolves links and ".." and is empty for a path that does not exist, so
    // the isEmpty tests below also refuse missing folders.
    const QString office = QFileInfo(vrt::dirs::office()).canonicalFilePath();
    const QFileInfo dir(folder);
    const QString canonical = dir.canonicalFilePath();
    // The slash belongs to the comparison: with the office at /opt/office, the folder /opt/office2
    // shares the plain prefix but does not start with "/opt/office/".
    if (office.isEmpty() || canonical.isEmpty() || !dir.isDir()
        || !(canonical == office || canonical.startsWith(office + QLatin1Char('/'))))
        return QString();
    const QString library = VPluginManager::libraryFile(canonical, name);
    if (library.isEmpty())
        return QString();
    // The library may itself be a link, so it is resolved again and must still lie below the
    // office folder. The folder is checked along with the file because write access to a folder is
    // enough to replace the files in it.
    const QFileInfo file(QFileInfo(library).canonicalFilePath());
    const QFileInfo folderInfo(canonical);
    if (!file.canonicalFilePath().startsWith(office + QLatin1Char('/')) || isWritableByOthers(file)
        || isWritableByOthers(folderInfo) || !hasTrustedOwner(file) || !hasTrustedOwner(folderInfo))
        return QString();
    // The resolved path is returned, so the caller loads the file that was checked rather than a
    // link to it.
    return file.canonicalFilePath();
}

VCloudAccountService *hostCloudAccountService()
{
    // The cast gives null both when no application object exists yet and when it is of another
    // class.
    VApplication *app = qobject_cast<VApplication *>(QCoreApplication::instance());
    return app ? app->cloudAccountService() : nullptr;
}

bool isDocumentReadOnly(IVDocument *document)
{
    const ComRef<IVDocReadOnlyInfo> info = documentService<IVDocReadOnlyInfo>(document);
    return info && info->isReadOnly() != 0;
}

int documentPasswordKind(IVDocument *document)
{
    const ComRef<IVDocumentPasswords> passwords = documentService<IVDocumentPasswords>(document);
    if (!passwords)
        return 0;
    // A password counts only when the pointer is set and the text has at least one character. The
    // two kinds add up: both passwords give 3, a modify password alone gives 1.
    const auto nonEmpty = [](const OLECHAR *text) { return text && *text; };
    int kind = 0;
    if (nonEmpty(passwords->openPassword(-1)))
        kind += 2;
    if (nonEmpty(passwords->modifyPassword(-1)))
        kind += 1;
    return kind;
}

void refreshOfflineSecDocCache(IVDocument *document, const QString &userId, bool flag)
{
    VCloudAccountService *service = hostCloudAccountService();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    // An offline policy of 0 or a document without protections ends here, before any call reaches
    // the cloud service.
    if (!service || !security || GetActualSecdocOfflinePolicy() == 0 || security->protectionCount() == 0)
        return;
    BstrHolder guid;
    security->guid(guid.put());
    const QString guidText = guid.text();
    const QString flagText = flag ? QStringLiteral("1") : QStringLiteral("0");
    service->call(QStringLiteral("updateOfflineSecDocCache"), {guidText, flagText, userId, flagText}, nullptr,
                  QString());
}

void recordLastActiveUser(const QString &userId)
{
    // If the account service yields no user either, the empty string is what gets written; the
    // time is stored in any case.
    const QString user = userId.isEmpty() ? accountServiceUserId() : userId;
    VxCommonSettings().setValue(QStringLiteral("SecdocLastActiveUser"), user);
    VxSecdocSettings().setValue(QStringLiteral("SecdocLastActiveTime"),
                                static_cast<uint>(QDateTime::currentSecsSinceEpoch()));
}

bool splitTeamDocumentPath(const QString &path, QString &teamName, QString &fileName)
{
    VCloudAccountService *service = hostCloudAccountService();
    const QString root = service ? service->cloudRootPath() : QString();
    if (root.isEmpty())
        return false;
    const QChar separator = QDir::separator();
    // The prefix ends with a separator, so the team name starts right behind it. With the root
    // /home/u/cloud, the rest "Sales/q1/plan.doc" behind the team folder gives the team "Sales"
    // and the file "plan.doc"; the folders in between are dropped.
    const QString prefix = QDir::toNativeSeparators(root) + separator + kTeamFolder + separator;
    const QString native = QDir::toNativeSeparators(path);
    if (!native.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    // A path that ends with the team name has no further separator. It returns false with both
    // outputs untouched, as the earlier exits do.
    const int end = native.indexOf(separator, prefix.size());
    if (end < 0)
        return false;
    teamName = native.mid(prefix.size(), end - prefix.size());
    fileName = QFileInfo(path).fileName();
    return true;
}

QString addonsSubfolder(int kind)
{
    const QString platform = QStringLiteral("win-i386");
    switch (kind) {
    case 0:
        return QStringLiteral("/addons/list/") + platform + QLatin1Char('/') + vrt::info::version() + QLatin1Char('/')
               + vrt::appName();
    case 1:
        return QStringLiteral("/addons/list/") + platform + QLatin1Char('/') + vrt::info::version();
    case 2:
        return QStringLiteral("/addons/pool/") + platform;
    case 3:
        return QStringLiteral("/addons/data/") + platform;
    case 4:
        return QStringLiteral("/addons");
    default:
        return QString();
    }
}

QString addonsFolder(int kind, bool create)
{
    const QString sub = addonsSubfolder(kind);
    if (sub.isEmpty())
        return QString();
    // Kind 4 alone lies in the installation folder; kinds 0 to 3 go below the "zel" folder of
    // lumivardHome().
    const QString base = kind == 4 ? vrt::dirs::office() : vrt::dirs::lumivardHome() + QStringLiteral("/zel");
    const QString folder = base + sub;
    if (create)
        QDir().mkpath(folder);
    return folder;
}

QString cloudClientPluginFolder()
{
    QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
    // The default applies only when the key is missing. A key present with an empty value gives an
    // empty path and therefore no folder.
    const QString relative =
        deployment.value(QStringLiteral("plugins/officespace"), QStringLiteral("addons/officespace")).toString();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    // cleanPath merely folds "." and ".." in the text. Whether the result lies inside the
    // installation folder is decided later by trustedOfficeLibrary.
    return QDir::cleanPath(vrt::dirs::office() + QLatin1Char('/') + relative);
}

VPluginExControl *loadCloudClientPlugin()
{
    if (VPluginExControl *control = VxApplication::getPluginExControl())
        return control;
    // Set only after a successful load, so a call that failed earlier is tried again by the next
    // one, while a loaded library is never loaded twice.
    static bool loaded = false;
    if (loaded)
        return nullptr;
    QString folder;
    // Folder sources in order of preference: the plug-in manager's loaded plug-in, the path from
    // vrt::hasPlugin, then the folder from the deployment file.
    VPlugin *plugin = VPluginManager::instance()->getPlugin(kPluginName);
    if (plugin && plugin->load(1, 0) == VPlugin::StateLoaded)
        folder = plugin->localPath();
    if (folder.isEmpty())
        folder = vrt::hasPlugin(kPluginName);
    if (folder.isEmpty()) {
        addonsFolder(4, true);
        folder = cloudClientPluginFolder();
    }
    // Whichever source supplied the folder, it has to pass the same location, owner and permission
    // checks.
    const QString library = folder.isEmpty() ? QString() : trustedPluginLibrary(folder);
    if (library.isEmpty())
        return nullptr;
    // Stays loaded for the life of the process.
    auto *handle = new QLibrary(library, QCoreApplication::instance());
    if (!handle->load()) {
        delete handle;
        return nullptr;
    }
    using Initialize = void (*)();
    // The entry point is optional: resolve returns null when the library does not export it, and
    // the library then simply stays loaded.
    if (auto initialize = reinterpret_cast<Initialize>(handle->resolve("FalaClientInitialize")))
        initialize();
    // Set even if the host still reports no control object below, so the initialization is not run
    // a second time.
    loaded = true;
    return VxApplication::getPluginExControl();
}
