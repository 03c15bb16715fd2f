#include "teamsecurityfixture.h"

#include <QDir>

#include "installationfile.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"

bool TeamSecurityFixture::enable()
{
    return setInstallationString(QStringLiteral("Security/TeamSecurity"), QStringLiteral("1"));
}

bool TeamSecurityFixture::listDocument(VHostDocument *doc)
{
    if (!doc || !doc->isProtected())
        return false;
    // Numbers of the fixture's own lie far above the services' file ids.
    static qint64 next = 900000001;
    if (doc->data().fileId <= 0)
        doc->data().fileId = next++;
    VHostCore::instance()->addSecurityTeamDocument(doc->data().fileId);
    return true;
}

void TeamSecurityFixture::unlistDocument(VHostDocument *doc)
{
    if (doc)
        VHostCore::instance()->removeSecurityTeamDocument(doc->data().fileId);
}

QString TeamSecurityFixture::teamFolderPath(const QString &teamId, const QString &fileName)
{
    VHostCore *core = VHostCore::instance();
    const VHostAccount account = core->account();
    if (!account.loggedIn || account.userId.isEmpty() || core->rootPath().isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(core->rootPath() + QStringLiteral("/cloud/") + account.userId
                                           + QStringLiteral("/团队文档/") + teamId);
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}
