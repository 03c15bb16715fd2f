#include "accountservicesfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "vrtdirs.h"
#include "vrtregistry.h"

namespace accountfixture {

QString installRoot()
{
    return vrt::dirs::root() + QStringLiteral("/install");
}

QString domainFilePath()
{
    return installRoot() + QStringLiteral("/dozeze6/cfgs/domain_fala.cfg");
}

void prepareDeployment()
{
    QSettings file(vrt::dirs::root() + QStringLiteral("/deployment.ini"), QSettings::IniFormat);
    file.setValue(QStringLiteral("signing/scheme"), QLatin1String(kScheme));
    file.setValue(QStringLiteral("signing/key_id"), QLatin1String(kKeyId));
    file.setValue(QStringLiteral("signing/secret"), QLatin1String(kSecret));
    file.setValue(QStringLiteral("cloud/default_section"), QLatin1String(kCloudSection));
    file.sync();
    vrt::registry::setValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common"),
                            QStringLiteral("InstallRoot"), installRoot());
}

void writeDomainFile(const QString &baseUrl)
{
    QDir().mkpath(QFileInfo(domainFilePath()).absolutePath());
    QSettings file(domainFilePath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("%1/0").arg(QLatin1String(kCloudSection)), baseUrl);
    file.setValue(QStringLiteral("%1/1").arg(QLatin1String(kCloudSection)), baseUrl);
    file.sync();
}

bool startServices(ZelServicesProcess *services)
{
    prepareDeployment();
    if (!services->start())
        return false;
    writeDomainFile(services->baseUrl());
    return true;
}

} // namespace accountfixture
