#include "service/memberhistoryfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/vxcorvaneconstants.h"
#include "vrtdirs.h"

namespace memberhistory {

namespace {

const QString kSeparator = QStringLiteral("#####");

QString fieldText(const QString &field)
{
    return field.isEmpty() ? QStringLiteral(" ") : field;
}

} // namespace

bool isValidKey(const QString &key)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,128}$"));
    return plain.match(key).hasMatch();
}

QString historyFolder()
{
    return vrt::dirs::officeData(false) + QDir::separator() + corvane::kSettingsGroup;
}

QString historyFilePath(const QString &key)
{
    if (!isValidKey(key))
        return QString();
    return historyFolder() + QDir::separator() + key + QLatin1Char('.') + corvane::kHistoryFileSuffix;
}

QString encodeLine(const HistoryEntry &entry)
{
    const QString text = fieldText(entry.contact) + kSeparator + fieldText(entry.nickname)
                         + kSeparator + fieldText(entry.userid);
    return QString::fromLatin1(text.toUtf8().toBase64());
}

bool decodeLine(const QByteArray &line, HistoryEntry *entry)
{
    // The decoder skips characters outside the Base64 alphabet.
    QString text = QString::fromUtf8(QByteArray::fromBase64(line));
    text.remove(QLatin1Char('\n'));
    // Contact before the first separator, user id after the last: a nickname that begins or
    // ends with '#' runs into a separator, and splitting at every one would move those
    // characters into the neighbouring field.
    const int first = text.indexOf(kSeparator);
    const int last = text.lastIndexOf(kSeparator);
    if (first < 0 || last < first + kSeparator.size())
        return false;
    const int nicknameStart = first + kSeparator.size();
    HistoryEntry read{text.left(first).trimmed(), text.mid(nicknameStart, last - nicknameStart).trimmed(),
                      text.mid(last + kSeparator.size()).trimmed().toLower()};
    if (read.contact.isEmpty())
        return false;
    *entry = read;
    return true;
}

bool readEntries(const QString &key, HistoryEntryList *entries)
{
    const QString path = historyFilePath(key);
    if (path.isEmpty())
        return false;
    QDir().mkpath(historyFolder());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    entries->clear();
    while (!file.atEnd()) {
        HistoryEntry entry;
        if (decodeLine(file.readLine(), &entry))
            entries->append(entry);
    }
    return true;
}

bool writeEntries(const QString &key, const HistoryEntryList &entries)
{
    const QString path = historyFilePath(key);
    if (path.isEmpty() || !QDir().mkpath(historyFolder()))
        return false;
    // Written beside the file and renamed over it: a crash leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    int lines = 0;
    for (const HistoryEntry &entry : entries) {
        if (lines++ == kMaxLines)
            break;
        file.write(encodeLine(entry).toLatin1() + '\n');
    }
    return file.commit();
}

} // namespace memberhistory
