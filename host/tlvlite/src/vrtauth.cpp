#include "vrtauth.h"

#include "vrtdirs.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

QMutex s_mutex;
QString s_file;

} // namespace

namespace vrt {
namespace auth {

QString installationFile()
{
    {
        QMutexLocker lock(&s_mutex);
        if (!s_file.isEmpty())
            return s_file;
    }
    return dirs::root() + QStringLiteral("/install.ini");
}

void setInstallationFile(const QString &path)
{
    QMutexLocker lock(&s_mutex);
    s_file = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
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
