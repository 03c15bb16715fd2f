/*
 * Keeps the rights list of the active document and the avatar strip made from it in step with the
 * server. A rights answer is written into the document, and the strip is then rebuilt from the
 * document's own entries; if pictures are lacking, an avatar request follows. Its answer replaces
 * the strip and starts downloads, whose end composes the pictures and announces the strip. The
 * strips are kept by document guid, the finished pictures in a cache shared by all documents.
 * Guard times keep requests from piling up.
 */
#include "service/currentdocrightdatahandler.h"

#include <QPixmap>
#include <QStringList>

#include <vector>

#include "core/comref.h"
#include <limits>

#include "core/outsidejson.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/resphoststart.h"
#include "service/vxapplymorepermissionhost.h"
#include "service/vxgetdocavatarsresphost.h"
#include "service/vxgetrightsresphost.h"
#include "service/vxpermissionavatarmanager.h"

namespace {

const QString kOthersId = QStringLiteral("-1");
const QString kPersonalId = QStringLiteral("0");

// Empty parts are dropped, so an empty text gives an empty list and not a list with one empty id.
QStringList splitIds(const QString &members)
{
    return members.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Strict on purpose of form: a number 1 or the text "true" does not count as true.
bool isTrue(const Json::Value &value)
{
    return value.isBool() && value.asBool();
}

// The caller must pass an object, because the lookup by name needs one. The fallback is static
// since a reference to it leaves the function.
const Json::Value &arrayMember(const Json::Value &answer, const char *name)
{
    static const Json::Value empty(Json::arrayValue);
    const Json::Value &value = answer[name];
    return value.isArray() ? value : empty;
}

// The key "G-1" also serves as the member list. The entry is cached under its key, so a lookup by
// members finds it again without any user ids.
AvatarItem othersPrincipal()
{
    const QString key = QStringLiteral("G") + kOthersId;
    return {key, key, CurrentDocRightDataHandler::tr("Others"), false,
            fixedPrincipalPicture(QStringLiteral("other_zel_user"))};
}

AvatarItem personalPrincipal()
{
    const QString key = QStringLiteral("D") + kPersonalId;
    return {key, key, CurrentDocRightDataHandler::tr("ZEL Person Account"), false,
            fixedPrincipalPicture(QStringLiteral("zel_personal_account"))};
}

} // namespace

// The name takes the place of the marker in the path pattern, and the single picture goes through
// the same rounding as composed avatars.
QPixmap fixedPrincipalPicture(const QString &name)
{
    const QPixmap picture(svgPathFormat(true).arg(name, 0, QLatin1Char(' ')));
    return roundedAvatarPixmap({picture}, 100);
}

// The handler is created at the first call and not deleted here, so its destructor does not run
// when static objects are torn down.
CurrentDocRightDataHandler *CurrentDocRightDataHandler::instance()
{
    static CurrentDocRightDataHandler *handler = new CurrentDocRightDataHandler;
    return handler;
}

CurrentDocRightDataHandler::CurrentDocRightDataHandler()
{
    // One connection for the handler's whole life: the signal names no document, so
    // onLoadAvatarsFinished works out for itself what the pictures are for.
    connect(VxPermissionAvatarManager::instance(), &VxPermissionAvatarManager::sig_loadAvatarsFinished, this,
            &CurrentDocRightDataHandler::onLoadAvatarsFinished);
}

CurrentDocRightDataHandler::~CurrentDocRightDataHandler()
{
    disconnect(VxPermissionAvatarManager::instance(), nullptr, this, nullptr);
    avatarDownloads.clear();
    principalsByDocument.clear();
    pictureCache.clear();
}

// A pending flag only holds back new requests for kRequestGuardMs. After that it counts as
// expired, so an answer that never comes cannot block the handler for good.
bool CurrentDocRightDataHandler::isGuarded(bool pending, const QElapsedTimer &time)
{
    return pending && time.isValid() && time.elapsed() < kRequestGuardMs;
}

// Shared entry check of both guarded requests. The guard is tested first, and the outputs may be
// used only when the result is true.
bool CurrentDocRightDataHandler::requestTarget(bool pending, const QElapsedTimer &time, QString *guid,
                                               qint64 *companyId)
{
    if (isGuarded(pending, time))
        return false;
    IVDocument *document = activeDocument();
    *guid = documentGuid(document);
    if (!document || guid->isEmpty())
        return false;
    // The requests take the document's server file id as their company id.
    *companyId = documentFileId(document, true);
    return true;
}

bool CurrentDocRightDataHandler::arePicturesLoading(const QString &guid) const
{
    // A matching guid stands in for the pending flag here, hence the fixed true. The same time
    // limit applies, so downloads that never report an end stop blocking new requests.
    return guid == picturesLoadingFor && isGuarded(true, picturesLoadingTime);
}

bool CurrentDocRightDataHandler::requestDocRights()
{
    QString guid;
    qint64 companyId = 0;
    if (!requestTarget(rightsRequestPending, rightsRequestTime, &guid, &companyId))
        return false;
    // Flag, connection and timer are all in place before the request starts, so an answer that
    // comes at once finds them ready.
    rightsRequestPending = true;
    auto *host = new VxGetRightsRespHost(this, QString());
    connect(host, &VRespHost::sig_finishedResp, this, &CurrentDocRightDataHandler::onFinishedRespDocRights);
    rightsRequestTime.start();
    startGetDocRights(guid, companyId, host);
    return true;
}

bool CurrentDocRightDataHandler::requestAvatarDatas()
{
    QString guid;
    qint64 companyId = 0;
    if (!requestTarget(avatarRequestPending, avatarRequestTime, &guid, &companyId))
        return false;
    // The pictures of the last answer for this document are still downloading: they come
    // with sig_finishedDealAvatarDatas, a new request would only fetch the same answer.
    if (arePicturesLoading(guid))
        return false;
    avatarRequestPending = true;
    auto *host = new VxGetDocAvatarsRespHost(this, QString());
    connect(host, &VRespHost::sig_finishedResp, this, &CurrentDocRightDataHandler::onFinishedRespAvatarDatas);
    avatarRequestTime.start();
    startGetDocAvatars(guid, QString::number(companyId), host);
    return true;
}

// Unlike the other two requests this one has no guard, so several may be under way at once. An
// empty guid means the active document; false means that nothing was sent.
bool CurrentDocRightDataHandler::applyMorePermission(int operationIds, const QString &task, QString docGuid)
{
    if (docGuid.isEmpty())
        docGuid = documentGuid(activeDocument());
    if (docGuid.isEmpty())
        return false;
    auto *host = new VxApplyMorePermissionHost(this, task);
    connect(host, &VRespHost::sig_finishedResp, this,
            &CurrentDocRightDataHandler::onFinishedRespApplyMorePermission);
    startApplyMorePermission(docGuid, operationIds, host);
    return true;
}

void CurrentDocRightDataHandler::onFinishedRespApplyMorePermission(const Json::Value &answer)
{
    // The signal carries an int, so the number is asked for within int's limits before it is cast.
    // An answer without a usable result or task gives no signal.
    const std::optional<qint64> result = outsidejson::integer(outsidejson::member(answer, "result"),
                                                              std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max());
    const std::optional<QString> task = outsidejson::text(outsidejson::member(answer, "task"));
    if (!result || !task)
        return;
    emit sig_finishedApplyMorePermission(static_cast<int>(*result), *task);
}

void CurrentDocRightDataHandler::onFinishedRespDocRights(const Json::Value &answer)
{
    // Cleared before any check, so that an unusable answer also makes room for the next request.
    rightsRequestPending = false;
    if (!answer.isObject() || answer["docrights"].isNull())
        return;
    // Rights of a document that is no longer the active one must not land in it.
    const Json::Value &guid = answer["docGuid"];
    // The user may have switched documents while the request ran, so the answer's guid is compared
    // with the document active now.
    if (!guid.isString() || QString::fromStdString(guid.asString()) != documentGuid(activeDocument()))
        return;
    const bool bEnt = answer["bEnt"].isBool() && answer["bEnt"].asBool();
    if (!hasUsablePrincipal(answer["docrights"]))
        return;
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (security && security->rightsChanged() != 0) {
        // Unsaved rights edits are not replaced by the server's list: they stay, and the
        // list is asked again once the document is saved.
        refreshAfterSave.insert(QString::fromStdString(guid.asString()));
    } else {
        // A list the host refused to take (an account without the manage right) leaves
        // the document's own list, which is then the one shown.
        const DocRightsWrite written = writeDocRights(answer["docrights"], bEnt);
        if (written == DocRightsWrite::Unusable)
            return;
        // The server's list is no local edit.
        if (written == DocRightsWrite::Written && security)
            security->setRightsChanged(0);
    }
    // Reached after a refused write and with unsaved edits as well: the strip is built from what
    // the document holds, not from the answer.
    dealDocRights();
    emit sig_finishedDealDocRights();
}

void CurrentDocRightDataHandler::documentSaved(IVDocument *document)
{
    const QString guid = documentGuid(document);
    if (guid.isEmpty() || document != activeDocument() || !refreshAfterSave.contains(guid))
        return;
    // The mark goes only when a request really started. If the guard holds it back, the mark stays
    // and the next save tries again.
    if (requestDocRights())
        refreshAfterSave.remove(guid);
}

namespace {

// A rights list entry by value: the host's items are the document's live entries.
struct HeldPrincipal
{
    QString id;
    int type = 0;
    unsigned int rights = 0;
    QString title;
};

// Fails at the first unreadable entry instead of skipping it: the copy is used to restore the
// list, and a skipped entry would be lost for good. After a failure *out may hold the entries read
// so far.
bool readPrincipals(IVDocumentRights *rights, std::vector<HeldPrincipal> *out)
{
    int count = 0;
    if (FAILED(rights->count(&count)))
        return false;
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(rights->item(i, entry.put())) || !entry)
            return false;
        out->push_back({tlv::fromBstr(entry->principalId()), entry->principalType(), entry->rightsBits(),
                        tlv::fromBstr(entry->title())});
    }
    return true;
}

