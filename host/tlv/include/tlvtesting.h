#pragma once
// Test controls of the stand-in host: reference balance, forced results, switched-off interfaces.

#include <QJsonObject>
#include <QList>
#include <QString>

#include "vcom.h"

namespace tlv::testing {

// References handed out through IUnknown and not yet released.
long outstandingReferences();
// Host COM objects alive.
long liveComObjects();
// Release calls on an object that had no outstanding reference (a caller bug).
long overReleases();

// The next call of the named operation returns hr without doing anything. Names are the
// operation names ("save", "saveWithParams", "principalList", "guid", "sessionId", ...);
// "save" covers every document save, "write" fails a save after the temporary file was
// written (the old file stays), "open" fails the next openDocument.
void forceNextResult(const QString &operation, HRESULT hr);

// Switches an interface off: QueryInterface and the getters that hand it out answer
// E_NOINTERFACE or null.
void disableInterface(REFIID riid);
void enableInterface(REFIID riid);
template<class I>
void disableInterface() { disableInterface(iidOf<I>()); }

// Messages the security service reports as suppressed for a file name.
void setMessageSuppressed(const QString &fileName, bool suppressed);
bool isMessageSuppressed(const QString &fileName);

// Every save the host ran, oldest first; each entry has "op", "path", "format", "flag",
// "protected", "hr" and "time".
QList<QJsonObject> saveLog();

// Clears forced results, switched-off interfaces, suppressed messages and the save log.
void resetAll();

} // namespace tlv::testing
