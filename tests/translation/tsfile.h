#pragma once
// The messages of a Qt translation source file (.ts), as the translation tests read them.

#include <QList>
#include <QString>
#include <QStringList>

namespace TsFile {

struct Message
{
    QString context;
    QString source;
    QString comment;           // disambiguation
    QStringList translations;  // one, or the numerus forms
    QString type;              // "", "unfinished", "vanished" or "obsolete"

    // What lupdate tells messages apart by.
    QString key() const { return context + QChar(0x4) + source + QChar(0x4) + comment; }
    // "context: \"source\"" for a failure message.
    QString describe() const;
    bool finished() const;
};

struct File
{
    QString language;
    QList<Message> messages;
};

// False with *error when the file cannot be read or is not a translation source.
bool read(const QString &path, File *file, QString *error);

} // namespace TsFile
