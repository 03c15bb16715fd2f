#include "vrtrecords.h"

#include "vrtdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex s_mutex;
}

namespace vrt {
namespace records {

QString filePath(const QString &name)
{
    return dirs::root() + QStringLiteral("/records/") + name + QStringLiteral(".jsonl");
}

bool append(const QString &name, const QJsonObject &record)
{
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    QMutexLocker lock(&s_mutex);
    const QString path = filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // One write per line on a file opened for appending keeps lines of several processes whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(line) == line.size();
}

QList<QJsonObject> read(const QString &name)
{
    QList<QJsonObject> result;
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            result.append(doc.object());
    }
    return result;
}

} // namespace records
} // namespace vrt
