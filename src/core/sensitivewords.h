#pragma once
// The sensitive-word list (":/corvane/conf/sensitiveWords.txt") and the search for its words.

#include <QSet>
#include <QString>

// The words, read from the resource the first time the set is asked for while empty.
// Safe to call from any thread.
QSet<QString> loadSensitiveWords();
// Whether a word of 2 to 4 characters of the list occurs in text (exact, case-sensitive).
// A set *cancelled stops the search with false.
bool containsSensitiveWord(const QString &text, const bool *cancelled);
