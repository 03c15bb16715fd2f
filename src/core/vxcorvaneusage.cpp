/*
 * Builds usage records and hands them to a library that is looked up and loaded on first need. The
 * event functions turn their arguments into a list of text fields, and sendUsageRecord puts the
 * identity values and the application name in front of it. sendUsageInfo then joins the list into
 * one string and passes it to the library's send entry. All access to the library object goes
 * through one mutex, which is released before a resolved function is called. Sampled events draw a
 * random number first, so a call that misses its draw does not touch the library.
 */
#include "core/vxcorvaneusage.h"

#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/passworddocumentroad.h"
#include "core/webaddresses.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vrtdirs.h"
#include "vzeluserinfo.h"

namespace {

using IdentityEntry = void (*)(char16_t *);
using SendEntry = int (*)(const char16_t *, const char16_t *, const char16_t *, const char16_t *,
                          const char16_t *, int);

constexpr int kIdentityUnits = 256;
constexpr int kMemberCap = 400;
constexpr int kSendMode = 2;
// Used only when no positive divisor is configured, see sampleHits.
constexpr int kDefaultDivisor = 1000;

// Stands in for an identity value whose entry cannot be resolved, so a record keeps its field
// positions.
const QString kDefault = QStringLiteral("Default");
const QString kRecordPath = QStringLiteral("/zel/client/app");

// The library, the load attempt and the resolved entries: shared by every thread.
struct UsageLibrary
{
    QMutex mutex;
    QLibrary library;
    // Set before the first try and never reset, so a failed load is not repeated in this process.
    bool attempted = false;
    QMap<QByteArray, QFunctionPointer> entries; // a missing entry is kept as null
};

// The function-local static is built on the first call, and the language makes that construction
// thread-safe.
UsageLibrary &usageLibrary()
{
    static UsageLibrary library;
    return library;
}

// Call with the mutex held.
bool loadLocked(UsageLibrary &lib)
{
    if (!lib.attempted) {
        lib.attempted = true;
        // The same checks as for the cloud-space plug-in: nobody else may have placed or
        // changed the code loaded into the suite.
        const QString file = trustedOfficeLibrary(vrt::dirs::office(), QStringLiteral("pelmstat"));
        // An empty path skips the load, and isLoaded() below then reports false on this and later
        // calls.
        if (!file.isEmpty()) {
            lib.library.setFileName(file);
            lib.library.load();
        }
    }
    return lib.library.isLoaded();
}

// Resolves a function by name, once per name. It takes the mutex itself, and QMutex is not
// recursive, so it must not be called with the mutex held.
QFunctionPointer entry(const char *name)
{
    UsageLibrary &lib = usageLibrary();
    QMutexLocker lock(&lib.mutex);
    if (!loadLocked(lib))
        return nullptr;
    const QByteArray key(name);
    auto found = lib.entries.constFind(key);
    if (found != lib.entries.constEnd())
        return found.value();
    const QFunctionPointer resolved = lib.library.resolve(name);
    // Null is stored too, so a name the library lacks is searched for only once.
    lib.entries.insert(key, resolved);
    return resolved;
}

QString identityValue(const char *name)
{
    const auto function = reinterpret_cast<IdentityEntry>(entry(name));
    if (!function)
        return kDefault;
    // The buffer starts as zeros and its last unit is cleared again after the call, so fromUtf16
    // finds an end within the 256 units.
    QVector<char16_t> buffer(kIdentityUnits, 0);
    function(buffer.data());
    buffer[kIdentityUnits - 1] = 0;
    return QString::fromUtf16(buffer.constData());
}

// The pointer belongs to text and holds only while that string lives unchanged. That is why
// sendUsageInfo keeps the joined fields in a named local until the send returns.
const char16_t *wide(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}


QStringList withGroup(int group, int sub, const QStringList &values = QStringList())
{
    return QStringList{QString::number(group), QString::number(sub)} + values;
}

// About one call in n, n at least 1.
bool sampleHits(int defaultDivisor)
{
    const int configured = dataCollectionDivisor();
    const int n = configured > 0 ? configured : (defaultDivisor > 0 ? defaultDivisor : 1);
    // One value of n counts as a hit: with n = 1000 only a draw of 999 does. With n = 1 the only
    // draw is 0, which equals n - 1, so every call is sent.
    return QRandomGenerator::global()->bounded(n) == n - 1;
}

} // namespace

int maxPermissionMembers()
{
    return kMemberCap;
}

bool ensureUsageLibraryLoaded()
{
    UsageLibrary &lib = usageLibrary();
    QMutexLocker lock(&lib.mutex);
    return loadLocked(lib);
}

QString usageLibraryGuid() { return identityValue("_pelmstat_GUID"); }
QString usageLibraryUuid() { return identityValue("_pelmstat_UUID"); }
QString usageLibraryVersion() { return identityValue("_pelmstat_Version"); }
QString usageLibraryDistSrc() { return identityValue("_pelmstat_DistSrc"); }