// The same calls the refresh writes with, so an account that could write may put back.
void putPrincipalsBack(IVDocumentRights *rights, const std::vector<HeldPrincipal> &held)
{
    // Clears first, because a write that broke off may have left some of the new entries behind.
    rights->clearPrincipals();
    for (const HeldPrincipal &p : held) {
        ComRef<IVPermission> entry;
        rights->setPrincipal(reinterpret_cast<const OLECHAR *>(p.id.utf16()), p.type, p.rights, entry.put());
        if (entry && !p.title.isEmpty())
            entry->setTitle(reinterpret_cast<const OLECHAR *>(p.title.utf16()));
    }
}

} // namespace

// Unusable means there is no list to write to or nothing worth writing, Refused that the host did
// not go along, Written that the new list stands. Only the last one enables the rights and updates
// the principal counts.
DocRightsWrite writeDocRights(const Json::Value &docRights, bool bEnt)
{
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    // A list the host could not take any entry of would leave the document enabled for
    // nobody: the old list stays.
    if (!rights || !hasUsablePrincipal(docRights))
        return DocRightsWrite::Unusable;
    // All or nothing: without the list as it was, and the account's own permission to put
    // back, nothing is changed.
    ComRef<IVPermission> current;
    std::vector<HeldPrincipal> before;
    // The copy has to be taken before the clearing below, since the entries are live objects of
    // the document.
    if (FAILED(rights->currentPermission(current.put())) || !readPrincipals(rights, &before))
        return DocRightsWrite::Refused;
    const bool cleared = SUCCEEDED(rights->clearPrincipals());
    // The counts are those of what the host kept, not of what was sent; a list read back
    // empty after the host took entries is no answer.
    int taken = 0;
    int takenOthers = 0;
    int users = 0;
    int others = 0;
    // The steps run in order and stop at the first failure. If the host reports 2 entries taken
    // but the list reads back with 0 users and 0 others, the write counts as failed and the old
    // list is put back.
    const bool written = cleared
                         && SUCCEEDED(applyPrincipalsToRightsCounting(docRights, rights, bEnt, &taken, &takenOthers))
                         && documentListCounts(rights, &users, &others)
                         && (users + others > 0 || taken + takenOthers == 0);
    // If the clearing itself failed, nothing new was written and there is nothing to restore.
    if (cleared && !written)
        putPrincipalsBack(rights, before);
    // Put back also after a refusal: it ends the refresh for the host.
    if (current)
        rights->setCurrentPermission(current->principalId(), current->principalType(), current->rightsBits(), nullptr);
    if (!written)
        return DocRightsWrite::Refused;
    rights->setEnabled(1);
    security->setPrincipalCounts(users, others);
    return DocRightsWrite::Written;
}

