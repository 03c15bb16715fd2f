/*
 * Keeps one settings value per kind of prompt, holding a JSON object with one member per user,
 * usually of the form "<first>-<seconds since the epoch>". The public functions find the user key,
 * take the records mutex and then read, decide and write through the small helpers. The
 * document-protection bubble also obeys a policy setting, cached under a mutex of its own. Times
 * come from bubbleNow(), whose lock is sometimes taken while the records mutex is held, so an
 * installed clock must not call back into the record functions.
 */
#include "bubbledisplayrecords.h"

#include <QDate>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringList>
#include <QTime>

#include "bubbleclock.h"
#include "core/documentfunctions.h"
#include "core/vxcorvanesettings.h"

namespace {

const char kDocProtectionRecord[] = "doc_protection_bubble_conf";
const char kAccountEncryptionRecord[] = "account_encryption_bubble_conf_v4";
const char kCvtPasswordDocRecord[] = "account_encryption_cvt_v2";
const char kDocProtectionPolicy[] = "ShowDocProtectionBubblePolicy";
const char kSignedOutKey[] = "notlogin";
// Takes the place of the number in a new entry, as in "?-1700000000"; it does not parse, so it
// reads back as 0.
const char kFreshMark[] = "?";
// Stored alone, without a dash or time, so it does not read as a well-formed entry.
const char kNeverAgainMark[] = "*";

// Held across each read-modify-write so that concurrent updates of one record keep every
// user's latest entry.
QMutex &recordsMutex()
{
    static QMutex mutex;
    return mutex;
}

struct Entry
{
    bool present = false; // the user has a member at all
    bool wellFormed = false; // at least two fields
    // In the document-protection record a count of showings, which stops at 2; in the conversion
    // record 1 for accepted and 0 for declined.
    qint64 first = 0;
    // Seconds since the epoch. For document protection, the time after which the bubble may show
    // again.
    quint32 time = 0;
};

// A missing value, or text that is not a JSON object, gives an empty record, in which no user has
// an entry.
QJsonObject readRecord(const QString &key)
{
    VxCorvaneSettings settings;
    const QJsonDocument document = QJsonDocument::fromJson(settings.value(key).toString().toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

// "2-1700000000" gives first 2 and time 1700000000, while "*" has a single field and gives an
// entry that is present but not well formed.
Entry readEntry(const QString &key, const QString &userKey)
{
    Entry entry;
    const QJsonObject record = readRecord(key);
    if (!record.contains(userKey))
        return entry;
    entry.present = true;
    const QStringList parts = record.value(userKey).toString().split(QLatin1Char('-'));
    if (parts.size() < 2)
        return entry;
    entry.wellFormed = true;
    entry.first = parts.at(0).toLongLong(); // 0 when it does not parse
    entry.time = parts.at(1).toUInt();
    return entry;
}

// Reads the whole object again and replaces one member, so other users' entries survive. The
// caller must hold recordsMutex, or a write between the two steps would be lost.
void writeEntryText(const QString &key, const QString &userKey, const QString &text)
{
    QJsonObject record = readRecord(key);
    record.insert(userKey, text);
    VxCorvaneSettings settings;
    settings.setValue(key, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void writeEntry(const QString &key, const QString &userKey, const QString &first, quint32 time)
{
    writeEntryText(key, userKey, QStringLiteral("%1-%2").arg(first).arg(time));
}

void writeEntry(const QString &key, const QString &userKey, qint64 first, const QDateTime &time)
{
    writeEntry(key, userKey, QString::number(first), static_cast<quint32>(time.toSecsSinceEpoch()));
}

// Everyone who is signed out shares one entry.
QString userKeyOrSignedOut(const QString &userKey)
{
    return userKey.isEmpty() ? QString::fromLatin1(kSignedOutKey) : userKey;
}

// An existing member is left alone whatever it holds, so an earlier answer is not overwritten.
void ensureFreshEntry(const QString &key, const QString &userKey)
{
    QMutexLocker lock(&recordsMutex());
    if (!readRecord(key).contains(userKey))
        writeEntry(key, userKey, kFreshMark, randomTimeInCurrentMonth());
}

// The caller holds recordsMutex.
void recordDocProtectionShownLocked(const QString &userId, bool neverAgain)
{
    // Starting from "0-<time>", two showings store 1 and then 2, each with tomorrow as the next
    // time. The third keeps the 2 and sets the time ten years ahead, as neverAgain does at once
    // for a well-formed entry.
    const QDateTime now = bubbleNow();
    const Entry entry = readEntry(kDocProtectionRecord, userId);
    if (!entry.wellFormed)
        writeEntry(kDocProtectionRecord, userId, 0, nextDayFrom(now));
    else if (!neverAgain && entry.first < 2)
        writeEntry(kDocProtectionRecord, userId, entry.first + 1, nextDayFrom(now));
    else
        writeEntry(kDocProtectionRecord, userId, entry.first, now.addYears(10));
}

QMutex &policyMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, int> &policyCache()
{
    static QHash<QString, int> cache;
    return cache;
}

} // namespace

quint32 randomTimeInCurrentMonth()
{
    const QDate today = bubbleNow().date();
    QRandomGenerator *random = QRandomGenerator::global();
    // bounded(n) gives 0 to n-1, so in a month of 30 days this yields 1 to 30. The result may lie
    // before or after the present moment.
    const int day = static_cast<int>(random->bounded(today.daysInMonth())) + 1;
    const int hour = static_cast<int>(random->bounded(24));
    const int minute = static_cast<int>(random->bounded(60));
    const int second = static_cast<int>(random->bounded(60));
    const QDateTime time(QDate(today.year(), today.month(), day), QTime(hour, minute, second), Qt::LocalTime);
    return static_cast<quint32>(time.toSecsSinceEpoch());
}

// Adds a calendar day, not 24 hours: local 10:00 stays 10:00 across a clock change.
QDateTime nextDayFrom(const QDateTime &t)
{
    return t.addDays(1);
}

void ensureDocProtectionBubbleRecord()
{
    const QString userId = currentUserId();
    if (userId.isEmpty())
        return;
    QMutexLocker lock(&recordsMutex());
    // A new entry starts at the present time, so the bubble becomes due as soon as that second has
    // passed.
    if (!readRecord(kDocProtectionRecord).contains(userId))
        writeEntry(kDocProtectionRecord, userId, 0, bubbleNow());
}

int bubblePolicy(const QString &key)
{
    // The lock covers lookup, read and insert, so threads asking at the same time read the setting
    // once.
    QMutexLocker lock(&policyMutex());
    const auto found = policyCache().constFind(key);
    if (found != policyCache().constEnd())
        return found.value();
    const QString text = VxCorvaneSettings().value(key).toString();
    const int policy = text == QLatin1String("1") ? 1 : text == QLatin1String("0") ? 0 : 2;
    policyCache().insert(key, policy);
    return policy;
}

void clearBubblePolicyCache()
{
    QMutexLocker lock(&policyMutex());
    policyCache().clear();
}

bool shouldShowDocProtectionBubble()
{
    const int policy = bubblePolicy(kDocProtectionPolicy);
    // A policy of 0 or 1 decides alone, without a signed-in user and without touching the record.
    if (policy != 2)
        return policy == 1;
    const QString userId = currentUserId();
    if (userId.isEmpty())
        return false;
    QMutexLocker lock(&recordsMutex());
    const Entry entry = readEntry(kDocProtectionRecord, userId);
    // With no usable entry, the question itself counts as a showing. It stores tomorrow's time, so
    // a second call on the same day returns false.
    if (!entry.wellFormed) {
        recordDocProtectionShownLocked(userId, false);
        return true;
    }
    // The comparison is strict: an entry with time 1700000000 allows the bubble from 1700000001
    // on.
    return static_cast<qint64>(entry.time) < bubbleNow().toSecsSinceEpoch();
}

void recordDocProtectionBubbleShown(bool neverAgain)
{
    const QString userId = currentUserId();
    if (userId.isEmpty())
        return;
    QMutexLocker lock(&recordsMutex());
    recordDocProtectionShownLocked(userId, neverAgain);
}

void postponeDocProtectionBubble()
{
    const QString userId = currentUserId();
    if (userId.isEmpty())
        return;
    QMutexLocker lock(&recordsMutex());
    const Entry entry = readEntry(kDocProtectionRecord, userId);
    if (!entry.wellFormed)
        return;
    const QDateTime tomorrow = nextDayFrom(bubbleNow());
    // The time only ever moves later, so an entry already set ten years ahead keeps its date. The
    // count stays as it was.
    if (tomorrow.toSecsSinceEpoch() > static_cast<qint64>(entry.time))
        writeEntry(kDocProtectionRecord, userId, entry.first, tomorrow);
}

void ensureAccountEncryptionBubbleRecord()
{
    ensureFreshEntry(kAccountEncryptionRecord, userKeyOrSignedOut(currentUserId()));
}

void ensureCvtPasswordDocRecord()
{
    ensureFreshEntry(kCvtPasswordDocRecord, userKeyOrSignedOut(currentUserId()));
}

// Either answer replaces the whole entry: "*" for never, or "0-<now>" otherwise.
void recordAccountEncryptionBubbleAnswer(bool neverRemind)
{
    const QString userKey = userKeyOrSignedOut(currentUserId());
    QMutexLocker lock(&recordsMutex());
    if (neverRemind)
        writeEntryText(kAccountEncryptionRecord, userKey, kNeverAgainMark);
    else
        writeEntry(kAccountEncryptionRecord, userKey, 0, bubbleNow());
}

// The two flags are stored independently: accepted without neverRemind gives "1-<now>", and
// declined with it gives "0-<now plus ten years>".
void recordCvtPwdDocPrompt(const QString &userKey, bool accepted, bool neverRemind)
{
    const QDateTime now = bubbleNow();
    QMutexLocker lock(&recordsMutex());
    writeEntry(kCvtPasswordDocRecord, userKeyOrSignedOut(userKey), accepted ? 1 : 0,
               neverRemind ? now.addYears(10) : now);
}

bool alwaysFalse()
{
    return false;
}
