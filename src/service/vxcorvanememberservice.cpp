#include "service/vxcorvanememberservice.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QThreadPool>

#include <json/reader.h>
#include <json/writer.h>

#include <limits>

#include "core/outsidejson.h"
#include "service/memberhistoryfile.h"
#include "service/moduleservices.h"
#include "service/memberrecords.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxcorvaneoptrunable.h"
#include "service/wholereply.h"
#include "vapplication.h"
#include "vclientinfoheader.h"
#include "vsecuritydocumentclient.h"
#include "vzeluserinfo.h"

namespace {

VCloudAccountService *hostAccountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

VZELUserInfo hostUser()
{
    VZELUserInfo info;
    if (VCloudAccountService *service = hostAccountService())
        service->userInfo(&info);
    return info;
}

// The contact under which a member is remembered: its e-mail, else its phone number.
QString contactOf(const MemberItem &member)
{
    if (isValidEmail(member.email))
        return member.email.toLower();
    if (isValidPhoneNumber(member.phonenumber))
        return member.phonenumber.toLower();
    return QString();
}

} // namespace

void requestUserLogin()
{
    if (VCloudAccountService *service = hostAccountService())
        service->showSignIn(1, QString(), QString());
}

bool isUserLogined()
{
    return hostUser().logined();
}

bool isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\w)+(\\.\\w+)*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool isValidPhoneNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(text).hasMatch();
}

VxCorvaneMemberService::VxCorvaneMemberService(QObject *parent)
    : QObject(parent)
    , m_networkManager(new QNetworkAccessManager(this))
    , m_fetchPool(new QThreadPool(this))
{
    qRegisterMetaType<Json::Value>("Json::Value");
    qRegisterMetaType<MemberItem>("MemberItem");
    connect(m_networkManager, &QNetworkAccessManager::finished, this,
            &VxCorvaneMemberService::onReplyFinished);
    m_avatarTimer.setInterval(0);
    connect(&m_avatarTimer, &QTimer::timeout, this, &VxCorvaneMemberService::requestQueuedAvatars);
    if (VCloudAccountService *service = hostAccountService())
        connect(service, &VCloudAccountService::userInfoChange, this,
                &VxCorvaneMemberService::onUserLoginInfoChange);
    VSecurityDocumentClient::SetEnablePersonalGrpRights(true);
    moduleservices::userChanged();
}

VxCorvaneMemberService::~VxCorvaneMemberService()
{
    if (m_fetchPool->waitForDone(m_shutdownWaitMs))
        return;
    // Fetches still running are released and delete themselves when they end; the pool,
    // whose threads run them, is kept for the rest of the process.
    const QList<VxCorvaneOptRunable *> fetches =
        findChildren<VxCorvaneOptRunable *>(QString(), Qt::FindDirectChildrenOnly);
    for (VxCorvaneOptRunable *fetch : fetches) {
        if (!m_fetchPool->tryTake(fetch))
            fetch->abandon();
    }
    m_fetchPool->setParent(nullptr);
    static auto *leftPools = new QList<QThreadPool *>;
    leftPools->append(m_fetchPool);
}

QString VxCorvaneMemberService::callService(const QString &method, const QStringList &args,
                                            const char *slot)
{
    VCloudAccountService *service = hostAccountService();
    if (!service)
        return QString();
    return service->call(method, args, this, QString::fromLatin1(slot));
}

void VxCorvaneMemberService::requestCompanyInfo()
{
    requestCompanyId();
    requestGroupIdList();
}

void VxCorvaneMemberService::requestCompanyId()
{
    if (hostAccountService())
        m_companyIdRequestId = callService(QStringLiteral("getCompanyId"), {}, "onCompanyIdResponse");
}

void VxCorvaneMemberService::requestGroupIdList()
{
    if (hostAccountService())
        m_groupIdListRequestId = callService(QStringLiteral("getGroupIdList"), {}, "onGroupIdListResponse");
}

void VxCorvaneMemberService::requestCompanyMembers(const QString &companyId)
{
    if (companyId.isEmpty() || !hostAccountService())
        return;
    m_pendingCompanyRequests.append(callService(QStringLiteral("getCompanyMemberInfoList"),
                                                companyId.split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                                "onCompanyMemberInfoListReponse"));
}