bool writeDocRightsToActiveDocument(const Json::Value &docRights, bool bEnt)
{
    return writeDocRights(docRights, bEnt) == DocRightsWrite::Written;
}

// Rebuilds the strip from the document's entries, using cached pictures or the members known from
// a running download. False means there is no document, guid or rights list; an empty strip is
// still stored and gives true.
bool CurrentDocRightDataHandler::dealDocRights()
{
    IVDocument *document = activeDocument();
    const QString guid = documentGuid(document);
    IVDocumentRights *rights = activeDocumentRights();
    if (!document || guid.isEmpty() || !rights)
        return false;
    // Stays 0 if the call fails, which leads to an empty strip.
    int count = 0;
    rights->count(&count);
    const QString creator = documentCreatorId(document);
    // The principals of an answer whose pictures are still downloading stay on the list: the
    // composition that follows pictures and caches only what the list holds, so dropping them
    // would lose the downloaded pictures and ask for the same answer again.
    const QVector<AvatarItem> awaiting =
        arePicturesLoading(guid) ? principalsByDocument.value(guid) : QVector<AvatarItem>();
    // Only the member ids are taken over; the picture stays null until the download ends. A group
    // "G12" starts with members "12" and gets, say, "7,8", which tells the later composition whose
    // pictures to use.
    const auto takeAwaited = [&awaiting](AvatarItem *item) {
        for (const AvatarItem &answered : awaiting) {
            if (answered.key == item->key) {
                item->members = answered.members;
                return true;
            }
        }
        return false;
    };
    QVector<AvatarItem> list;
    int userCount = 0;
    int groupCount = 0;
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(rights->item(i, entry.put())) || !entry)
            continue;
        const QString id = tlv::fromBstr(entry->principalId());
        const int type = entry->principalType();
        const QString name = tlv::fromBstr(entry->title());
        // The creator is not shown, which is why one user is subtracted from the host's count
        // further down.
        if (id.isEmpty() || id == creator)
            continue;
        AvatarItem item{principalKey(id, type), id, name, type == principal::User, QPixmap()};
        bool fixed = true;
        if (type == principal::Department && id == kPersonalId)
            item = personalPrincipal();
        else if (type == principal::Group && id == kOthersId)
            item = othersPrincipal();
        else if (type == principal::Template)
            item.picture = fixedPrincipalPicture(QStringLiteral("template"));
        else
            fixed = false;
        if (fixed) {
            // Fixed principals need no download. They are added before the limit below is tested,
            // so "Others" still appears after three ordinary groups, while counting as a group
            // itself.
            pictureCache.insert(item.key, item);
            list.append(item);
            ++groupCount;
            continue;
        }
        // An entry with neither a picture nor awaited members is left out and not counted. That
        // shortfall is what sets off the avatar request at the end.
        if (!findCachedAvatar(item.members, item.key, &item) && !takeAwaited(&item))
            continue;
        if (item.isUser)
            ++userCount;
        else
            ++groupCount;
        // Tested after counting: the fourth user or group ends the loop without being added.
        if (userCount > 3 || groupCount > 3)
            break;
        list.append(item);
    }
    principalsByDocument.insert(guid, list);

    int hostUsers = 0;
    int hostGroups = 0;
    documentPrincipalCounts(&hostUsers, &hostGroups);
    // With 5 users and 1 group in the document, the strip needs min(4, 3) = 3 users and min(1, 3)
    // = 1 group; 2 users found lead to a request. With a user count of 0 the bound is -1 and asks
    // for nothing.
    if (groupCount < qMin(hostGroups, 3) || userCount < qMin(hostUsers - 1, 3))
        requestAvatarDatas();
    return true;
}

