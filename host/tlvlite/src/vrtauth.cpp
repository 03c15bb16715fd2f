#include "vrtauth.h"

#include "vrtdirs.h"

#include <QSettings>

namespace vrt {
namespace auth {

QString installationFile()
{
    return dirs::root() + QStringLiteral("/install.ini");
}

QString getStringInfo(const QString &key, const QString &defaultValue)
{
    QSettings settings(installationFile(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    // An unquoted INI value with commas reads as a list: give it back as written.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool getBoolInfo(const QString &key, bool defaultValue)
{
    const QString text = getStringInfo(key).trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    if (isNumber)
        return number != 0;
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace auth
} // namespace vrt
