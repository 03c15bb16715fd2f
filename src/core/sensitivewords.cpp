/*
 * Checks a text against a word set that is read once from the embedded resource and then shared
 * under a mutex.
 */
#include "core/sensitivewords.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_mutex;
QSet<QString> s_words;

} // namespace

QSet<QString> loadSensitiveWords()
{
    QMutexLocker lock(&s_mutex);
    // An empty set means "not loaded yet", so a failed open is tried again on the next call.
    if (s_words.isEmpty()) {
        QFile file(QStringLiteral(":/corvane/conf/sensitiveWords.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList words = QString::fromUtf8(file.readAll()).split(QLatin1Char('|'));
            for (const QString &word : words)
                s_words.insert(word);
        }
    }
    // Returns a copy, so callers search without holding the lock.
    return s_words;
}

bool containsSensitiveWord(const QString &text, const bool *cancelled)
{
    const QSet<QString> words = loadSensitiveWords();
    if (text.isEmpty())
        return false;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        // Tries pieces of 2 to 4 UTF-16 units at each position: "abc" gives "ab", "abc" and "bc".
        // Words of other lengths never match.
        for (int n = 2; n <= 4; ++n) {
            // Cancelling returns false just as a clean text does, so the caller has to look at its
            // flag.
            if (cancelled && *cancelled)
                return false;
            if (i + n <= length && words.contains(text.mid(i, n)))
                return true;
        }
    }
    return false;
}
