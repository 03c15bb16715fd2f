/*
 * Implements the reference counting and interface lookup that the host's COM objects share, and
 * the test controls that steer them. An object lives while either of its two counts, the host's or
 * the callers', is above zero, and deletes itself when both reach zero. Interface lookup passes a
 * switch that tests can turn off per interface, and takeForcedResult() lets a test replace the
 * result of a named operation. Controls and logs sit in one process-wide record behind one mutex,
 * while the counters are atomics outside it. resetAll() clears the controls and logs but leaves
 * the counters running.
 */
#include "vcomobject.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QSet>

#include "tlvtesting.h"
#include "vhostcore_p.h"
#include "vxsecdocsettings.h"

namespace {

// Sums the callers' references over all objects; host references are not in it. A test compares
// the value before and after to find leaked references.
std::atomic<long> g_outstanding{0};
std::atomic<long> g_liveObjects{0};
std::atomic<long> g_overReleases{0};

struct Controls
{
    QMutex mutex;
    // A queue per operation name: results are used up in the order they were added, one per call.
    QHash<QString, QList<HRESULT>> forced;
    QSet<QString> disabled;          // interface ids as text
    QSet<QString> suppressed;
    QList<QJsonObject> saveLog;
    QList<QJsonObject> securityLog;
    QList<QJsonObject> operationLog;
    // Calls of forcible operations since startCallRecord(), and the k-th call set to fail.
    bool recording = false;
    QStringList calls;
    struct Failing
    {
        QString operation; // empty: any operation
        // Counts the call that fails as well: 1 means the next matching call.
        int left = 0;      // calls still to pass
        HRESULT hr = S_OK;
    };
    QList<Failing> failing;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation. The
// caller has to lock the mutex itself.
Controls &controls()
{
    static Controls c;
    return c;
}

} // namespace

VComObject::VComObject()
{
    ++g_liveObjects;
}

VComObject::~VComObject()
{
    --g_liveObjects;
}

void VComObject::hostRef()
{
    ++m_host;
}

// Drops one of the host's references. Treat the object as gone afterwards: with no caller
// references left it is deleted inside this call.
void VComObject::hostUnref()
{
    if (m_host.load() <= 0)
        return;
    --m_host;
    destroyIfUnused();
}

ULONG VComObject::comAddRef()
{
    ++g_outstanding;
    // The value covers both counts: with one host reference, the first AddRef returns 2.
    return static_cast<ULONG>(++m_external + m_host.load());
}

ULONG VComObject::comRelease()
{
    if (m_external.load() <= 0) {
        // A caller released a reference it never had; keep the object alive and tell.
        ++g_overReleases;
        qWarning("tlv: Release without a matching AddRef");
        return static_cast<ULONG>(m_host.load());
    }
    --g_outstanding;
    // Example: one caller reference and one host reference give 0 + 1 = 1, so the object stays
    // until hostUnref(). Without the host reference the result is 0 and the object goes. The value
    // is kept in a local because no member may be read after the delete.
    const long left = --m_external + m_host.load();
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT VComObject::comQuery(REFIID riid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // IUnknown cannot be switched off, so even an object whose other interfaces are disabled can
    // still be asked for its identity.
    if (riid != IUnknown::iid() && !tlv::isInterfaceEnabled(riid))
        return E_NOINTERFACE;
    void *p = comInterface(riid);
    if (!p)
        return E_NOINTERFACE;
    // Every interface begins with its IUnknown, so this counts on the object that owns it.
    static_cast<IUnknown *>(p)->AddRef();
    *out = p;
    return S_OK;
}

void VComObject::destroyIfUnused()
{
    if (m_external.load() == 0 && m_host.load() == 0)
        delete this;
}

bool tlv::isInterfaceEnabled(REFIID riid)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    // The empty test comes first to spare the text conversion of the id in the usual case.
    return c.disabled.isEmpty() || !c.disabled.contains(guidToString(riid));
}

HRESULT tlv::bstrOut(BSTR *out, const QString &value)
{
    if (!out)
        return E_POINTER;
    *out = tlv::allocBstr(value);
    return S_OK;
}

// Decides whether a named operation should return a preset result instead of running. The call is
// recorded first, so a call that is made to fail shows up in the record too. Countdown entries
// from failCall() go before the queue of forceNextResult(). Returns false, with *hr untouched,
// when nothing is set.
bool tlv::takeForcedResult(const char *operation, HRESULT *hr)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    const QString name = QLatin1String(operation);
    if (c.recording)
        c.calls.append(name);
    for (int i = 0; i < c.failing.size(); ++i) {
        Controls::Failing &f = c.failing[i];
        if (!f.operation.isEmpty() && f.operation != name)
            continue;
        // With k = 3, left goes 3, 2, 1 on the first two calls and reaches 0 on the third, which
        // fails. The entry is then removed, so it fires once. Entries behind it in the list do not
        // count this call, because the loop returns here.
        if (--f.left > 0)
            continue;
        *hr = f.hr;
        c.failing.removeAt(i);
        return true;
    }
    if (c.forced.isEmpty())
        return false;
    auto it = c.forced.find(name);
    if (it == c.forced.end() || it->isEmpty())
        return false;
    *hr = it->takeFirst();
    // Drops the emptied queue so that the quick isEmpty() test above works again. The result has
    // been taken out by now, and the iterator is not used after the erase.
    if (it->isEmpty())
        c.forced.erase(it);
    return true;
}