// An empty field still gets its separators, so later fields keep their place: "11", "5", "" and
// "x" become "11#@+#5#@+##@+#x".
QString joinUsageFields(const QStringList &fields)
{
    return fields.join(QStringLiteral("#@+#"));
}

bool sendUsageInfo(const QString &endpoint, const QString &path, const QString &category,
                   const QString &key, const QStringList &fields, int mode)
{
    const auto send = reinterpret_cast<SendEntry>(entry("_pelmstat_SendInfoX"));
    if (!send)
        return false;
    const QString joined = joinUsageFields(fields);
    return send(wide(endpoint), wide(path), wide(category), wide(key), wide(joined), mode) != 0;
}

void sendUsageRecord(const QStringList &fields)
{
    // Without the library the record is dropped here, before the identity values are gathered. The
    // check releases the mutex on return, so the calls below can take it again.
    if (!ensureUsageLibraryLoaded())
        return;
    const QStringList record = QStringList{usageLibraryGuid(), applicationNameText(), usageLibraryVersion(),
                                           usageLibraryDistSrc()}
                               + fields;
    sendUsageInfo(corvane::usageStatisticsUrl(), kRecordPath, QStringLiteral("zel_safe"),
                  QStringLiteral("D1S1E2"), record, kSendMode);
}

void sendUsageClickRecord(int a, int b)
{
    if (!ensureUsageLibraryLoaded())
        return;
    QString userId;
    VApplication *app = VApplication::instance();
    if (VCloudAccountService *service = app ? app->cloudAccountService() : nullptr) {
        VZELUserInfo info;
        service->userInfo(&info);
        userId = info.userId();
    }
    // The order differs from sendUsageRecord, with the application after the library values, so
    // this record is built here in full. The user id falls back to the library UUID when there is
    // no service or the id is empty.
    const QStringList record{usageLibraryGuid(),
                             userId.isEmpty() ? usageLibraryUuid() : userId,
                             usageLibraryVersion(),
                             usageLibraryDistSrc(),
                             applicationNameText(),
                             QStringLiteral("click"),
                             QString::number(a),
                             QString::number(b)};
    sendUsageInfo(corvane::usageStatisticsUrl(), kRecordPath, QStringLiteral("drive_improve"),
                  QStringLiteral("D1S1E1"), record, kSendMode);
}

void sendUsageEvent(int group, int value)
{
    QStringList fields{QString::number(group)};
    if (value != -1)
        fields << QString::number(value);
    sendUsageRecord(fields);
}

void sendUsageEventArgs(int group, int sub, const QString &a, const QString &b)
{
    QStringList fields = withGroup(group, sub);
    // An empty a is still written when b has text, which keeps b in fourth place: (7, 21, "", "x")
    // gives "7", "21", "", "x".
    if (!a.isEmpty() || !b.isEmpty())
        fields << a;
    if (!b.isEmpty())
        fields << b;
    sendUsageRecord(fields);
}

void sendUsageEventOfGroup6(int sub, int value)
{
    QStringList fields = withGroup(6, sub);
    if (value != -1)
        fields << QString::number(value);
    sendUsageRecord(fields);
}

void sendUsageEventOfGroup11(int sub)
{
    sendUsageRecord(withGroup(11, sub, {QString()}));
}

void sendUsageEventOfGroup11Value(int value)
{
    sendUsageRecord(withGroup(11, 5, {QString(), QString(), QString::number(value)}));
}

void sendUsageEventValues(int group, int sub, const QStringList &values)
{
    sendUsageRecord(withGroup(group, sub, values));
}

void sendUsageEventList(int group, int sub, const QString &value)
{
    QStringList fields = withGroup(group, sub);
    if (!value.isEmpty())
        fields << value;
    sendUsageRecord(fields);
}

// Note that a true second becomes "0": (true, false, 3) gives "5", "13", "1", "3".
void sendTeamAuthorizationUsage(bool first, bool second, int value)
{
    sendUsageRecord({QStringLiteral("5"), first ? QStringLiteral("13") : QStringLiteral("14"),
                     second ? QStringLiteral("0") : QStringLiteral("1"), QString::number(value)});
}

void sendSampledUsageEvent(int group, int sub, const QStringList &values, int defaultDivisor)
{
    if (sampleHits(defaultDivisor))
        sendUsageRecord(withGroup(group, sub, values));
}

void sendPasswordDocumentRecord(const QString &digest, int n)
{
    sendSampledUsageEvent(12, 4, {digest, QString::number(n)}, kDefaultDivisor);
}

void sendUsageEventOnceForUser(int value)
{
    static QMutex mutex;
    static QSet<QString> recordedUsers;
    const QString userId = currentUserId();
    {
        // Test and insert share one lock, so two threads cannot both pass for the same user. The
        // lock ends before sending, which keeps the library load and the send outside it.
        QMutexLocker lock(&mutex);
        if (recordedUsers.contains(userId))
            return;
        // The user is marked before the sampling draw, so a draw that misses is not repeated for
        // that id.
        recordedUsers.insert(userId);
    }
    sendSampledUsageEvent(12, 2, {QString(), QString(), QString::number(value)}, kDefaultDivisor);
}