// Looks in three steps: the exact member list, then an entry whose ids pass teamMemberIdsContain,
// then the principal's key. The last two also replace the members with those of the entry found,
// so that members and picture belong together. An item without members is never found, not even by
// its key.
bool CurrentDocRightDataHandler::findCachedAvatar(const QString &members, const QString &key, AvatarItem *out) const
{
    const QStringList ids = splitIds(members);
    if (ids.isEmpty() || !out)
        return false;
    const auto exact = pictureCache.constFind(members);
    if (exact != pictureCache.constEnd()) {
        out->picture = exact->picture;
        return true;
    }
    for (auto it = pictureCache.cbegin(); it != pictureCache.cend(); ++it) {
        if (teamMemberIdsContain(ids, splitIds(it.key()))) {
            // Callers pass the item's own members and key by reference along with the item, so
            // neither may be read again after this write.
            out->members = it->members;
            out->picture = it->picture;
            return true;
        }
    }
    for (auto it = pictureCache.cbegin(); it != pictureCache.cend(); ++it) {
        if (it->key == key) {
            out->members = it->members;
            out->picture = it->picture;
            return true;
        }
    }
    return false;
}

// False means that no strip has been built for the active document yet; true with an empty list
// means that there is nothing to show.
bool CurrentDocRightDataHandler::currentDocRights(QVector<AvatarItem> *out)
{
    const QString guid = documentGuid(activeDocument());
    if (guid.isEmpty() || !principalsByDocument.contains(guid))
        return false;
    if (out)
        *out = principalsByDocument.value(guid);
    return true;
}

