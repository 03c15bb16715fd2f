#pragma once
// The cloud client's roaming (automatic cloud backup) mode of an account: "auto" or "manual",
// kept per user in the client's settings; "manual" until changed.

#include <QString>

namespace vroaming {

QString mode(const QString &userId);
// Only "auto" and "manual" are taken; false for anything else or an empty user id.
bool setMode(const QString &userId, const QString &mode);

} // namespace vroaming
