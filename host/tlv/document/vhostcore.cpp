/*
 * Keeps the process-wide state of the host: open documents, the account, notification filters,
 * event sinks and the handlers that ask the user. Opening, closing and signing in go through the
 * public class, and the different saves fill a request that ends in one common routine. That
 * routine checks rights, tells listeners, changes a copy of the document's data, writes it to a
 * temporary file and takes the copy over only after the file is in place. Calls to filters, sinks
 * and handlers are wrapped against exceptions. Since such a call may close documents or unregister
 * others, lists are copied first and documents are checked again afterwards.
 */
#include "vhostcore.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <json/value.h>

#include "ivapplication.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vcacheinfoforfiledialog.h"
#include "vcomapplication.h"
#include "vdocformats.h"
#include "vdocumentenvelope.h"
#include "vhostcore_p.h"
#include "vsaverecordcheck.h"
#include "vsecdocserverhelper.h"
#include "vxdocsecurityclientservices.h"
#include "vxlogger.h"

namespace {

// 67108864 bytes. openDocument tests the size before it reads the file into memory.
constexpr qint64 kMaxEnvelopeBytes = 64 * 1024 * 1024;
// field5 of the save-parameter records: the save is a save-as.
constexpr int kSaveAsField = 5;

// pdf has no entry and gives false for every code, so callers treat it separately.
bool isOpenFormat(const QString &app, int code)
{
    if (app == QLatin1String("zel"))
        return code == vformat::ZelOpenXml || code == vformat::ZelOpenXmlMacro;
    if (app == QLatin1String("vok"))
        return code == vformat::VokOpenXml || code == vformat::VokOpenXmlMacro;
    if (app == QLatin1String("ux"))
        return code == vformat::UxOpenXml || code == vformat::UxOpenXmlMacro;
    return false;
}

// Any name other than vok, ux and pdf falls back to the zel format.
int openFormatOf(const QString &app)
{
    if (app == QLatin1String("vok"))
        return vformat::VokOpenXml;
    if (app == QLatin1String("ux"))
        return vformat::UxOpenXml;
    if (app == QLatin1String("pdf"))
        return vformat::PdfDocument;
    return vformat::ZelOpenXml;
}

int protectionFormatOf(const QString &app)
{
    if (app == QLatin1String("vok"))
        return vformat::VokProtected;
    if (app == QLatin1String("ux"))
        return vformat::UxProtected;
    if (app == QLatin1String("pdf"))
        return vformat::PdfProtected;
    return vformat::ZelProtected;
}

// The rights server's record of a protected document: its principals with operation ids,
// its name, company and creator (which the server checks against the session).
QByteArray rightsRegistration(const VHostDocumentData &data, const QString &fileName)
{
    QJsonArray docrights;
    for (const VPrincipalPtr &p : data.principals) {
        QJsonArray ids;
        // Full control is converted as one mask, because the server has a single operation for it.
        // Taken bit by bit it would become a list of separate rights.
        if (p->rights == vformat::FullControlRights) {
            ids.append(int(Client2ServerRightsOperation(p->rights)));
        } else {
            // Rights 0x05 give the bits 0x01 and 0x04 and so the ids 3 and 6. A bit without an id
            // is left out. With the top bit set in the rights, bit would shift on to 0, and the
            // first condition ends the loop there.
            for (unsigned int bit = 1; bit != 0 && bit <= p->rights; bit <<= 1) {
                if ((p->rights & bit) && Client2ServerRightsOperation(bit) != 0)
                    ids.append(int(Client2ServerRightsOperation(bit)));
            }
        }
        docrights.append(QJsonObject{{QStringLiteral("principalid"), p->id},
                                     {QStringLiteral("principaltype"), p->type},
                                     {QStringLiteral("principaltitle"), p->title},
                                     {QStringLiteral("operationids"), ids}});
    }
    // An unset company is -1 in the document's data and goes out as 0.
    const QJsonObject root{{QStringLiteral("docrights"), docrights},
                           {QStringLiteral("docName"), fileName},
                           {QStringLiteral("companyid"), qMax<qint64>(data.companyId, 0)},
                           {QStringLiteral("creatorid"), data.creatorId}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The cast keeps a negative result at eight digits; the value 5 prints as 0x00000005.
QString hrText(HRESULT hr)
{
    return QStringLiteral("0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}

// Calls into code outside the host; nothing it throws may escape into the caller.
template<class F>
void guarded(const char *what, F &&call)
{
    try {
        call();
    } catch (...) {
        qWarning("tlv: %s threw an exception; ignored", what);
    }
}

// The fields after the medium, keyed by number; the records are plain runs of int32.
template<class Record>
QJsonObject recordFields(const Record *r, int count)
{
    static_assert(sizeof(Record) >= sizeof(FileMedium *) + sizeof(std::int32_t));
    // The numbering counts the medium pointer as field 1, so field 2 is the first int32 after it,
    // at index 0. count is the number of the last field and has to fit the record type the caller
    // names.
    const auto *fields = reinterpret_cast<const std::int32_t *>(reinterpret_cast<const char *>(r) + sizeof(FileMedium *));
    QJsonObject out;
    for (int n = 2; n <= count; ++n)
        out.insert(QString::number(n), fields[n - 2]);
    return out;
}

// What the caller put in a save-parameter record, read as the document's application reads it.
void describeSaveParams(const QString &app, const void *params, QJsonObject *entry)
{
    // Saves that come without a record, such as the host's own, add nothing to the entry.
    if (!params)
        return;
    const FileMedium *medium = nullptr;
    // The record has no type tag: the application name alone decides how the memory is read. Any
    // name other than vok and ux is read as ZelSaveParams, pdf included.
    if (app == QLatin1String("vok")) {
        const auto *p = static_cast<const VokSaveParams *>(params);
        medium = p->medium;
        entry->insert(QStringLiteral("record"), QStringLiteral("VokSaveParams"));
        entry->insert(QStringLiteral("fields"), recordFields(p, 18));
    } else if (app == QLatin1String("ux")) {
        const auto *p = static_cast<const UxSaveParams *>(params);
        medium = p->medium;
        entry->insert(QStringLiteral("record"), QStringLiteral("UxSaveParams"));
        entry->insert(QStringLiteral("fields"), recordFields(p, 19));
    } else {
        const auto *p = static_cast<const ZelSaveParams *>(params);
        medium = p->medium;
        entry->insert(QStringLiteral("record"), QStringLiteral("ZelSaveParams"));
        entry->insert(QStringLiteral("fields"), recordFields(p, 17));
    }
    if (!medium) {
        entry->insert(QStringLiteral("medium"), QJsonValue::Null);
        return;
    }
    entry->insert(QStringLiteral("medium"), QJsonObject{{QStringLiteral("kind"), medium->kind},
                                                        {QStringLiteral("path"), tlv::fromBstr(medium->path)},
                                                        {QStringLiteral("host3"), medium->host3},
                                                        {QStringLiteral("host4"), medium->host4},
                                                        {QStringLiteral("host5"), medium->host5}});
}

// Makes paths comparable as text: /a/b/../c becomes /a/c. An empty path stays empty, which callers
// take as no file. Links are not resolved.
QString normalPath(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The same entries, in the same order, with the same rights.
bool samePrincipals(const VPrincipalVector &a, const VPrincipalVector &b)
{
    // Titles are not compared, so a changed title alone does not make the lists differ.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i)->id != b.at(i)->id || a.at(i)->type != b.at(i)->type || a.at(i)->rights != b.at(i)->rights)
            return false;
    }
    return true;
}

} // namespace

// --- VHostCorePrivate

HRESULT VHostCorePrivate::addFilter(QList<IVCoreNotifyFilter *> &list, IVCoreNotifyFilter *filter)
{
    if (!filter)
        return E_POINTER;
    // A filter is held once per list. Adding it again returns S_FALSE, which still counts as
    // success, and one removal is enough.
    if (list.contains(filter))
        return S_FALSE;
    list.append(filter);
    return S_OK;
}

HRESULT VHostCorePrivate::removeFilter(QList<IVCoreNotifyFilter *> &list, IVCoreNotifyFilter *filter)
{
    return list.removeAll(filter) > 0 ? S_OK : S_FALSE;
}

// Looks in the two application-wide lists and, with a document, in that document's own list. A
// null document is allowed.
bool VHostCorePrivate::isRegistered(VHostDocument *doc, IVCoreNotifyFilter *filter) const
{
    return coreFilters.contains(filter) || collectionFilters.contains(filter)
           || (doc && doc->d_func()->filters.contains(filter));
}

// Tells the document's own filters first, then those of the collection, then those of the
// application.
void VHostCorePrivate::notifyDocument(VHostDocument *doc, int code, void *extra)
{
    if (!doc)
        return;
    QList<IVCoreNotifyFilter *> targets;
    for (const QList<IVCoreNotifyFilter *> *list : {&doc->d_func()->filters, &collectionFilters, &coreFilters}) {
        for (IVCoreNotifyFilter *f : *list) {
            // A filter registered in several lists is told once, at its first place in that order.
            if (!targets.contains(f))
                targets.append(f);
        }
    }
    VCoreNotifyRecord record;
    record.code = code;
    record.object = doc->comDocument();
    record.extra = extra;
    // Becomes null if a filter closes the document. isRegistered then finds only collection and
    // application filters, so filters of the closed document are no longer called.
    QPointer<VHostDocument> guard(doc);
    for (IVCoreNotifyFilter *f : qAsConst(targets)) {
        // A filter may unregister itself or others while being told.
        if (!isRegistered(guard, f))
            continue;
        guarded("a notification filter", [&] { f->filterNotify(&record); });
    }
}

// Tells each filter that the object it registered with is going away, then forgets them all. It
// runs over a copy, and a filter that another one removed meanwhile is skipped.
void VHostCorePrivate::notifyTargetGone(QList<IVCoreNotifyFilter *> &list, IUnknown *target)
{
    const QList<IVCoreNotifyFilter *> targets = list;
    for (IVCoreNotifyFilter *f : targets) {
        if (!list.contains(f))
            continue;
        VCoreNotifyRecord record;
        record.code = VNotifyTargetGoingAway;
        record.object = target;
        guarded("a notification filter", [&] { f->filterNotify(&record); });
    }
    list.clear();
}

// Translates the application's save record into a VSaveRequest. The layout depends on the
// document's application name, as in describeSaveParams. Without a record the request keeps its
// defaults and is saved as it is.
HRESULT VHostCorePrivate::saveWithParams(VHostDocument *doc, void *params)
{
    VSaveRequest request;
    request.op = "saveWithParams";
    request.params = params;
    // A save-as (field5) that names no file and neither decrypts nor protects: the
    // application's save-as of an ordinary document, the user picks the file.
    bool chooseFile = false;
    if (params) {
        // A null medium, the kind for none or a null path all give an empty path, which
        // performSave takes as the document's own file.
        auto mediumPath = [](const FileMedium *m) {
            return m && m->kind != VFileMediumKindNone && m->path ? tlv::fromBstr(m->path) : QString();
        };
        const QString app = doc->appName();
        if (app == QLatin1String("vok")) {
            const auto *p = static_cast<const VokSaveParams *>(params);
            request.path = mediumPath(p->medium);
            // The in-place copy leaves field 2 at 0 and gives the format in field 12 only.
            request.formatCode = p->formatCode == 0 && p->formatAgain != 0 ? p->formatAgain : p->formatCode;
            request.flag = p->flag;
        } else if (app == QLatin1String("ux")) {
            const auto *p = static_cast<const UxSaveParams *>(params);
            request.path = mediumPath(p->medium);
            request.formatCode = p->formatCode;
            request.flag = p->flag;
        } else {
            const auto *p = static_cast<const ZelSaveParams *>(params);
            request.path = mediumPath(p->medium);
            request.formatCode = p->formatCode;
            request.flag = p->flag;
            // Read from the ZelSaveParams layout only, which is also the one used for pdf;
            // performSave needs it to protect a PDF.
            request.pdfProtect = p->field8 == 1;
        }
        // Steps over the leading pointer: with 8-byte pointers that is two int32 values. Index 0
        // is then field 2, so field 5 sits at index 3.
        const auto *fields = static_cast<const std::int32_t *>(params) + sizeof(FileMedium *) / sizeof(std::int32_t);
        const bool saveAsField = fields[kSaveAsField - 2] == 1;
        // A path, a set flag, a PDF protection or the protected format each show that the caller
        // already knows what it wants, and the save goes on without asking.
        chooseFile = saveAsField && request.path.isEmpty() && request.flag == 0 && !request.pdfProtect
                     && request.formatCode != protectionFormatOf(app);
    }
    if (chooseFile)
        return saveAsChosenFile(doc, request, nullptr);
    return performSave(doc, request, nullptr);
}

// Asks for a file, then saves an unprotected copy there. Cancelling, or having no chooser, gives
// E_ABORT and a log entry but leaves the document alone.
HRESULT VHostCorePrivate::saveAsChosenFile(VHostDocument *doc, VSaveRequest request, QString *error)
{
    if (!doc || !documents.contains(doc)) {
        appendSaveLog(doc, request, QString(), request.formatCode, E_INVALIDARG, QStringLiteral("the document is not open"));
        return E_INVALIDARG;
    }
    const QString app = doc->appName();
    // A format that is not one of the application's open formats is replaced by its default open
    // one. pdf has a single format and always takes this path.
    if (app == QLatin1String("pdf") || !isOpenFormat(app, request.formatCode))
        request.formatCode = openFormatOf(app);
    // Makes performSave remove the protection of a protected document, which it allows only with
    // full control, and keeps protectAtNextSave from acting on this save.
    request.plainCopy = true;
    QString chosen;
    if (saveAsChooser)
        guarded("the save-as dialog", [&] { chosen = saveAsChooser(doc); });
    // An exception in the chooser leaves chosen empty as well, so it counts as a cancel.
    if (chosen.isEmpty()) {
        const QString why = saveAsChooser ? QStringLiteral("the save as was cancelled")
                                          : QStringLiteral("no save-as dialog to ask for a file");
        appendSaveLog(doc, request, QString(), request.formatCode, E_ABORT, why);
        if (error)
            *error = why;
        return E_ABORT;
    }
    request.path = chosen;
    const HRESULT hr = performSave(doc, request, error);
    // The path is read after the save, because performSave has moved the document to the chosen
    // file by then.
    if (SUCCEEDED(hr))
        VCacheInfoForFileDialog::instance().recordSaveAs(doc->filePath(), request.formatCode);
    return hr;
}

namespace {

// The account's rights from a document's own record: creator and owner hold full control,
// others what the list gives them.
unsigned int listedRights(const VHostDocumentData &data, const VHostAccount &account)
{
    // Creator ids are numbers in the data but text in the account, hence the conversion. An owner
    // counts only as an entry of type 2, the type that is compared with a user id here.
    if (QString::number(data.creatorId) == account.userId
        || (data.owner && data.owner->type == 2 && data.owner->id == account.userId))
        return vformat::FullControlRights;
    // An empty or non-numeric company id converts to 0 and also counts as personal.
    const bool personal = account.companyId.toLongLong() == 0;
    unsigned int rights = 0;
    // Rights add up over all matching entries: 0x01 from one and 0x04 from another give 0x05. An
    // entry of type 4 with id "0" applies to each personal account.
    for (const VPrincipalPtr &p : data.principals) {
        if (p->type == 2 && p->id == account.userId)
            rights |= p->rights;
        else if (p->type == 4 && p->id == QLatin1String("0") && personal)
            rights |= p->rights;
    }
    return rights;
}

} // namespace

// An unprotected document gives full control even when nobody is signed in; a protected one gives
// nothing without an account. After that the server's answer wins, and the document's own list is
// used only when the server gives none.
unsigned int VHostCorePrivate::rightsOf(const VHostDocument *doc) const
{
    const VHostDocumentData &data = doc->data();
    if (!data.isProtected())
        return vformat::FullControlRights;
    if (!account.loggedIn || account.userId.isEmpty())
        return 0;
    // An answer of 0 is still an answer: the optional is set, so the list is not consulted.
    if (const std::optional<unsigned int> server = serverRightsOf(doc))
        return *server;
    return listedRights(data, account);
}

// The same decision as rightsOf, for a file that need not be open. A path without a protected
// envelope, such as an ordinary file, yields full control. The server is asked anew on each call,
// since no document is there to hold a cached answer.
unsigned int VHostCorePrivate::rightsOfStoredFile(const QString &path) const
{
    QFile stored(path);
    VHostDocumentData data;
    if (!stored.open(QIODevice::ReadOnly) || !VDocumentEnvelope::read(stored.readAll(), &data, nullptr)
        || !data.isProtected())
        return vformat::FullControlRights;
    if (!account.loggedIn || account.userId.isEmpty())
        return 0;
    Json::Value answer;
    if (!SecDocServerHelper::getDomain().isEmpty() && account.serverSession
        && docSecurityClientServ().getMyRight(data.docGuid, answer))
        return static_cast<unsigned int>(answer["rights"].asUInt());
    return listedRights(data, account);
}

// nullopt means that the server was not asked or did not answer, as opposed to 0, which means no
// rights.
std::optional<unsigned int> VHostCorePrivate::serverRightsOf(const VHostDocument *doc) const
{
    if (SecDocServerHelper::getDomain().isEmpty() || !account.serverSession)
        return std::nullopt;
    auto &cache = doc->d_func()->serverRights;
    // User and session are both in the key, so an answer cached for one sign-in is not used for
    // the next.
    const QString key = account.userId + QLatin1Char('/') + account.sessionId;
    if (cache && cache->account == key)
        return cache->rights;
    Json::Value answer;
    // A failed request is not cached, so the next call asks again.
    if (!docSecurityClientServ().getMyRight(doc->docGuid(), answer))
        return std::nullopt;
    cache = VHostDocumentPrivate::ServerRights{key, static_cast<unsigned int>(answer["rights"].asUInt())};
    return cache->rights;
}

// The creator may edit the list whatever the server says; others need the 0x40 right. Without
// protection there is no list to guard.
bool VHostCorePrivate::mayEditRights(const VHostDocument *doc) const
{
    if (!doc->isProtected())
        return true;
    if (!account.loggedIn || account.userId.isEmpty())
        return false;
    return QString::number(doc->data().creatorId) == account.userId || (rightsOf(doc) & 0x40) != 0;
}

// doc may be null, as it is once a document was closed during its own save. The entry then has an
// empty application name, and the record check is skipped.
void VHostCorePrivate::appendSaveLog(VHostDocument *doc, const VSaveRequest &request, const QString &path, int format,
                                     HRESULT hr, const QString &error)
{
    QJsonObject entry{{QStringLiteral("op"), QLatin1String(request.op)},
                            {QStringLiteral("app"), doc ? doc->appName() : QString()},
                            {QStringLiteral("path"), path},
                            {QStringLiteral("format"), format},
                            {QStringLiteral("flag"), request.flag},
                            {QStringLiteral("protected"), doc && doc->isProtected()},
                            {QStringLiteral("hr"), static_cast<qint64>(hr)},
                            {QStringLiteral("result"), hrText(hr)},
                            {QStringLiteral("error"), error},
                            {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    describeSaveParams(doc ? doc->appName() : QString(), request.params, &entry);
    // A record no save of the application is made with: kept in the entry and logged.
    const QString problem = doc ? saveRecordProblem(doc->appName(), request.params) : QString();
    if (!problem.isEmpty()) {
        entry.insert(QStringLiteral("recordProblem"), problem);
        VxLogger::writeWarning(QStringLiteral("docsave"), QStringLiteral("save record of %1: %2").arg(path, problem));
    }
    entry.insert(QStringLiteral("principals"), request.principals);
    tlv::appendSaveLog(entry);
    appendLogFile(QStringLiteral("savelog.jsonl"), entry);
}

// Writes one compact JSON object per line. Without a root path nothing is written, and a folder or
// file that cannot be opened is ignored, so logging cannot fail a save.
void VHostCorePrivate::appendLogFile(const QString &name, const QJsonObject &entry) const
{
    const QString root = q->rootPath();
    if (root.isEmpty())
        return;
    const QString dir = root + QStringLiteral("/logs");
    if (!QDir().mkpath(dir))
        return;
    QFile log(dir + QLatin1Char('/') + name);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

// The common end of every save. Until the file is committed the open document keeps its data, so a
// failure leaves memory and disk as they were. Each outcome adds one entry to the save log.
HRESULT VHostCorePrivate::performSave(VHostDocument *doc, const VSaveRequest &requested, QString *error)
{
    VSaveRequest request = requested;
    // The list is copied into the request before the listeners run, so the log shows the
    // principals as they were when the save was asked for.
    if (doc && documents.contains(doc)) {
        for (const VPrincipalPtr &p : doc->data().principals)
            request.principals.append(QJsonObject{{QStringLiteral("id"), p->id},
                                                  {QStringLiteral("type"), p->type},
                                                  {QStringLiteral("rights"), static_cast<qint64>(p->rights)}});
    }
    // An empty request path means the document's own file. target can still be empty for a
    // document that was never saved, which is refused below.
    QString target = request.path.isEmpty() ? (doc ? doc->filePath() : QString()) : normalPath(request.path);
    int format = request.formatCode;
    // Captures by reference, so it logs target, format and doc as they stand when the failure
    // happens and not as they are here.
    auto fail = [&](HRESULT hr, const QString &message) {
        appendSaveLog(doc, request, target, format, hr, message);
        if (error)
            *error = message;
        return hr;
    };

    HRESULT forced = S_OK;
    if (tlv::takeForcedResult("save", &forced))
        return fail(forced, QStringLiteral("save failed (%1)").arg(hrText(forced)));
    if (!doc || !documents.contains(doc))
        return fail(E_INVALIDARG, QStringLiteral("the document is not open"));
    // A negative code means to keep the document's present format.
    if (format < 0)
        format = doc->formatCode();
    if (target.isEmpty())
        return fail(E_FAIL, QStringLiteral("the document has no file yet; save it under a name"));

    const QString app = doc->appName();
    // Decides which right is needed: 0x02 for the document's own file, 0x10 for any other. An
    // account with 0x03 may save in place but not under a new name. A read-only document may still
    // be written elsewhere.
    const bool toOwnFile = target == normalPath(doc->filePath());
    if (doc->isReadOnly() && toOwnFile)
        return fail(E_ACCESSDENIED, QStringLiteral("the document is read-only"));
    const unsigned int rights = rightsOf(doc);
    if (doc->isProtected() && !(rights & 0x02) && toOwnFile)
        return fail(VHostNoPermission, QStringLiteral("no permission to save this document"));
    if (doc->isProtected() && !(rights & 0x10) && !toOwnFile)
        return fail(VHostNoPermission, QStringLiteral("no permission to save this document as another file"));
    // A protected file in the way of an unprotected document is written only with its save right.
    if (!doc->isProtected() && QFileInfo::exists(target) && !(rightsOfStoredFile(target) & 0x02)) {
        // Remembered on the document, and cleared again by a save that succeeds and takes the
        // document over.
        doc->d_func()->saveRefused = true;
        return fail(VHostNoPermission, QStringLiteral("%1 is a protected document this account may not save").arg(target));
    }

    QPointer<VHostDocument> guard(doc);
    // A copy, because a notifier may add or remove entries while it runs.
    const auto notifiers = doc->d_func()->coreNotifies;
    for (const auto &n : notifiers) {
        if (n.first == VCoreNotifySaving)
            guarded("a document notifier", [&] { n.second->notify(VCoreNotifySaving, doc->comDocument(), request.params); });
    }
    if (guard)
        notifyDocument(doc, VNotifyDocumentSaved, request.params);
    // Listeners may have closed the document. doc is set to null first, so that fail() logs
    // without touching the deleted object.
    if (!guard || !documents.contains(doc)) {
        doc = nullptr;
        return fail(E_ABORT, QStringLiteral("the document was closed during the save"));
    }

    // Cloned after the listeners ran, so changes they made are saved too. From here on the save
    // edits only next.
    VHostDocumentData next = doc->data().clone();
    const bool wasProtected = next.isProtected();
    // Only an ordinary save: neither one before a decryption (flag 1) nor a plain copy.
    const bool ordinarySave = request.flag == 0 && !request.plainCopy;
    // Turns an ordinary save into a protecting one by switching the format. It has to come before
    // next.formatCode and protectSave are set, since both follow from format.
    if (doc->d_func()->protectAtNextSave && ordinarySave && !wasProtected && app != QLatin1String("pdf")
        && account.loggedIn && !account.userId.isEmpty())
        format = protectionFormatOf(app);
    next.formatCode = format;
    // For pdf the format alone says nothing, because plain and protected saves share it; the
    // request has to ask for protection as well.
    const bool protectSave = format == protectionFormatOf(app) && (app != QLatin1String("pdf") || request.pdfProtect);
    // The PDF viewer has one format: its decrypt flag (or a plain copy) is what removes it.
    const bool decryptSave = (request.flag == 1 || request.plainCopy)
                             && (isOpenFormat(app, format) || app == QLatin1String("pdf"));
    if (protectSave) {
        if (!account.loggedIn || account.userId.isEmpty())
            return fail(E_ACCESSDENIED, QStringLiteral("sign in to protect a document"));
        // Only a newly protected document gets an id and a creator. One that is already protected
        // keeps both, or the server would see a different document.
        if (!next.isProtected()) {
            next.docGuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            next.creatorId = account.userId.toLongLong();
            next.creatorName = account.userName;
            if (next.companyId < 0)
                next.companyId = account.companyId.toLongLong();
        }
        // The principals are the caller's: a document protected without any has none.
        next.rightsEnabled = true;
    } else if (decryptSave && wasProtected) {
        // Needs the complete mask: holding only some of its rights is not enough to remove the
        // protection.
        if (rights != vformat::FullControlRights)
            return fail(VHostNoPermission, QStringLiteral("only the owner can remove the protection"));
        next.docGuid.clear();
        next.creatorId = 0;
        next.creatorName.clear();
        // -1 stands for not set; the protecting branch tests for it when it fills in the company.
        next.companyId = -1;
        next.fileId = -1;
        next.owner.reset();
        next.principals.clear();
        next.rightsEnabled = false;
        next.securityFlag = 0;
    }
    // The list the file holds: an account that may not change the rights keeps it, whatever
    // it wrote into the document's rights object; a list that differs from it is sent.
    bool listDiffers = false;
    if (wasProtected && next.isProtected()) {
        // The document's present file, not target: in a save under another name, target may not
        // exist yet or may hold something else.
        QFile stored(doc->filePath());
        VHostDocumentData kept;
        const bool read = stored.open(QIODevice::ReadOnly) && VDocumentEnvelope::read(stored.readAll(), &kept, nullptr);
        // An account without the right to edit gets the file's list and owner back. If that file
        // cannot be read, the save fails, since nothing else tells which list to keep.
        if (!mayEditRights(doc)) {
            if (!read)
                return fail(VHostNoAuthoriseRight, QStringLiteral("the document's list cannot be kept"));
            next.principals = kept.principals;
            next.owner = kept.owner;
        } else {
            // An unreadable file counts as a difference, so the list is sent to the server rather
            // than left out.
            listDiffers = !read || !samePrincipals(kept.principals, next.principals);
        }
    }
    // An empty password in the request leaves the present one in place; it does not remove it.
    if (!request.openPassword.isEmpty())
        next.openPassword = VPasswordSecret::fromText(request.openPassword);
    if (!request.modifyPassword.isEmpty())
        next.modifyPassword = VPasswordSecret::fromText(request.modifyPassword);
    // The digest covers format code and content, so it is taken after both are final. A later
    // change to either would make the saved file read as broken.
    if (!next.authNo.isEmpty())
        next.evidence = VEvidence{next.authNo, QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
                                  VHostDocumentData::digestOfEvidenceText(next.evidenceText())};

    // Temporary file and rename: a failed write leaves the previous file as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(E_FAIL, QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    const QByteArray bytes = VDocumentEnvelope::write(next);
    const bool written = file.write(bytes) == bytes.size();
    HRESULT writeForced = S_OK;
    // takeForcedResult stands first, so a forced result is taken even when the write itself
    // failed, and it then decides the error returned.
    if (tlv::takeForcedResult("write", &writeForced) || !written) {
        // After cancelWriting, commit() throws the temporary file away and leaves the target
        // untouched.
        file.cancelWriting();
        file.commit();
        return fail(FAILED(writeForced) ? writeForced : E_FAIL, QStringLiteral("cannot write %1").arg(target));
    }
    // The rights go to the server before the file is replaced, for a document new to it or
    // whose rights changed: a refusal fails the save and leaves the old file. A server that
    // cannot be reached does not undo the save; the module's next rights fetch finds the
    // document unknown.
    if (next.isProtected() && (!wasProtected || doc->d_func()->rightsChanged != 0 || listDiffers)) {
        const QByteArray registration = rightsRegistration(next, QFileInfo(target).fileName());
        // Tells the server's own refusal from a failed call: the first ends the save, the second
        // only writes a warning.
        bool refused = false;
        if (!docSecurityClientServ().updateDocRights(next.docGuid, QString::fromUtf8(registration), &refused)) {
            if (refused) {
                file.cancelWriting();
                file.commit();
                return fail(VHostNoPermission, QStringLiteral("the rights server refused the rights of %1").arg(target));
            }
            VxLogger::writeWarning(QStringLiteral("docsecurity"),
                                   QStringLiteral("%1 saved, but the rights server did not take its rights")
                                       .arg(next.docGuid));
        }
    }
    // The moment the new content takes the place of the old file. The document in memory follows
    // only after it succeeded.
    if (!file.commit())
        return fail(E_FAIL, QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));

    // A read-only document saved into another file leaves a copy there: the open document
    // stays its own file, with what it holds in memory; the copy carries the record of the
    // number the document was given.
    if (doc->isReadOnly() && !toOwnFile && !request.plainCopy) {
        appendSaveLog(doc, request, target, format, S_OK, QString());
        if (error)
            error->clear();
        return S_OK;
    }

    // next is moved from here and must not be read again; later lines ask doc. The path, the
    // modified state and the counters follow at once, so that listeners below see a document that
    // agrees with its file.
    doc->data() = std::move(next);
    doc->setFilePath(target);
    doc->setModified(false);
    doc->d_func()->rightsChanged = 0;
    doc->d_func()->saveRefused = false;
    // A wish to protect stays open after a save that did not protect, for example a plain copy.
    if (doc->isProtected())
        doc->d_func()->protectAtNextSave = false;
    // The server's answer may have changed with the rights just sent.
    doc->d_func()->serverRights.reset();
    appendSaveLog(doc, request, target, format, S_OK, QString());
    if (error)
        error->clear();
    emit q->documentSaved(doc);
    // Sent for each protecting save, even when the document was protected before, because its
    // rights may have changed, and also when protection was removed.
    if (protectSave || wasProtected != doc->isProtected()) {
        emit doc->protectionChanged();
        VDocInfoChangeRecord record;
        record.securityChanged = 1;
        notifyDocument(doc, VNotifyDocumentInfoChanged, &record);
    }
    return S_OK;
}

// Gives a refused document a second chance, first by a sign-in, then through the handler. Either
// way the rights are worked out again and have to include 0x01; an answer alone does not open the
// document. The document is not in the open list yet.
bool VHostCorePrivate::resolveRefusedOpen(VHostDocument *doc)
{
    // Signed out: the security layer may sign in (tip kind 0 answers 1 when it did).
    if (!account.loggedIn && q->requestTip(0) == 1 && (rightsOf(doc) & 0x01))
        return true;
    if (!openRefusedHandler)
        return false;
    // Picks the code and message: a signed-in account lacks permission, a signed-out one is told
    // that nobody is logged in.
    const bool signedIn = account.loggedIn;
    const QJsonObject failure{
        {QStringLiteral("hr"), static_cast<qint64>(static_cast<quint32>(VHostNoPermission))},
        {QStringLiteral("docguid"), doc->docGuid()},
        {QStringLiteral("remoteResp"),
         QJsonObject{{QStringLiteral("code"), signedIn ? 40300200 : 400003},
                     {QStringLiteral("msg"), signedIn ? QStringLiteral("no permission") : QStringLiteral("userNotLogin")}}}};
    HRESULT hr = S_OK;
    const QString json = QString::fromUtf8(QJsonDocument(failure).toJson(QJsonDocument::Compact));
    // If the handler throws, hr stays S_OK, which is not the value tested below, so the open
    // remains refused.
    guarded("the refused-open handler", [&] { hr = openRefusedHandler(doc->comDocument(), json); });
    return hr == static_cast<HRESULT>(0x00020001) && (rightsOf(doc) & 0x01);
}

// --- VHostCore

VHostCore *VHostCore::instance()
{
    // Lives as long as the process: COM objects may be released after main() returns.
    static VHostCore *core = new VHostCore;
    return core;
}

// The COM objects are made once and belong to the private part, so pointers handed out stay the
// same while the core lives.
VHostCore::VHostCore()
    : d(std::make_unique<VHostCorePrivate>(this))
{
    d->application.reset(new VComApplication);
    d->collection.reset(new VComDocuments);
    d->securityService.reset(new VComSecurityService);
    d->automation.reset(new VComAutomationApp);
    d->secondHost.reset(new VComSecondDocumentHost);
}

VHostCore::~VHostCore() = default;

IVApplication *VHostCore::application() const
{
    return d->application.get();
}

QString VHostCore::appName() const { return d->appName; }

// An unknown name is logged and the old one kept, because formats and save-record layouts are
// chosen by this name.
void VHostCore::setAppName(const QString &name)
{
    static const QStringList names{QStringLiteral("zel"), QStringLiteral("vok"), QStringLiteral("ux"),
                                   QStringLiteral("pdf")};
    if (names.contains(name))
        d->appName = name;
    else
        qWarning("tlv: unknown application name %s", qPrintable(name));
}

int VHostCore::applicationMode() const { return d->appMode; }
void VHostCore::setApplicationMode(int mode) { d->appMode = mode; }
int VHostCore::productVersionId() const { return d->productVersion; }
void VHostCore::setProductVersionId(int id) { d->productVersion = id; }
int VHostCore::openFormatCode() const { return openFormatOf(d->appName); }
int VHostCore::protectionFormatCode() const { return protectionFormatOf(d->appName); }

// Returns the open document, or null with a message in *error. The steps run from cheap to costly:
// open documents, file size, envelope, passwords, rights. Nothing is announced until all have
// passed.
VHostDocument *VHostCore::openDocument(const QString &path, QString *error, const QString &openPassword,
                                       const QString &modifyPassword)
{
    auto refuse = [error](const QString &message) -> VHostDocument * {
        if (error)
            *error = message;
        return nullptr;
    };
    HRESULT forced = S_OK;
    if (tlv::takeForcedResult("open", &forced))
        return refuse(QStringLiteral("open failed (%1)").arg(hrText(forced)));
    const QString full = normalPath(path);
    if (full.isEmpty())
        return refuse(QStringLiteral("no file name given"));
    // One file has one document: a path that is already open, compared in normal form, is
    // activated and returned.
    for (VHostDocument *doc : qAsConst(d->documents)) {
        if (normalPath(doc->filePath()) == full) {
            setActiveDocument(doc);
            if (error)
                error->clear();
            return doc;
        }
    }
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot open %1: %2").arg(full, file.errorString()));
    if (file.size() > kMaxEnvelopeBytes)
        return refuse(QStringLiteral("cannot open %1: the file is too large").arg(full));
    VHostDocumentData data;
    QString why;
    if (!VDocumentEnvelope::read(file.readAll(), &data, &why))
        return refuse(QStringLiteral("cannot open %1: %2").arg(full, why));

    bool readOnly = false;
    QString openGiven = openPassword;
    QString modifyGiven = modifyPassword;
    // Only a missing open password brings up the prompt. A missing modify password is asked for
    // along with it, but never alone, since the document can open read-only without it.
    if (data.openPassword.isSet() && openGiven.isEmpty() && d->passwordAsker) {
        // As the suite does: the user is asked, and the answer is checked like a given one.
        const bool askModify = data.modifyPassword.isSet() && modifyGiven.isEmpty();
        // Stays false if the asker throws, which then counts as a cancel.
        bool answered = false;
        guarded("the password prompt", [&] {
            answered = d->passwordAsker(QFileInfo(full).fileName(), askModify, &openGiven,
                                        askModify ? &modifyGiven : nullptr);
        });
        if (!answered)
            return refuse(QStringLiteral("cannot open %1: the password prompt was cancelled").arg(full));
    }
    if (data.openPassword.isSet()) {
        if (openGiven.isEmpty())
            return refuse(QStringLiteral("cannot open %1: the document needs its open password").arg(full));
        if (!data.openPassword.matches(openGiven))
            return refuse(QStringLiteral("cannot open %1: wrong password").arg(full));
        // The file holds only the digest, so the text is known only now, after it matched.
        data.openPassword.text = openGiven;
    }
    // A missing modify password opens the document read-only, while a wrong one refuses it.
    if (data.modifyPassword.isSet()) {
        if (modifyGiven.isEmpty())
            readOnly = true;
        else if (!data.modifyPassword.matches(modifyGiven))
            return refuse(QStringLiteral("cannot open %1: wrong modify password").arg(full));
        else
            data.modifyPassword.text = modifyGiven;
    }

    auto *doc = new VHostDocument(d->appName, this);
    doc->data() = std::move(data);
    doc->setFilePath(full);
    doc->setReadOnly(readOnly);
    // The document is built first because rightsOf and the refusal handlers need one. The tests
    // run in this order so that the handlers are reached only when the 0x01 right is missing.
    if (doc->isProtected() && !(d->rightsOf(doc) & 0x01) && !d->resolveRefusedOpen(doc)) {
        delete doc;
        return refuse(QStringLiteral("cannot open %1: no permission (%2)").arg(full, hrText(VHostNoPermission)));
    }
    // Listed and active before anyone is told, so a filter that asks the core finds the new
    // document.
    d->documents.append(doc);
    d->active = doc;
    d->notifyDocument(doc, VNotifyDocumentCreated);
    d->notifyDocument(doc, VNotifyDocumentAdded);
    d->notifyDocument(doc, VNotifyDocumentLoaded);
    if (error)
        error->clear();
    emit documentOpened(doc);
    emit activeDocumentChanged(doc);
    return doc;
}

// Nothing is read or written: path is only where a later save will go, and it may be empty. A
// negative format code picks the application's open format. The notifications match those of
// openDocument.
VHostDocument *VHostCore::newDocument(const QString &path, int formatCode)
{
    auto *doc = new VHostDocument(d->appName, this);
    doc->data().formatCode = formatCode < 0 ? openFormatCode() : formatCode;
    doc->setFilePath(normalPath(path));
    d->documents.append(doc);
    d->active = doc;
    d->notifyDocument(doc, VNotifyDocumentCreated);
    d->notifyDocument(doc, VNotifyDocumentAdded);
    d->notifyDocument(doc, VNotifyDocumentLoaded);
    emit documentOpened(doc);
    emit activeDocumentChanged(doc);
    return doc;
}

QList<VHostDocument *> VHostCore::documents() const { return d->documents; }
VHostDocument *VHostCore::activeDocument() const { return d->active; }

int VHostCore::activeFrameKind() const { return d->frameKind; }

void VHostCore::setActiveFrameKind(int kind)
{
    d->frameKind = kind;
}

VHostDocument *VHostCore::secondHostDocument() const { return d->secondHostDocument; }

// Null clears it; a document that is not open is ignored.
void VHostCore::setSecondHostDocument(VHostDocument *doc)
{
    if (!doc || d->documents.contains(doc))
        d->secondHostDocument = doc;
}

// Does nothing for the document that is already active, so the signal is sent only on a real
// change.
void VHostCore::setActiveDocument(VHostDocument *doc)
{
    if (doc == d->active || (doc && !d->documents.contains(doc)))
        return;
    d->active = doc;
    emit activeDocumentChanged(doc);
}

HRESULT VHostCore::save(VHostDocument *doc, QString *error)
{
    VSaveRequest request;
    request.op = "save";
    return d->performSave(doc, request, error);
}

// An empty path is refused here, because performSave would take it as the document's own file and
// overwrite that.
HRESULT VHostCore::saveAs(VHostDocument *doc, const QString &path, int formatCode, int flag, QString *error)
{
    VSaveRequest request;
    request.op = "saveAs";
    request.path = path;
    request.formatCode = formatCode;
    request.flag = flag;
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name given");
        d->appendSaveLog(doc, request, QString(), formatCode, E_INVALIDARG, QStringLiteral("no file name given"));
        return E_INVALIDARG;
    }
    return d->performSave(doc, request, error);
}

// Works like saveAs but can also set passwords. An empty password leaves the present one as it is.
HRESULT VHostCore::automationSaveAs(VHostDocument *doc, const QString &path, int formatCode,
                                    const QString &openPassword, const QString &modifyPassword, QString *error)
{
    VSaveRequest request;
    request.op = "automationSaveAs";
    request.path = path;
    request.formatCode = formatCode;
    // The open format carries no account protection: the copy is an ordinary document.
    request.plainCopy = doc && isOpenFormat(doc->appName(), formatCode);
    request.openPassword = openPassword;
    request.modifyPassword = modifyPassword;
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name given");
        d->appendSaveLog(doc, request, QString(), formatCode, E_INVALIDARG, QStringLiteral("no file name given"));
        return E_INVALIDARG;
    }
    return d->performSave(doc, request, error);
}

namespace {

// The copy and print rights of the rights mask.
constexpr unsigned int kCopyRight = 0x04;
constexpr unsigned int kPrintRight = 0x08;

} // namespace

// Runs action only if the document is open and the account holds the right, then logs the attempt
// either way. rights stays 0 in the log when the document was not open.
HRESULT VHostCorePrivate::runOperation(VHostDocument *doc, const char *op, unsigned int right,
                                       const std::function<HRESULT(QString *)> &action, QString *error)
{
    QString message;
    HRESULT hr = S_OK;
    unsigned int rights = 0;
    if (!doc || !documents.contains(doc)) {
        hr = E_INVALIDARG;
        message = QStringLiteral("no such document");
    } else {
        rights = rightsOf(doc);
        if ((rights & right) == 0) {
            hr = VHostNoPermission;
            message = QStringLiteral("the account may not %1 this document").arg(QLatin1String(op));
        } else {
            hr = action(&message);
        }
    }
    // The document is looked up again for the path and the id, because action may have closed it.
    const QJsonObject entry{{QStringLiteral("op"), QLatin1String(op)},
                            {QStringLiteral("app"), appName},
                            {QStringLiteral("path"), doc && documents.contains(doc) ? doc->filePath() : QString()},
                            {QStringLiteral("guid"), doc && documents.contains(doc) ? doc->docGuid() : QString()},
                            {QStringLiteral("rights"), static_cast<qint64>(rights)},
                            {QStringLiteral("hr"), static_cast<qint64>(static_cast<quint32>(hr))},
                            {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    tlv::appendOperationLog(entry);
    appendLogFile(QStringLiteral("operationlog.jsonl"), entry);
    if (error)
        *error = message;
    return hr;
}

HRESULT VHostCore::copyContent(VHostDocument *doc, QString *error)
{
    // Without a clipboard nothing is copied, but the operation still counts as done and is logged.
    return d->runOperation(doc, "copy", kCopyRight, [doc](QString *) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(doc->content());
        return S_OK;
    }, error);
}

HRESULT VHostCore::printDocument(VHostDocument *doc, QString *error)
{
    return d->runOperation(doc, "print", kPrintRight, [this, doc](QString *message) -> HRESULT {
        const QString folder = QDir(rootPath()).filePath(QStringLiteral("printed"));
        const QString name = doc->fileName().isEmpty() ? QStringLiteral("untitled") : doc->fileName();
        QSaveFile out(QDir(folder).filePath(name + QStringLiteral(".txt")));
        // The order matters: the folder has to exist before the file opens, and commit() comes
        // last because only it puts the finished printout under its name.
        if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(doc->content().toUtf8()) < 0
            || !out.commit()) {
            *message = QStringLiteral("cannot write the printout in %1").arg(folder);
            return E_FAIL;
        }
        return S_OK;
    }, error);
}

HRESULT VHostCore::saveAsDefault(VHostDocument *doc, QString *error)
{
    VSaveRequest request;
    request.op = "saveAsDefault";
    return d->saveAsChosenFile(doc, request, error);
}

void VHostCore::setSaveAsChooser(VHostSaveAsChooser chooser) { d->saveAsChooser = std::move(chooser); }

void VHostCore::setPasswordAsker(VHostPasswordAsker asker) { d->passwordAsker = std::move(asker); }

// Filters hear of the close while the document is still listed; the signals follow once it is not.
// Nothing happens for a document that is not open.
void VHostCore::closeDocument(VHostDocument *doc)
{
    if (!doc || !d->documents.contains(doc))
        return;
    QPointer<VHostDocument> guard(doc);
    d->notifyDocument(doc, VNotifyDocumentBeforeClose);
    // Goes through guard and not doc: if a filter already closed the document, it is null and
    // notifyDocument returns at once.
    d->notifyDocument(guard, VNotifyDocumentClosed);
    d->notifyDocument(guard, VNotifyDocumentRemoved);
    if (!guard)
        return;
    d->documents.removeAll(doc);
    const bool wasActive = d->active == doc;
    // The document opened last among the rest becomes active, or none if the list is empty.
    if (wasActive)
        d->active = d->documents.isEmpty() ? nullptr : d->documents.last();
    emit documentClosed(doc);
    if (wasActive)
        emit activeDocumentChanged(d->active);
    // Deleted only after both signals, so that slots connected directly can still use the pointer.
    delete doc;
}

void VHostCore::closeAll()
{
    while (!d->documents.isEmpty())
        closeDocument(d->documents.last());
}

void VHostCore::setCommandsBlocked(bool blocked) { d->commandsBlocked = blocked; }

// The first call for an open document sends the notification; later ones return early because
// isShown() is then true.
void VHostCore::markShown(VHostDocument *doc)
{
    if (!doc || !d->documents.contains(doc) || doc->isShown())
        return;
    doc->markShown();
    d->notifyDocument(doc, VNotifyDocumentFirstShown);
}

// An empty user id leaves the account signed out, and no sign-in message is sent then.
void VHostCore::signIn(const QString &userId, const QString &userName, const QString &email,
                       const QString &companyId, const QString &sessionId, const QString &pictureUrl)
{
    d->account.pictureUrl = pictureUrl;
    d->account.loggedIn = !userId.isEmpty();
    d->account.userId = userId;
    d->account.userName = userName;
    d->account.email = email;
    d->account.companyId = companyId;
    // Without a session id a random one is made up. serverSession tells the two apart, so the
    // rights server is asked only under an id that was passed in.
    d->account.sessionId = sessionId.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : sessionId;
    d->account.serverSession = d->account.loggedIn && !sessionId.isEmpty();
    // Drops what was worked out for the previous account. Cached server rights need no reset here,
    // as their key holds the user and the session.
    for (VHostDocument *doc : qAsConst(d->documents))
        doc->d_func()->currentPermission.reset();
    emit accountChanged();
    // The suite tells the security layer that a sign-in finished.
    if (d->account.loggedIn) {
        VCoreNotifyRecord finished;
        finished.code = 0x1B02;
        sendSecurityRequest(finished);
    }
}

void VHostCore::signOut()
{
    d->account = VHostAccount();
    for (VHostDocument *doc : qAsConst(d->documents))
        doc->d_func()->currentPermission.reset();
    emit accountChanged();
}

VHostAccount VHostCore::account() const { return d->account; }

void VHostCore::rightsRefreshed(const QString &docGuid)
{
    // Queued, so the reset runs from the event loop of the core's thread and not inside the
    // caller, whichever thread that is. The lambda holds its own copy of the id.
    QMetaObject::invokeMethod(this, [this, docGuid] {
        for (VHostDocument *doc : qAsConst(d->documents)) {
            if (doc->docGuid() == docGuid)
                doc->d_func()->serverRights.reset();
        }
    }, Qt::QueuedConnection);
}

void VHostCore::setPromptHandler(VHostPromptHandler handler) { d->promptHandler = std::move(handler); }

void VHostCore::setOpenRefusedHandler(VHostOpenRefusedHandler handler) { d->openRefusedHandler = std::move(handler); }

// Filters answer by writing into the record; if none does, its initial answer is returned.
int VHostCore::requestTip(int kind, const QString &text)
{
    VCoreNotifyRecord record;
    record.code = 0x1B08;
    record.kind = kind;
    record.text = text.toStdU16String();
    sendSecurityRequest(record);
    return record.answer;
}

// *acted is set to 0 first, so it is valid on each return. It tells whether the handler acted,
// while the result only tells whether there was a handler.
HRESULT VHostCore::runPrompt(int kind, const QString &text, int *acted)
{
    if (acted)
        *acted = 0;
    if (!d->promptHandler)
        return E_NOTIMPL;
    bool result = false;
    guarded("the sign-in prompt", [&] { result = d->promptHandler(kind, text); });
    if (acted)
        *acted = result ? 1 : 0;
    return S_OK;
}

// All filters share one record, so each sees what the earlier ones wrote, and the last to set the
// answer decides.
VCoreNotifyRecord &VHostCore::sendSecurityRequest(VCoreNotifyRecord &record)
{
    const QList<IVCoreNotifyFilter *> targets = d->serviceFilters;
    for (IVCoreNotifyFilter *f : targets) {
        if (d->serviceFilters.contains(f))
            guarded("a notification filter", [&] { f->filterNotify(&record); });
    }
    return record;
}

// Returns how many sinks were called. A sink removed by an earlier one is skipped and not counted;
// one that throws still counts.
int VHostCore::fireEvent(int event, int param)
{
    const QList<IEventNotify *> sinks = d->eventSinks;
    int called = 0;
    for (IEventNotify *sink : sinks) {
        if (!d->eventSinks.contains(sink))
            continue;
        guarded("an event sink", [&] { sink->onEvent(0, event, param, 0, 0); });
        ++called;
    }
    return called;
}

bool VHostCore::isLocalNetworkDisconnected() const { return d->networkDown; }
namespace {

const char kTeamDocumentList[] = "__VxCorvane_Instance__securityTeamDocList";

// An empty list removes the property instead of storing an empty value.
void setTeamDocumentList(const QStringList &list)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(kTeamDocumentList, list.isEmpty() ? QVariant() : QVariant(list));
}

} // namespace

QStringList VHostCore::securityTeamDocuments() const
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(kTeamDocumentList).toStringList() : QStringList();
}

// Ids of 0 or below, which include the -1 of a document without a file id, are not listed, and
// neither are duplicates.
void VHostCore::addSecurityTeamDocument(qint64 fileId)
{
    QStringList list = securityTeamDocuments();
    const QString id = QString::number(fileId);
    if (fileId <= 0 || list.contains(id))
        return;
    list.append(id);
    setTeamDocumentList(list);
}

void VHostCore::removeSecurityTeamDocument(qint64 fileId)
{
    QStringList list = securityTeamDocuments();
    if (list.removeAll(QString::number(fileId)) > 0)
        setTeamDocumentList(list);
}

// Signals only a change; repeating the same state does nothing.
void VHostCore::setLocalNetworkDisconnected(bool down)
{
    if (d->networkDown == down)
        return;
    d->networkDown = down;
    emit localNetworkChanged(down);
}

// A path set by setRootPath wins over the environment, even an empty one, which is why a flag
// records that it was set.
QString VHostCore::rootPath() const
{
    return d->rootPathSet ? d->rootPath : qEnvironmentVariable("ZEL_ROOT");
}

void VHostCore::setRootPath(const QString &path)
{
    d->rootPath = path;
    d->rootPathSet = true;
}

// Tells the filters of each service which object is going away, while these objects still exist.
// Event sinks are dropped without a message.
void VHostCore::shutdown()
{
    d->notifyTargetGone(d->serviceFilters, static_cast<IVDocSecurityService *>(d->securityService.get()));
    d->notifyTargetGone(d->collectionFilters, static_cast<IVDocuments *>(d->collection.get()));
    d->notifyTargetGone(d->coreFilters, static_cast<IVApplication *>(d->application.get()));
    d->eventSinks.clear();
}

// Brings the core back to its starting state without telling any filter. The account goes last, so
// accountChanged is sent when everything else has been reset, and only if someone was signed in.
void VHostCore::reset()
{
    // Registrations go first: their owners may be gone already.
    d->coreFilters.clear();
    d->collectionFilters.clear();
    d->serviceFilters.clear();
    d->eventSinks.clear();
    for (VHostDocument *doc : qAsConst(d->documents)) {
        doc->d_func()->filters.clear();
        doc->d_func()->coreNotifies.clear();
    }
    // Runs after the filters were cleared, so closing reaches no registered filter; the Qt signals
    // are still sent.
    closeAll();
    d->promptHandler = nullptr;
    d->openRefusedHandler = nullptr;
    d->saveAsChooser = nullptr;
    d->passwordAsker = nullptr;
    d->appName = QStringLiteral("zel");
    d->appMode = 0;
    d->productVersion = 0;
    d->networkDown = false;
    d->commandsBlocked = false;
    d->frameKind = 1;
    d->secondHostDocument = nullptr;
    setTeamDocumentList(QStringList());
    d->rootPath.clear();
    d->rootPathSet = false;
    if (d->account.loggedIn)
        signOut();
}
