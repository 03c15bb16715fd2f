// A suite process for the file-usage tests: runs one recorder under the application name
// "zel" and answers commands read from stdin, one per line.

#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/vfileusingsetter.h"
#include "core/vxcorvaneconstants.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    auto *setter = new VFileUsingSetter(corvane::kFileUsingRegPath);
    // std::endl flushes, and the other replies end the same way, so a process reading through a
    // pipe gets the line at once instead of waiting for a full buffer.
    std::cout << "ready " << setter->entryName().toStdString() << std::endl;
    std::string line;
    // Closing stdin ends the loop just as "quit" does, so the setter is still deleted and "bye"
    // still written.
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command.startsWith(QLatin1String("count "))) {
            // mid(6) skips the six characters of "count "; toInt() yields 0 for text that is no
            // number, so "count x" sets 0.
            setter->setFileCount(command.mid(6).toInt());
            std::cout << "ok" << std::endl;
        } else if (command == QLatin1String("inuse")) {
            std::cout << "inuse " << (setter->hasFilesInUse() ? 1 : 0) << std::endl;
        } else if (command == QLatin1String("counts")) {
            QJsonObject counts;
            const QMap<QString, int> map = setter->readCounts();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                counts.insert(it.key(), it.value());
            std::cout << "counts " << QJsonDocument(counts).toJson(QJsonDocument::Compact).toStdString() << std::endl;
        } else if (command == QLatin1String("quit")) {
            break;
        }
    }
    // Deleted before "bye", so a reader that sees "bye" knows the destructor has run.
    delete setter;
    std::cout << "bye" << std::endl;
    return 0;
}
