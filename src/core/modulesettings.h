#pragma once
// Readers and writers of the module's switches and per-application or per-account choices.

#include <atomic>

#include <QString>
#include <QVariant>

// A text switch of the group corvane, read once into `cache` (-1 until read): on only when
// the stored text is exactly "true"; absent counts as "true". Later changes of the store
// are not seen until the process restarts.
bool readCachedTextSwitch(const QString &key, std::atomic<int> &cache);

// "isAllowOpenV3dlg": the third-generation permission dialog may open. Cached.
bool isAllowOpenV3dlg();

// "isShowEvidenceTip" as one integer; -1 when absent, 0 for a text that is not a number.
int readIsShowEvidenceTip();
void writeIsShowEvidenceTip(int value);

// A key of corvane/<application> (empty user) or corvane/<application>/<user>.
QVariant readModuleSetting(const QString &key, const QVariant &defaultValue, const QString &user);
// Writes the key where readModuleSetting reads it; sync flushes the store at once.
void writeModuleSetting(const QString &key, const QVariant &value, const QString &user, bool sync);
