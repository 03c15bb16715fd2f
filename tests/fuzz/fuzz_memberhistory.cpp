// The recent-members history file of one key, as read from disk, and its round trip
// through writeEntries.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QDir>

#include "fuzzsupport.h"
#include "service/memberhistoryfile.h"

namespace {
const QString kKey = QStringLiteral("fuzzkey");
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString path = memberhistory::historyFilePath(kKey);
    QDir().mkpath(memberhistory::historyFolder());
    fuzz::writeFile(path, bytes);

    HistoryEntryList entries;
    fuzz::check(memberhistory::readEntries(kKey, &entries), "an existing history file was refused");
    fuzz::check(entries.size() <= bytes.count('\n') + 1, "more entries than lines");
    for (const HistoryEntry &e : entries)
        fuzz::check(!e.contact.isEmpty(), "an entry without a contact");

    // What was read is written back and reads the same, at most kMaxLines of it. The format
    // cannot tell a contact ending in '#' or a user id starting with one from the separator;
    // e-mail addresses, phone numbers and decimal ids never do.
    fuzz::check(memberhistory::writeEntries(kKey, entries), "the entries could not be written");
    HistoryEntryList again;
    fuzz::check(memberhistory::readEntries(kKey, &again), "the written file was refused");
    const HistoryEntryList kept = entries.mid(0, memberhistory::kMaxLines);
    const bool unambiguous = std::none_of(kept.cbegin(), kept.cend(), [](const HistoryEntry &e) {
        return e.contact.endsWith(QLatin1Char('#')) || e.userid.startsWith(QLatin1Char('#'));
    });
    if (unambiguous)
        fuzz::check(again == kept, "the history changed in a round trip");
    return 0;
}