void tlv::appendSaveLog(const QJsonObject &entry)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.saveLog.append(entry);
}

void tlv::appendSecurityChangeLog(const QJsonObject &entry)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.securityLog.append(entry);
}

void tlv::appendOperationLog(const QJsonObject &entry)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.operationLog.append(entry);
}

namespace tlv::testing {

long outstandingReferences() { return g_outstanding.load(); }
long liveComObjects() { return g_liveObjects.load(); }
long overReleases() { return g_overReleases.load(); }

void forceNextResult(const QString &operation, HRESULT hr)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.forced[operation].append(hr);
}

void failCall(const QString &operation, int k, HRESULT hr)
{
    // A k below 1 is ignored: the countdown would otherwise fire on the very next call.
    if (k < 1)
        return;
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.failing.append({operation, k, hr});
}

// Also drops countdowns set earlier, so failCall() has to come after this call. Results queued
// with forceNextResult() stay.
void startCallRecord()
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.recording = true;
    c.calls.clear();
    c.failing.clear();
}

QStringList recordedCalls()
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    return c.calls;
}

void disableInterface(REFIID riid)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.disabled.insert(guidToString(riid));
}

void enableInterface(REFIID riid)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    c.disabled.remove(guidToString(riid));
}

void setMessageSuppressed(const QString &fileName, bool suppressed)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    if (suppressed)
        c.suppressed.insert(fileName);
    else
        c.suppressed.remove(fileName);
}

bool isMessageSuppressed(const QString &fileName)
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    return c.suppressed.contains(fileName);
}

QList<QJsonObject> saveLog()
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    return c.saveLog;
}

// Reads one numbered field of a save log entry; number 3 looks up the key "3" under "fields". A
// missing entry or one that is not a number gives -1, so a stored -1 looks the same. JSON numbers
// are doubles, exact for whole numbers up to 2^53.
qint64 saveField(const QJsonObject &entry, int number)
{
    const QJsonValue v = entry.value(QStringLiteral("fields")).toObject().value(QString::number(number));
    return v.isDouble() ? static_cast<qint64>(v.toDouble()) : -1;
}

QJsonObject recordedCurrentPermission(const VHostDocument *doc)
{
    if (!doc || !doc->d_func()->currentPermission)
        return QJsonObject();
    const VPrincipal &p = *doc->d_func()->currentPermission;
    return QJsonObject{{QStringLiteral("id"), p.id},
                       {QStringLiteral("type"), p.type},
                       {QStringLiteral("rights"), static_cast<qint64>(p.rights)}};
}

QList<QJsonObject> securityChangeLog()
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    return c.securityLog;
}

QList<QJsonObject> operationLog()
{
    Controls &c = controls();
    QMutexLocker lock(&c.mutex);
    return c.operationLog;
}

void setOfflinePolicy(int policy)
{
    VxSecdocSettings().setValue(QStringLiteral("SecdocOfflinePolicy"), policy);
}

void resetAll()
{
    {
        // The inner block ends the lock before the settings and the timeout are touched below, so
        // the mutex is not held across those calls.
        Controls &c = controls();
        QMutexLocker lock(&c.mutex);
        c.forced.clear();
        c.failing.clear();
        c.recording = false;
        c.calls.clear();
        c.disabled.clear();
        c.suppressed.clear();
        c.saveLog.clear();
        c.securityLog.clear();
        c.operationLog.clear();
    }
    VxSecdocSettings().remove(QStringLiteral("SecdocOfflinePolicy"));
    setServicesTimeoutMs(0);
}

} // namespace tlv::testing