// Takes a strip key apart again: "G15" becomes id "15" of type group, while a key without one of
// the three letters is a user id. True says that the lookup was made, not that it found an entry,
// so the caller has to check *entry.
bool CurrentDocRightDataHandler::principalEntry(const QString &key, IVPermission **entry)
{
    IVDocumentRights *rights = activeDocumentRights();
    if (key.isEmpty() || !rights)
        return false;
    QString id = key;
    int type = principal::User;
    const QChar first = key.at(0);
    if (first == QLatin1Char('D'))
        type = principal::Department;
    else if (first == QLatin1Char('G'))
        type = principal::Group;
    else if (first == QLatin1Char('T'))
        type = principal::Template;
    if (type != principal::User)
        id = key.mid(1);
    rights->findPrincipal(reinterpret_cast<const OLECHAR *>(id.utf16()), type, entry);
    return true;
}

// --- avatar answer

namespace {

// An avatar answer's id: an integral number of any size, as its exact digits.
std::optional<QString> avatarId(const Json::Value &value)
{
    // Only JSON numbers are accepted, so an id sent as text, such as "15", gives no value and its
    // entry is skipped.
    return value.isNumeric() ? outsidejson::id(value) : std::nullopt;
}

} // namespace

// The id decides success. A missing address is no failure and leaves avatarUrl as the caller set
// it up.
bool CurrentDocRightDataHandler::parseUserAvatar(const Json::Value &user, AvatarDownload *out)
{
    const Json::Value &userValue = outsidejson::member(user, "user_id");
    const std::optional<QString> userId = avatarId(userValue);
    if (!userId || !out)
        return false;
    out->userId = *userId;
    if (user["avatar"].isString())
        out->avatarUrl = QString::fromStdString(user["avatar"].asString());
    return true;
}

// Used for deleted principals and for groups without readable members. A name already known is
// kept, and the member list is not touched.
void CurrentDocRightDataHandler::applyDefaultAvatar(AvatarItem *item)
{
    item->picture = fixedPrincipalPicture(QStringLiteral("specify_person_default"));
    if (item->name.isEmpty())
        item->name = tr("No Permission To View");
}

bool CurrentDocRightDataHandler::principalName(const QString &key, QString *name)
{
    QString id = key;
    // The document's entries carry bare ids, so the type letter is cut off: "G15" is compared as
    // "15".
    if (id.startsWith(QLatin1Char('D')) || id.startsWith(QLatin1Char('G')) || id.startsWith(QLatin1Char('T')))
        id = id.mid(1);
    IVDocumentRights *rights = activeDocumentRights();
    if (!rights)
        return false;
    int count = 0;
    rights->count(&count);
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(rights->item(i, entry.put())) || !entry)
            continue;
        if (tlv::fromBstr(entry->principalId()) == id) {
            if (name)
                *name = tlv::fromBstr(entry->title());
            return true;
        }
    }
    return false;
}

void CurrentDocRightDataHandler::onFinishedRespAvatarDatas(const Json::Value &answer)
{
    if (!activeDocument())
        return;
    avatarRequestPending = false;
    // Every member is read by its form; an answer of another shape changes nothing.
    dealAvatarAnswer(answer);
}

