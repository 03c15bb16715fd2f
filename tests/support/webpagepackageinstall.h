#pragma once
// The offline page package installed as the installer does: the package file in the office
// folder and its SHA-256 in the deployment file.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "core/webaddresses.h"
#include "dialogs/advanced/webpagepackage.h"

// Copies package to where the installer puts it and writes `digest` into the deployment
// (empty: the package's own); false when a step failed.
inline bool installWebPagePackage(const QString &package, const QByteArray &digest = QByteArray())
{
    QFile source(package);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    const QString target = QDir::fromNativeSeparators(webPagePackagePath());
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QFile::remove(target);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    out.close();
    QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
    deployment.setValue(QStringLiteral("webdlg/sha256"),
                        QString::fromLatin1(digest.isEmpty() ? QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()
                                                             : digest));
    deployment.sync();
    return deployment.status() == QSettings::NoError;
}

// Sets the digest the deployment names for the package (empty: none).
inline void setDeployedWebPagePackageDigest(const QString &digest)
{
    QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
    if (digest.isEmpty())
        deployment.remove(QStringLiteral("webdlg/sha256"));
    else
        deployment.setValue(QStringLiteral("webdlg/sha256"), digest);
}