void VxCorvaneMemberService::requestGroupMembers(const QString &groupId)
{
    if (groupId.isEmpty() || !hostAccountService())
        return;
    m_pendingGroupRequests.append(callService(QStringLiteral("getGroupMemberInfoList"),
                                              groupId.split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                              "onGroupMemberInfoListReponse"));
}

void VxCorvaneMemberService::requestTeamInfo(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty() || !hostAccountService())
        return;
    const QString id = callService(QStringLiteral("getGroupMemberInfoList"), {second, first},
                                   "onTeamInfoReponse");
    m_teamRequests.insert(id, second);
}

QString VxCorvaneMemberService::searchAccount(const QString &text)
{
    QString type;
    if (isValidEmail(text))
        type = QStringLiteral("email");
    else if (isValidPhoneNumber(text))
        type = QStringLiteral("phone");
    const QString requestId = type.isEmpty() || !hostAccountService()
                                  ? QString()
                                  : callService(QStringLiteral("checkContentByPhoneEmail"), {type, text},
                                                "onCheckInfoExist");
    if (requestId.isEmpty())
        emit searchFailed();
    return requestId;
}

bool VxCorvaneMemberService::checkAccountExists(const QString &type, const QString &text)
{
    const bool knownType = type.compare(QLatin1String("email"), Qt::CaseInsensitive) == 0
                           || type.compare(QLatin1String("phone"), Qt::CaseInsensitive) == 0;
    if (!knownType || text.isEmpty() || !hostAccountService())
        return false;
    callService(QStringLiteral("checkContentByPhoneEmail"), {type, text}, "onCheckInfoExist");
    return true;
}

void VxCorvaneMemberService::requestUserInfo(const QString &userId, const QString &slot)
{
    if (userId.isEmpty() || !hostAccountService())
        return;
    callService(QStringLiteral("getMemberInfoByUserId"), {userId}, slot.toLatin1().constData());
}

void VxCorvaneMemberService::requestAvatar(const QString &url, const QString &userId)
{
    if (url.isEmpty())
        return;
    // Avatars come from web servers only: an address from an answer must not read local files.
    const QUrl address = QUrl::fromEncoded(url.toUtf8());
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    if (m_avatarRequests.contains(userId))
        return;
    QNetworkRequest request(address);
    AddClientInfoHeader(&request);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_networkManager->get(request);
    reply->setProperty("userid", userId);
    m_avatarRequests.insert(userId);
}

void VxCorvaneMemberService::requestAvatarIfNotCached(const MemberItem &member)
{
    VxCorvaneHeadIconMgr *icons = VxCorvaneHeadIconMgr::instance();
    if (!icons || icons->hasCachedIcon(member.userid) || member.pic.isEmpty())
        return;
    m_avatarQueue.emplace_back(member.pic, member.userid);
    if (!m_avatarTimer.isActive())
        m_avatarTimer.start();
}

void VxCorvaneMemberService::requestQueuedAvatars()
{
    // About a frame's worth of requests between two passes of the event loop.
    constexpr int kBatch = 50;
    VxCorvaneHeadIconMgr *icons = VxCorvaneHeadIconMgr::instance();
    for (int i = 0; i < kBatch && !m_avatarQueue.empty(); ++i) {
        const std::pair<QString, QString> next = std::move(m_avatarQueue.front());
        m_avatarQueue.pop_front();
        if (icons && !icons->hasCachedIcon(next.second))
            requestAvatar(next.first, next.second);
    }
    if (m_avatarQueue.empty())
        m_avatarTimer.stop();
}

void VxCorvaneMemberService::onReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    m_avatarRequests.remove(reply->property("userid").toString());
    if (!isWholeReply(reply))
        return;
    const QByteArray bytes = reply->readAll();
    if (VxCorvaneHeadIconMgr *icons = VxCorvaneHeadIconMgr::instance())
        icons->saveIcon(reply->property("userid").toString(), bytes);
}

