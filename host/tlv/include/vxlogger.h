#pragma once
// The host's logger: one record per line in the records file "log" under the host root.

#include <QString>

class VxLogger
{
public:
    enum Level { Info, Warning, Error };

    static void writeError(const QString &category, const QString &message);
    static void writeWarning(const QString &category, const QString &message);
    static void writeInfo(const QString &category, const QString &message);
    static void write(Level level, const QString &category, const QString &message);

    // Name of the records file that holds the log.
    static QString recordsName();
};
