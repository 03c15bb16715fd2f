#include "vrtlanguage.h"

#include "vapptranslators.h"
#include "vrtdirs.h"
#include "vrtproduct.h"
#include "vrtregistry.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString kChinese = QStringLiteral("zh_CN");
const QString kEnglish = QStringLiteral("en_US");

QMutex s_mutex;
QString s_chosen;

} // namespace

namespace vrt {

QStringList uiLanguages()
{
    return {kEnglish, kChinese};
}

QString supportedUiLanguage(const QString &name)
{
    // "zh_CN.UTF-8", "zh-CN", "zh_CN@euro": the language part only.
    QString language = name.trimmed().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString code = language.section(QLatin1Char('_'), 0, 0).toLower();
    // The interface comes in Simplified Chinese only; every Chinese locale gets it.
    if (code == QLatin1String("zh"))
        return kChinese;
    if (code == QLatin1String("en"))
        return kEnglish;
    return QString();
}

QString uiLanguageSettingsKey()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2\\6.0\\Common").arg(organization(), productName());
}

QString uiLanguage()
{
    {
        QMutexLocker lock(&s_mutex);
        if (!s_chosen.isEmpty())
            return s_chosen;
    }
    const QString setting = supportedUiLanguage(
        registry::value(uiLanguageSettingsKey(), QStringLiteral("UILanguage")).toString());
    if (!setting.isEmpty())
        return setting;
    const QString system = supportedUiLanguage(QLocale::system().name());
    return system.isEmpty() ? kEnglish : system;
}

void setUiLanguage(const QString &language)
{
    QMutexLocker lock(&s_mutex);
    s_chosen = supportedUiLanguage(language);
}

bool installInterfaceTranslations()
{
    const QString language = uiLanguage();
    VAppTranslators *translators = VAppTranslators::instance();
    if (!translators)
        return false;
    // The host's own files are kept by language, apart from the modules' mui folders.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const QString &other : uiLanguages())
        translators->uninstallTranslation(dirs::office() + QStringLiteral("/mui/") + other);
    translators->uninstallTranslation(qtFolder);
    if (language == kEnglish)
        return true;
    const QString hostFolder = dirs::office() + QStringLiteral("/mui/") + language;
    const bool host = translators->installTranslation(hostFolder, {QStringLiteral("tlv.qm")});
    const bool qt = translators->installTranslation(qtFolder, {QStringLiteral("qtbase_%1.qm").arg(language)});
    return host && qt;
}

} // namespace vrt