void VxCorvaneMemberService::onCompanyIdResponse(bool ok, const QString &requestId,
                                                 const VRpcResponse &response)
{
    if (isStopped())
        return;
    if (!ok) {
        emit commpanyInfoError();
        return;
    }
    if (requestId != m_companyIdRequestId)
        return;
    m_companyIdRequestId.clear();

    const QString companyId = response.value(QStringLiteral("companyID"), QString());
    const QStringList parts = companyId.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    m_companyMemberMap.clear();
    if (parts.size() != 2) {
        emit commpanyInfoError();
        return;
    }
    if (!parts.at(0).isEmpty() && !parts.at(1).isEmpty()) {
        m_pendingCompanyRequests.clear();
        requestCompanyMembers(companyId);
        m_companyMemberMap.insert(parts.at(1), MemberItemVector());
    }
    emit companyInfoBack();
}

void VxCorvaneMemberService::onGroupIdListResponse(bool ok, const QString &requestId,
                                                   const VRpcResponse &response)
{
    if (isStopped())
        return;
    if (!ok) {
        emit groudInfoError();
        return;
    }
    if (requestId != m_groupIdListRequestId)
        return;
    m_groupIdListRequestId.clear();

    const QStringList ids = response.value(QStringLiteral("groupIdList"), QString())
                                .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    m_groupMemberMap.clear();
    m_pendingGroupRequests.clear();
    for (const QString &id : ids) {
        const QStringList parts = id.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            continue;
        requestGroupMembers(id);
        m_groupMemberMap.insert(parts.at(1), MemberItemVector());
    }
    emit groupInfoBack();
}

void VxCorvaneMemberService::onCompanyMemberInfoListReponse(bool ok, const QString &requestId,
                                                            const VRpcResponse &response)
{
    // Deliberately not stopped: the company list is still stored and announced at quit.
    if (!ok) {
        emit commpanyInfoError();
        return;
    }
    if (!m_pendingCompanyRequests.contains(requestId))
        return;
    storeMemberList(response.value(QStringLiteral("companyMemberInfoList"), QString()),
                    MemberRecordLayout::Company, &m_companyMemberMap);
    emit companyItemsBack();
}

void VxCorvaneMemberService::onGroupMemberInfoListReponse(bool ok, const QString &requestId,
                                                          const VRpcResponse &response)
{
    if (isStopped())
        return;
    if (!ok) {
        emit groudInfoError();
        return;
    }
    if (!m_pendingGroupRequests.contains(requestId))
        return;
    const QString key = storeMemberList(response.value(QStringLiteral("groupMemberInfoList"), QString()),
                                        MemberRecordLayout::Group, &m_groupMemberMap);
    emit groupItemsBack(key);
}

QString VxCorvaneMemberService::storeMemberList(const QString &list, MemberRecordLayout layout,
                                               QMap<QString, MemberItemVector> *map)
{
    QString key;
    const MemberItemVector members = parseMemberList(list, layout, &key);
    // The map holds only the latest answer of its kind.
    map->clear();
    MemberItemVector &stored = (*map)[key];
    for (const MemberItem &member : members) {
        requestAvatarIfNotCached(member);
        stored.append(member);
    }
    return key;
}

void VxCorvaneMemberService::onTeamInfoReponse(bool ok, const QString &requestId,
                                               const VRpcResponse &response)
{
    if (isStopped() || !ok || !m_teamRequests.contains(requestId))
        return;
    const QString groupId = m_teamRequests.take(requestId);
    QString key;
    const MemberItemVector members = parseMemberList(
        response.value(QStringLiteral("groupMemberInfoList"), QString()), MemberRecordLayout::Group, &key);
    QStringList userIds;
    for (const MemberItem &member : members)
        userIds.append(member.userid);
    emit teamInfoBack(key, groupId, userIds);
}

bool VxCorvaneMemberService::memberFromUserInfo(const VRpcResponse &response, MemberItem *member) const
{
    const std::string text = response.value(QStringLiteral("userInfo"), QString()).toStdString();
    Json::Value user;
    if (!outsidejson::parse(text, &user) || !user.isObject())
        return false;
    // A user id that is not a 32-bit number names no account: a failed answer.
    const std::optional<qint64> id = outsidejson::integer(user["userid"], std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max());
    if (!id)
        return false;
    auto text8 = [&user](const char *key) {
        const Json::Value &value = user[key];
        return value.isString() ? QString::fromStdString(value.asString()) : QString();
    };
    member->userid = QString::number(*id);
    member->nickname = text8("nickname");
    member->email = text8("email");
    member->phonenumber = text8("phonenumber");
    member->account = text8("account");
    member->pic = text8("pic");
    if (member->email.isEmpty())
        member->email = response.value(QStringLiteral("email"), QString());
    return true;
}

