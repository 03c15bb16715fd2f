#pragma once
// Reads zelhost automation scripts: one command per line, '#' starts a comment line.

#include <QString>
#include <QStringList>
#include <QVector>

// One parsed script line: the command word and its arguments, already checked.
struct ScriptLine
{
    int number = 0;
    QString command;
    QStringList args;
};

struct Script
{
    QString fileName;
    QVector<ScriptLine> lines;
};

// Parses and validates a whole script before anything runs, so a typo runs nothing.
class ScriptParser
{
public:
    // On failure *error is "FILE:LINE: message".
    static bool parse(const QString &text, const QString &fileName, Script *script, QString *error);
    static bool parseFile(const QString &path, Script *script, QString *error);

    // One line without the file and line prefix in *message; false for a bad line.
    // A blank or comment line gives true with an empty command.
    static bool parseLine(const QString &text, ScriptLine *line, QString *message);

    // "12", "0x1F", "-5": the numbers the script accepts.
    static bool toNumber(const QString &text, qint64 *value);

    // Splits the JSON tail of a "call CorvaneDealDocumentSave" line into the text and the
    // optional server answer; the answer is empty when there is none.
    static void splitSaveArguments(const QString &tail, QString *text, QString *answer);
};
