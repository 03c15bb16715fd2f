#pragma once
// Usage records of the module, handed to the maker's usage-statistics library ("pelmstat"
// in the office folder, loaded on first use). Fire and forget: nothing reports failure.
// Safe to call from the GUI thread and pool threads at once.

#include <QString>
#include <QStringList>

// The most members a permission list may hold.
int maxPermissionMembers();

// Front ends: the caller fields after the library's identity values and the application.
// [group, value]; value left out when it is -1.
void sendUsageEvent(int group, int value);
// [group, sub, a, b]; a and b left out when both are empty, b alone when it is empty.
void sendUsageEventArgs(int group, int sub, const QString &a, const QString &b);
// ["6", sub, value]; value left out when it is -1.
void sendUsageEventOfGroup6(int sub, int value);
// ["11", sub, ""].
void sendUsageEventOfGroup11(int sub);
// ["11", "5", "", "", value].
void sendUsageEventOfGroup11Value(int value);
// [group, sub, values...].
void sendUsageEventValues(int group, int sub, const QStringList &values);
// [group, sub, value]; value left out when empty.
void sendUsageEventList(int group, int sub, const QString &value);
// ["5", "13" or "14", "0" or "1", value].
void sendTeamAuthorizationUsage(bool first, bool second, int value);
// [group, sub, values...] about one call in N: N is "infoColPercentage" when set, else
// defaultDivisor.
void sendSampledUsageEvent(int group, int sub, const QStringList &values, int defaultDivisor);
// Sampled (12, 4) with the digest and n, default divisor 1000.
void sendPasswordDocumentRecord(const QString &digest, int n);
// Sampled (12, 2) with "", "", value: at most once per signed-in user id per process.
void sendUsageEventOnceForUser(int value);
// The click record: GUID, user id (or the library UUID), version, source, application,
// "click", a, b.
void sendUsageClickRecord(int a, int b);
// The module record with these caller fields.
void sendUsageRecord(const QStringList &fields);

// The library: one load attempt per process; identity values are "Default" without it.
bool ensureUsageLibraryLoaded();
QString usageLibraryGuid();
QString usageLibraryUuid();
QString usageLibraryVersion();
QString usageLibraryDistSrc();
// The fields joined with "#@+#".
QString joinUsageFields(const QStringList &fields);
// False when the library or its send entry is missing, or the library refused the record.
bool sendUsageInfo(const QString &endpoint, const QString &path, const QString &category,
                   const QString &key, const QStringList &fields, int mode);