void VxCorvaneMemberService::onUserInfoRespone(bool, const QString &, const VRpcResponse &response)
{
    if (isStopped())
        return;
    MemberItem member;
    if (!memberFromUserInfo(response, &member))
        return;
    requestAvatarIfNotCached(member);
    emit userInfoArrived(member);
}

void VxCorvaneMemberService::onCheckUserInfoRespone(bool, const QString &, const VRpcResponse &response)
{
    MemberItem member;
    if (!memberFromUserInfo(response, &member)) {
        emit searchFailed();
        return;
    }
    requestAvatarIfNotCached(member);
    emit searchFinished(member);
}

void VxCorvaneMemberService::onSearchReponse(bool ok, const QString &, const VRpcResponse &response)
{
    if (!ok || isStopped())
        return;
    MemberItem member;
    if (memberFromRecord(response.value(QStringLiteral("memberInfo"), QString()), MemberRecordLayout::Group,
                         &member)) {
        requestAvatarIfNotCached(member);
        if (!member.userid.isEmpty() && !member.nickname.isEmpty()) {
            emit searchFinished(member);
            return;
        }
    }
    emit searchFailed();
}

void VxCorvaneMemberService::onCheckInfoExist(bool ok, const QString &requestId, const VRpcResponse &response)
{
    if (!ok) {
        emit searchAnswered(requestId, QString());
        emit searchFailed();
        return;
    }
    const QString userId = response.value(QStringLiteral("UserId"), QString());
    if (response.value(QStringLiteral("ResultCode"), QString()).compare(QLatin1String("0"), Qt::CaseInsensitive) == 0
        && !userId.isEmpty()) {
        emit searchAnswered(requestId, userId);
        emit searchFinished2(userId);
    } else {
        emit searchAnswered(requestId, QString());
        emit searchFailed();
    }
}

void VxCorvaneMemberService::onUserLoginInfoChange(int)
{
    emit userLoginFinish(isUserLogined());
    moduleservices::userChanged();
}

void VxCorvaneMemberService::stop()
{
    m_stopped.store(true);
    if (VxCorvaneHeadIconMgr *icons = VxCorvaneHeadIconMgr::instance())
        icons->stopPendingSaves();
}

// Recent-members history.

void VxCorvaneMemberService::readHistoryFile(const QString &key)
{
    HistoryEntryList entries;
    if (memberhistory::readEntries(key, &entries))
        m_historyFileEntries[key] = entries;
}

void VxCorvaneMemberService::loadHistory(const QString &key, bool readFile)
{
    if (!m_historyFileEntries.contains(key) && readFile)
        readHistoryFile(key);
    const auto found = m_historyFileEntries.constFind(key);
    if (found == m_historyFileEntries.constEnd() || found->isEmpty()) {
        emit historyFinished(MemberItem());
        return;
    }
    const HistoryEntryList entries = *found;
    int n = 0;
    for (const HistoryEntry &entry : entries) {
        if (n >= memberhistory::kMaxLines)
            break;
        MemberItem member;
        member.userid = entry.userid.isEmpty() ? QStringLiteral("UnknownId_%1").arg(n) : entry.userid;
        member.nickname = entry.nickname;
        if (isValidEmail(entry.contact))
            member.email = entry.contact.toLower();
        else if (isValidPhoneNumber(entry.contact))
            member.phonenumber = entry.contact.toLower();
        else
            continue;
        m_loadedHistory[key].prepend(member);
        m_historyMembers[key].prepend(member);
        emit historyFinished(member);
        ++n;
    }
}

