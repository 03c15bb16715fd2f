#pragma once
// JSON-lines record files under the root, written by the host's recording services.

#include <QJsonObject>
#include <QList>
#include <QString>

namespace vrt {
namespace records {

// root()/records/<name>.jsonl
QString filePath(const QString &name);

// Appends one object as one line; safe from several threads and processes.
bool append(const QString &name, const QJsonObject &record);

// All objects of the file in order; lines that are not JSON objects are skipped.
QList<QJsonObject> read(const QString &name);

} // namespace records
} // namespace vrt
