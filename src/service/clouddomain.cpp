/*
 * Finds a service address by its number in an INI file, with the registry, the deployment file and
 * the UI language deciding which file and section to read. A lookup checks the number, settles the
 * path, picks the section and reads one key. A missing source gives an empty string or the
 * caller's default instead of an error, so callers have to test for empty. The path is kept from
 * its first use on, while the section and the value are read again at each lookup.
 */
#include "clouddomain.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTextCodec>

#include "core/webaddresses.h"
#include "vrtdirs.h"
#include "vrtregistry.h"

namespace {

const QString kInstallRootKey = QStringLiteral("Software\\Lumivard\\Office\\6.0\\Common");
const QString kCloudUserInfoKey = QStringLiteral("SOFTWARE\\Lumivard\\ZELCloud\\userinfo");
const QString kDefaultSection = QStringLiteral("default");
// Registry strings are read into a buffer of 260 characters, terminator included.
constexpr int kRegistryBufferLength = 260;

// "InstallRoot" of one hive; empty when missing or too long for the buffer.
QString installRootOf(const QString &hive)
{
    const QVariant value = vrt::registry::value(hive + QLatin1Char('\\') + kInstallRootKey,
                                                QStringLiteral("InstallRoot"));
    const QString text = value.toString();
    // 259 characters still fit beside the terminator; 260 count as missing, which makes the caller
    // try the next hive.
    return text.size() < kRegistryBufferLength ? text : QString();
}

// The deployment's name of the default cloud service's section.
QString defaultCloudSection()
{
    QSettings file(corvane::deploymentFilePath(), QSettings::IniFormat);
    return file.value(QStringLiteral("cloud/default_section")).toString();
}

} // namespace

QString readProfileString(const QString &section, const QString &filePath, const QString &key)
{
    if (section.isEmpty() || key.isEmpty() || !QFileInfo::exists(filePath))
        return QString();
    QSettings file(filePath, QSettings::IniFormat);
    // Without a codec QSettings takes INI text as Latin-1 and would garble other characters.
    file.setIniCodec("UTF-8");
    const QVariant value = file.value(section + QLatin1Char('/') + key);
    // An unquoted value with commas reads as a list; the file meant the whole line.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString cloudDomainSection(const QString &uiLanguage)
{
    if (uiLanguage.isEmpty() || uiLanguage.compare(QLatin1String("zh_CN"), Qt::CaseInsensitive) == 0
        || uiLanguage.compare(QLatin1String("zh-CN"), Qt::CaseInsensitive) == 0)
        return defaultCloudSection();
    return kDefaultSection;
}

QString installRootFromRegistry()
{
    QString root = installRootOf(QStringLiteral("HKEY_CURRENT_USER"));
    if (root.isEmpty())
        root = installRootOf(QStringLiteral("HKEY_LOCAL_MACHINE"));
    if (root.isEmpty())
        return QString();
    return root + QStringLiteral("/dozeze6");
}

QString cloudDomainConfigPath()
{
    static const QString path = [] {
        // Only a root from the registry carries "/dozeze6"; the office folder is used as it is.
        QString root = installRootFromRegistry();
        if (root.isEmpty())
            root = vrt::dirs::office();
        return root + QStringLiteral("/cfgs/domain_fala.cfg");
    }();
    return path;
}

QString readRegistryString(const QString &root, const QString &subKey, const QString &valueName,
                           const QString &defaultValue)
{
    const QVariant value = vrt::registry::value(root + QLatin1Char('\\') + subKey, valueName);
    if (!value.isValid() || value.type() != QVariant::String)
        return defaultValue;
    const QString text = value.toString();
    // The limit applies to bytes in the locale's encoding, not to characters: 130 characters of
    // two bytes each make 260 and give the default.
    const QTextCodec *codec = QTextCodec::codecForLocale();
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLocal8Bit();
    if (bytes.size() >= kRegistryBufferLength)
        return defaultValue;
    return text;
}

QString readCloudUserInfoValue(const QString &valueName, const QString &defaultValue)
{
    return readRegistryString(QStringLiteral("HKEY_CURRENT_USER"), kCloudUserInfoKey, valueName, defaultValue);
}

QString cloudDomainUrl(const QString &uiLanguage, int key)
{
    if (key < 0 || key > kCloudDomainLastKey)
        return QString();
    const QString keyName = QString::number(key);
    const QString path = cloudDomainConfigPath();
    const QString chosen = readCloudUserInfoValue(QStringLiteral("domainSection"), QString());
    // A section named in the registry outranks the language, and a key it lacks is looked up in
    // "default". The section chosen by language gets no such second try.
    if (!chosen.isEmpty()) {
        const QString value = readProfileString(chosen, path, keyName);
        if (!value.isEmpty())
            return value;
        return readProfileString(kDefaultSection, path, keyName);
    }
    return readProfileString(cloudDomainSection(uiLanguage), path, keyName);
}

QString accountApiBase()
{
    // Not filled by a static initialiser: an empty result is looked up again at the next call, and
    // only a found address is kept.
    static QString base;
    if (base.isEmpty())
        base = cloudDomainUrl(QStringLiteral("zh_CN"), kCloudDomainAccountKey);
    return base;
}