// Reads users, then groups and departments, then templates into local lists, and only then stores
// the strip. Principals whose picture is not cached are listed with a null picture and their users
// collected in loads, which decides whether the strip is announced now or after the download.
void CurrentDocRightDataHandler::dealAvatarAnswer(const Json::Value &answer)
{
    // The object test has to come first, since the lookups by name need an object.
    if (!answer.isObject() || !answer["fileGuid"].isString() || answer["fileGuid"].asString().empty())
        return;
    const QString fileGuid = QString::fromStdString(answer["fileGuid"].asString());
    const QString creator = documentCreatorId(activeDocument());
    QVector<AvatarDownload> downloads;
    QVector<AvatarItem> list;
    QMap<QString, QString> loads;
    // Kept entries wait here, so the cache lookups made while reading the answer do not see them
    // yet.
    QMap<QString, AvatarItem> cached;

    // Shown with its picture as it is, and remembered once the answer has been read.
    auto keep = [&list, &cached](const AvatarItem &item) {
        list.append(item);
        cached.insert(item.key, item);
    };

    for (const Json::Value &user : arrayMember(answer, "users")) {
        AvatarDownload record;
        if (!parseUserAvatar(user, &record) || record.userId == creator)
            continue;
        AvatarItem item{record.userId, record.userId, QString(), true, QPixmap()};
        if (isTrue(user["deleted"])) {
            applyDefaultAvatar(&item);
            keep(item);
            continue;
        }
        // A user missing from the document's list is shown by id.
        if (!principalName(item.key, &item.name))
            item.name = item.key;
        // Recorded even if the picture is cached, while loads takes only users without one.
        // onLoadAvatarsFinished goes through all records.
        downloads.append(record);
        if (!findCachedAvatar(item.members, item.key, &item))
            loads.insert(record.userId, record.avatarUrl);
        list.append(item);
    }
    // Must come before the groups are read: addMembersPrincipal appends to this member, and a
    // later assignment would drop the group members' records.
    avatarDownloads = downloads;

    // Groups and departments; a department without "users" is left out even when deleted.
    struct Kind
    {
        const char *member;
        const char *idKey;
        QString prefix;
        QString fixedId;
        AvatarItem fixed;
        bool usersFirst;
    };
    // One row holds what differs between the two kinds. In the first, group id 15 gives the key
    // "G15", and the id "-1" stands for the ready-made "Others" entry.
    const Kind kinds[] = {{"groups", "group_id", QStringLiteral("G"), kOthersId, othersPrincipal(), false},
                          {"depts", "dept_id", QStringLiteral("D"), kPersonalId, personalPrincipal(), true}};
    for (const Kind &kind : kinds) {
        for (const Json::Value &entry : arrayMember(answer, kind.member)) {
            const Json::Value &idValue = outsidejson::member(entry, kind.idKey);
            const std::optional<QString> entryId = avatarId(idValue);
            if (!entryId)
                continue;
            const QString id = *entryId;
            if (id == kind.fixedId) {
                keep(kind.fixed);
                continue;
            }
            if (kind.usersFirst && !entry["users"].isArray())
                continue;
            AvatarItem item{kind.prefix + id, QString(), QString(), false, QPixmap()};
            if (isTrue(entry["deleted"])) {
                applyDefaultAvatar(&item);
                keep(item);
                continue;
            }
            addMembersPrincipal(entry, item, &list, &loads);
        }
    }

    for (const Json::Value &entry : arrayMember(answer, "templates")) {
        const Json::Value &templateValue = outsidejson::member(entry, "template_id");
        const std::optional<QString> templateId
            = avatarId(templateValue);
        if (!templateId)
            continue;
        AvatarItem item{QStringLiteral("T") + *templateId, QString(),
                        QString(), false, QPixmap()};
        if (isTrue(entry["deleted"])) {
            applyDefaultAvatar(&item);
        } else {
            if (!principalName(item.key, &item.name))
                item.name = item.key;
            // The key serves as the member list, so a later lookup by members finds the entry
            // cached under that key. A deleted template keeps an empty list and its default
            // picture.
            item.members = item.key;
            item.picture = fixedPrincipalPicture(QStringLiteral("template"));
        }
        keep(item);
    }

    // Everything read: only now the document's list is replaced.
    for (auto it = cached.cbegin(); it != cached.cend(); ++it)
        pictureCache.insert(it.key(), it.value());
    principalsByDocument.insert(fileGuid, list);
    // With nothing to download the strip is complete and announced at once; otherwise
    // onLoadAvatarsFinished announces it.
    if (loads.isEmpty()) {
        emit sig_finishedDealAvatarDatas();
    } else {
        // Set before the download starts, because the end of the download clears it. Set
        // afterwards, a download that ends within the call would leave the document marked as
        // loading.
        picturesLoadingFor = fileGuid;
        picturesLoadingTime.start();
        VxPermissionAvatarManager::instance()->loadAvatars(loads);
    }
}

