#pragma once
// Display decisions and per-user display records of the automatic bubbles and of the offer to
// convert password-encrypted documents. Free functions, safe on the GUI and the detection
// threads; each record update is one atomic read-modify-write within the process.

#include <QDateTime>
#include <QString>

// A random local time of the current calendar month, as seconds since the epoch.
quint32 randomTimeInCurrentMonth();
// t plus one day.
QDateTime nextDayFrom(const QDateTime &t);

// Makes sure the signed-in user has an entry in the document-protection record.
void ensureDocProtectionBubbleRecord();
// 1 when the setting key holds "1", 0 for "0", 2 otherwise; read once per key and process.
int bubblePolicy(const QString &key);
// Forgets the cached policies so that the next bubblePolicy() reads the settings again.
void clearBubblePolicyCache();
// Whether the document-protection bubble may be shown automatically now.
bool shouldShowDocProtectionBubble();
// Counts one showing of the document-protection bubble and sets its next time.
void recordDocProtectionBubbleShown(bool neverAgain);
// Keeps the document-protection bubble from showing automatically before this time tomorrow.
void postponeDocProtectionBubble();

// Makes sure the current user key has an entry in the account-encryption record.
void ensureAccountEncryptionBubbleRecord();
// Makes sure the signed-in user has an entry in the password-conversion prompt record.
void ensureCvtPasswordDocRecord();
// Stores the user's answer to the account-encryption bubble.
void recordAccountEncryptionBubbleAnswer(bool neverRemind);
// Stores the answer to the password-conversion offer under userKey ("notlogin" when empty).
void recordCvtPwdDocPrompt(const QString &userKey, bool accepted, bool neverRemind);
// The display decision of the account-encryption bubble and of the conversion offer: neither
// is shown automatically.
bool alwaysFalse();
