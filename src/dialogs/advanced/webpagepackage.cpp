#include "dialogs/advanced/webpagepackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QSettings>

#include "core/webaddresses.h"
#include "dialogs/advanced/pageorigin.h"
#include "vrtdirs.h"

namespace {

bool s_registered = false;
// The one top-level folder a package may hold.
const QString kPageFolder = QStringLiteral("webdlg");

} // namespace

QString webPagePackagePath()
{
    return QDir::toNativeSeparators(vrt::dirs::office() + QStringLiteral("/addons/corvane/webdlg/webdlg.data"));
}

QString webPagePackagePrefix()
{
    return QStringLiteral("/webdlgpackage/");
}

QString configuredWebPagePackageDigest()
{
    // The installer writes it beside the package: the deployment file, not the user's settings.
    QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
    return deployment.value(QStringLiteral("webdlg/sha256")).toString().trimmed().toLower();
}

bool registerWebPagePackage()
{
    if (s_registered)
        return true;
    const QString path = webPagePackagePath();
    const QString expected = configuredWebPagePackageDigest();
    if (expected.isEmpty() || !QFile::exists(path))
        return false;
    // The digest is checked on the bytes that are then registered: the file is read once.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static QByteArray data;
    data = file.readAll();
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != expected.toLatin1()) {
        data.clear();
        return false;
    }
    const QString root = webPagePackagePrefix().chopped(1);
    const auto *tree = reinterpret_cast<const uchar *>(data.constData());
    if (!QResource::registerResource(tree, root)) {
        data.clear();
        return false;
    }
    // A registered tree is found at its own paths as well as under the prefix, so a package
    // that carries anything besides its page folder could stand in for a module resource.
    if (QDir(QLatin1Char(':') + root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) != QStringList{kPageFolder}) {
        QResource::unregisterResource(tree, root);
        data.clear();
        return false;
    }
    s_registered = true;
    addTrustedResourcePrefix(webPagePackagePrefix());
    return true;
}

QString webPagePackageUrl(const QString &page)
{
    if (!s_registered)
        return QString();
    return QStringLiteral("qrc:") + webPagePackagePrefix() + page;
}
