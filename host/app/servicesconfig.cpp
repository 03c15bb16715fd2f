#include "servicesconfig.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

#include "vrtauth.h"
#include "vrtregistry.h"

namespace {

const char kCommonKey[] = "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common";
// Keys of the domain file: 0 the groups service, 1 the account service.
const int kDomainKeys[] = {0, 1};

} // namespace

bool writeServicesConfiguration(const QString &root, const QString &servicesUrl, QString *error)
{
    const QString installRoot = QDir(root).absoluteFilePath(QStringLiteral("install"));
    const QString cfgDir = installRoot + QStringLiteral("/dozeze6/cfgs");
    if (!QDir().mkpath(cfgDir)) {
        *error = QStringLiteral("cannot create %1").arg(cfgDir);
        return false;
    }

    // The module picks the deployment's default cloud section, or "default" for other
    // languages; an installation without a default section names "default" itself.
    QSettings deployment(QDir(root).absoluteFilePath(QStringLiteral("deployment.ini")), QSettings::IniFormat);
    QStringList sections{QStringLiteral("default")};
    const QString defaultSection = deployment.value(QStringLiteral("cloud/default_section")).toString();
    if (defaultSection.isEmpty()) {
        deployment.setValue(QStringLiteral("cloud/default_section"), sections.first());
        deployment.sync();
    } else if (defaultSection != sections.first()) {
        sections << defaultSection;
    }

    QSettings domain(cfgDir + QStringLiteral("/domain_fala.cfg"), QSettings::IniFormat);
    for (const QString &section : sections) {
        for (int key : kDomainKeys)
            domain.setValue(QStringLiteral("%1/%2").arg(section).arg(key), servicesUrl);
    }
    domain.sync();
    if (domain.status() != QSettings::NoError) {
        *error = QStringLiteral("cannot write %1").arg(domain.fileName());
        return false;
    }
    if (!vrt::registry::setValue(QString::fromLatin1(kCommonKey), QStringLiteral("InstallRoot"), installRoot)) {
        *error = QStringLiteral("cannot record the install root");
        return false;
    }
    // The services also run the evidence service, which the installation names.
    QSettings installation(vrt::auth::installationFile(), QSettings::IniFormat);
    installation.setIniCodec("UTF-8");
    installation.setValue(QStringLiteral("Server/DocAuthenticateServer"), servicesUrl);
    installation.sync();
    if (installation.status() != QSettings::NoError) {
        *error = QStringLiteral("cannot write %1").arg(installation.fileName());
        return false;
    }
    return true;
}

QString deployedRightsServer(const QString &root)
{
    const QSettings deployment(QDir(root).absoluteFilePath(QStringLiteral("deployment.ini")), QSettings::IniFormat);
    const QString address = deployment.value(QStringLiteral("web/rights")).toString().trimmed();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return address;
}