bool VxCorvaneMemberService::historyContains(const QString &key, const QString &contact) const
{
    const auto found = m_historyFileEntries.constFind(key);
    if (found == m_historyFileEntries.constEnd())
        return false;
    for (const HistoryEntry &entry : *found)
        if (entry.contact.compare(contact, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void VxCorvaneMemberService::addPendingHistory(const QString &key, const MemberItem &member)
{
    const HistoryEntry entry{contactOf(member), member.nickname, member.userid};
    QList<HistoryEntry> &pending = m_pendingHistory[key];
    pending.removeOne(entry);
    pending.append(entry);
}

void VxCorvaneMemberService::clearPendingHistory()
{
    m_pendingHistory.clear();
}

void VxCorvaneMemberService::updateHistoryMember(const QString &key, const MemberItem &member, bool add)
{
    MemberItemVector &members = m_historyMembers[key];
    if (add) {
        if (members.size() > memberhistory::kMaxLines)
            members.removeLast();
        members.prepend(member);
    } else {
        members.removeOne(member);
    }
}

void VxCorvaneMemberService::saveHistory(const QString &key)
{
    if (!m_historyFileEntries.contains(key))
        readHistoryFile(key);

    MemberItemVector &members = m_historyMembers[key];
    MemberItemVector &loaded = m_loadedHistory[key];
    while (members.size() < memberhistory::kMaxLines && !loaded.isEmpty()) {
        const MemberItem first = loaded.takeFirst();
        if (!members.contains(first))
            members.append(first);
    }

    QList<HistoryEntry> &fileEntries = m_historyFileEntries[key];
    QList<HistoryEntry> chosen;
    for (const HistoryEntry &entry : m_pendingHistory.value(key)) {
        for (const MemberItem &member : qAsConst(members)) {
            if (member.userid == key)
                continue;
            if (!entry.userid.isEmpty()) {
                if (entry.userid == member.userid)
                    chosen.prepend(entry);
            } else if (entry.contact.compare(member.email, Qt::CaseInsensitive) == 0
                       || entry.contact.compare(member.phonenumber, Qt::CaseInsensitive) == 0
                       || entry.contact.compare(member.nickname, Qt::CaseInsensitive) == 0) {
                fileEntries.removeOne(entry);
                if (!historyContains(key, entry.contact))
                    fileEntries.prepend(entry);
            }
        }
    }

    QList<HistoryEntry> kept;
    for (auto it = fileEntries.begin(); it != fileEntries.end();) {
        if (!it->userid.isEmpty()) {
            kept.append(*it);
            it = fileEntries.erase(it);
        } else {
            ++it;
        }
    }
    fileEntries += chosen;
    fileEntries += kept;

    if (!fileEntries.isEmpty())
        memberhistory::writeEntries(key, fileEntries); // a failure leaves the old file
    // Read again by the next load.
    m_historyFileEntries.remove(key);
}

// Rights fetch.

void VxCorvaneMemberService::requestDocRights(const QString &docGuid, qint64 companyId)
{
    Json::Value request(Json::objectValue);
    request["docguid"] = docGuid.toStdString();
    request["limit"] = -1;
    request["skip"] = 0;
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    const QString requestJson = QString::fromStdString(writer.write(request));

    QMap<QString, QString> params;
    if (companyId != -1)
        params.insert(QStringLiteral("sign_company_id"), QString::number(companyId));

    QString sessionId;
    bool useV4 = false;
    const bool hasService = hostAccountService() != nullptr;
    if (hasService) {
        const VZELUserInfo user = hostUser();
        sessionId = user.sessionId();
        // An empty company id (nobody signed in) is no company.
        const QString company = user.companyID();
        useV4 = !company.isEmpty() && company != QLatin1String("0");
    }

    auto *fetch = new VxCorvaneOptRunable(this);
    fetch->setParams(docGuid, requestJson, params, sessionId, useV4);
    fetch->setSessionCookieSent(hasService);
    connect(fetch, &VxCorvaneOptRunable::finished, this, &VxCorvaneMemberService::onRightsArrived);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, fetch, timer, docGuid] {
        m_fetchTimers.remove(fetch);
        timer->deleteLater();
        fetch->setExpired();
        emit rightsArrived(docGuid, Json::Value());
    });
    m_fetchTimers.insert(fetch, timer);
    timer->start(m_rightsTimeoutMs);
    m_fetchPool->start(fetch, 0);
}

void VxCorvaneMemberService::onRightsArrived()
{
    auto *fetch = qobject_cast<VxCorvaneOptRunable *>(sender());
    if (!fetch)
        return;
    fetch->deleteLater();
    delete m_fetchTimers.take(fetch);
    if (!fetch->expired())
        emit rightsArrived(fetch->docGuid(), fetch->result());
}
