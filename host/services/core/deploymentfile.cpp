#include "deploymentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace zelservices {

namespace {

const char kSchemeTag[] = "ZELAK:";

QString toQString(const std::string &text) { return QString::fromStdString(text); }

} // namespace

const std::vector<std::string> &DeploymentFile::webKeys()
{
    static const std::vector<std::string> keys = {"account", "company",  "groups",  "rights",
                                                  "qrcode",  "evidence", "drive",   "product",
                                                  "usbkey",  "usagestats"};
    return keys;
}

bool DeploymentFile::readSigning(const std::string &path, SigningSettings *signing)
{
    if (path.empty() || !QFileInfo::exists(toQString(path)))
        return false;
    QSettings settings(toQString(path), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.beginGroup(QStringLiteral("signing"));
    SigningSettings read;
    read.scheme = settings.value(QStringLiteral("scheme")).toString().toStdString();
    read.keyId = settings.value(QStringLiteral("key_id")).toString().toStdString();
    read.secret = settings.value(QStringLiteral("secret")).toString().toStdString();
    settings.endGroup();
    if (!read.isComplete())
        return false;
    *signing = read;
    return true;
}

bool DeploymentFile::write(const std::string &path, const std::string &baseUrl,
                           const SigningSettings &signing)
{
    {
        QSettings settings(toQString(path), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("web"));
        for (const std::string &key : webKeys())
            settings.setValue(toQString(key), toQString(baseUrl));
        settings.endGroup();
        settings.beginGroup(QStringLiteral("signing"));
        settings.setValue(QStringLiteral("scheme"), toQString(signing.scheme));
        settings.setValue(QStringLiteral("key_id"), toQString(signing.keyId));
        settings.setValue(QStringLiteral("secret"), toQString(signing.secret));
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // The file holds the signing secret: readable by its owner only.
    return QFile::setPermissions(toQString(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

SigningSettings DeploymentFile::generateSigning()
{
    SigningSettings signing;
    signing.scheme = kSchemeTag;
    signing.keyId = randomAlphanumeric(16);
    signing.secret = randomAlphanumeric(32);
    return signing;
}

} // namespace zelservices
