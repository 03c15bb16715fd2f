#include "vxlogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QtDebug>

#include "vrtrecords.h"

namespace {

const char *levelName(VxLogger::Level level)
{
    switch (level) {
    case VxLogger::Info:
        return "info";
    case VxLogger::Warning:
        return "warning";
    case VxLogger::Error:
        return "error";
    }
    return "info";
}

} // namespace

void VxLogger::write(Level level, const QString &category, const QString &message)
{
    QJsonObject record;
    record.insert(QStringLiteral("time"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    record.insert(QStringLiteral("level"), QLatin1String(levelName(level)));
    record.insert(QStringLiteral("app"), QCoreApplication::applicationName());
    record.insert(QStringLiteral("category"), category);
    record.insert(QStringLiteral("message"), message);
    if (!vrt::records::append(recordsName(), record))
        qWarning("VxLogger: cannot write the log: [%s] %s", qPrintable(category), qPrintable(message));
}

void VxLogger::writeError(const QString &category, const QString &message)
{
    write(Error, category, message);
}

void VxLogger::writeWarning(const QString &category, const QString &message)
{
    write(Warning, category, message);
}

void VxLogger::writeInfo(const QString &category, const QString &message)
{
    write(Info, category, message);
}

QString VxLogger::recordsName()
{
    return QStringLiteral("log");
}
