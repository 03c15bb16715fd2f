/*
 * Streams a .ts document through one QXmlStreamReader, front to back, and collects its messages in
 * document order. read() checks the root element and walks the contexts, handing the current
 * context name to readMessage(), which appends one Message for each message element. Both work on
 * the same reader, so each nested step has to end on the end tag of its element for the caller's
 * loop to go on. The caller's File is assigned only once the whole document has parsed without
 * error.
 */
#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TsFile {

QString Message::describe() const
{
    QString text = source;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1: \"%2\"%3").arg(context, text, comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
}

bool Message::finished() const
{
    // Any type attribute counts against the message, so vanished and obsolete entries are not
    // finished either, even with a full text.
    if (!type.isEmpty() || translations.isEmpty())
        return false;
    for (const QString &translation : translations) {
        if (translation.isEmpty())
            return false;
    }
    return true;
}

namespace {

void readMessage(QXmlStreamReader &xml, const QString &context, File *file)
{
    Message message;
    message.context = context;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            bool numerus = false;
            QString text;
            // Walked token by token, since readElementText() raises an error when it meets a child
            // element such as numerusform.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                // Broken or truncated XML ends up here: the half-read message is dropped and
                // read() finds the error in the reader.
                if (xml.atEnd())
                    return;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    numerus = true;
                    message.translations.append(xml.readElementText());
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            // Between numerus forms the text is only layout, so it is dropped; an empty plain
            // translation still adds one empty entry, which finished() rejects.
            if (!numerus)
                message.translations.append(text);
        } else {
            xml.skipCurrentElement();
        }
    }
    file->messages.append(message);
}

} // namespace

bool read(const QString &path, File *file, QString *error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, in.errorString());
        return false;
    }
    QXmlStreamReader xml(&in);
    File result;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        *error = QStringLiteral("%1: not a translation source file").arg(path);
        return false;
    }
    result.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                readMessage(xml, context, &result);
            else
                xml.skipCurrentElement();
        }
    }
    // readNextStartElement() returns false at an end tag and on an error alike, so the loops above
    // end quietly in both cases.
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    *file = result;
    return true;
}

} // namespace TsFile