// Adds a group or department shown by its members' pictures. The item is a copy that is completed
// here; without a "users" array nothing is added to the strip.
void CurrentDocRightDataHandler::addMembersPrincipal(const Json::Value &entry, AvatarItem item,
                                                     QVector<AvatarItem> *list, QMap<QString, QString> *loads)
{
    if (!principalName(item.key, &item.name))
        item.name = item.key;
    if (!entry["users"].isArray())
        return;
    QStringList ids;
    QMap<QString, QString> memberLoads;
    for (const Json::Value &user : entry["users"]) {
        AvatarDownload record;
        if (!parseUserAvatar(user, &record))
            continue;
        // The list keeps the answer's order, so users 7 and 8 become "7,8", the text under which
        // the composed picture is cached later. The map beside it holds one address for each id.
        ids.append(record.userId);
        avatarDownloads.append(record);
        memberLoads.insert(record.userId, record.avatarUrl);
    }
    item.members = ids.join(QLatin1Char(','));
    // No readable member means no picture to compose, so the default one is used and cached under
    // the key.
    if (item.members.isEmpty()) {
        applyDefaultAvatar(&item);
        list->append(item);
        pictureCache.insert(item.key, item);
        return;
    }
    if (!findCachedAvatar(item.members, item.key, &item)) {
        for (auto it = memberLoads.cbegin(); it != memberLoads.cend(); ++it)
            loads->insert(it.key(), it.value());
    }
    // Added even without a picture: the composition after the download fills only what is on the
    // list.
    list->append(item);
}

// Collects the downloaded pictures, asks again for missing ones a limited number of times, then
// composes the strip of the active document and announces it.
void CurrentDocRightDataHandler::onLoadAvatarsFinished()
{
    const QString guid = documentGuid(activeDocument());
    if (guid.isEmpty())
        return;
    VxPermissionAvatarManager *manager = VxPermissionAvatarManager::instance();
    QMap<QString, QString> missing;
    for (AvatarDownload &record : avatarDownloads) {
        if (!manager->avatar(record.userId, &record.picture) || record.picture.isNull())
            missing.insert(record.userId, record.avatarUrl);
    }
    // Each further round asks only for the users still missing and returns without a signal, so
    // views wait. After kMaxAvatarRetries rounds the strip is composed from what has arrived.
    if (!missing.isEmpty() && m_avatarRetryCount < kMaxAvatarRetries) {
        ++m_avatarRetryCount;
        manager->loadAvatars(missing);
        return;
    }
    m_avatarRetryCount = 0;
    // Ends the loading state, so that a new avatar request for the document is no longer held
    // back.
    picturesLoadingFor.clear();
    // Creates an empty strip if the document has none. The loop changes the stored items in place
    // through this reference.
    QVector<AvatarItem> &list = principalsByDocument[guid];
    for (AvatarItem &item : list) {
        if (findCachedAvatar(item.members, item.key, &item))
            continue;
        QVector<QPixmap> pictures;
        // A missing member does not stop the composition: for "7,8,9" without a picture for 8,
        // those of 7 and 9 are used.
        for (const QString &id : splitIds(item.members)) {
            QPixmap picture;
            if (manager->avatar(id, &picture) && !picture.isNull())
                pictures.append(picture);
        }
        // The item keeps what it has, either a null picture or the default one of a deleted
        // principal.
        if (pictures.isEmpty())
            continue;
        item.picture = roundedAvatarPixmap(pictures, 100);
        // Cached under the member list and not the key, so another principal with the same members
        // can use the picture as well.
        pictureCache.insert(item.members, item);
    }
    emit sig_finishedDealAvatarDatas();
}
