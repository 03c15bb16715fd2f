/*
 * Answers the account calls of the host's clients and keeps the signed-in account's picture. A
 * call is recorded, given an id and answered from the event loop, either from local state or
 * through a request to the directory service. The set of pending ids ties this together: an id
 * must still be in it when an answer is due, and cancelling takes it out. Answers reach the
 * receiver through a slot looked up by name. The picture is fetched anew at each account change,
 * and a round counter discards late downloads.
 */
#include "vcloudaccountservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <functional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include "vclientinfoheader.h"
#include "vhostcore.h"
#include "vmemberuser.h"
#include "vroamingmode.h"
#include "vrtrecords.h"
#include "vrtshell.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vxlogger.h"
#include "vxmainwindow.h"
#include "vxsignindialog.h"

namespace {

// Used for the directory requests and the picture download alike. A request that moves no data for
// 10 seconds is aborted and still emits finished, so its caller gets an answer.
constexpr int kDirectoryTimeoutMs = 10000;

// Record fields are joined with ';' and records with '|': in a value those two are written
// as their full-width forms, which keep the text readable and the record whole.
QString fieldText(const QJsonValue &value)
{
    // toString() gives an empty text for a JSON number, so numbers are converted through an
    // integer: 1234567890 stays "1234567890" and does not become "1.23457e+09". A missing value
    // gives an empty field.
    QString text = value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
    text.replace(QLatin1Char(';'), QChar(0xFF1B));
    text.replace(QLatin1Char('|'), QChar(0xFF5C));
    return text;
}

// An id of the answers is "<id>:<key>": the id names the company or group to the directory,
// the key names its member list in the answer. The two differ, as they do in the suite.
QString companyIdText(const QString &companyId)
{
    // Company "7" becomes "7:company-7".
    return companyId + QStringLiteral(":company-") + companyId;
}

QString groupIdText(const QString &groupId)
{
    return groupId + QStringLiteral(":group-") + groupId;
}

// A company member: nickname 0, avatar 2, user id 8, account 10, e-mail 11, phone 12.
QString companyMemberRecord(const QJsonObject &member)
{
    // All 13 slots are joined, the unfilled ones as empty texts, so a record has 12 separators and
    // each value keeps its position even when others are missing.
    QVector<QString> fields(13);
    fields[0] = fieldText(member.value(QStringLiteral("nickname")));
    fields[2] = fieldText(member.value(QStringLiteral("pic")));
    fields[8] = fieldText(member.value(QStringLiteral("userid")));
    fields[10] = fieldText(member.value(QStringLiteral("account")));
    fields[11] = fieldText(member.value(QStringLiteral("email")));
    fields[12] = fieldText(member.value(QStringLiteral("phonenumber")));
    return QStringList(fields.toList()).join(QLatin1Char(';'));
}

// A group member: nickname 0, avatar 2, user id 6, account 8, e-mail 9, phone 10.
QString groupMemberRecord(const QJsonObject &member)
{
    // The same idea with 11 slots and other positions: the user id is field 6 here but 8 in a
    // company record, so the two builders cannot be exchanged.
    QVector<QString> fields(11);
    fields[0] = fieldText(member.value(QStringLiteral("nickname")));
    fields[2] = fieldText(member.value(QStringLiteral("pic")));
    fields[6] = fieldText(member.value(QStringLiteral("userid")));
    fields[8] = fieldText(member.value(QStringLiteral("account")));
    fields[9] = fieldText(member.value(QStringLiteral("email")));
    fields[10] = fieldText(member.value(QStringLiteral("phonenumber")));
    return QStringList(fields.toList()).join(QLatin1Char(';'));
}

QString memberList(const QString &key, const QJsonObject &reply,
                   QString (*record)(const QJsonObject &))
{
    // The key comes first, then one record per member, as in "group-12|<record>|<record>". Without
    // members the answer is the key alone.
    QStringList records{key};
    for (const QJsonValue &member : reply.value(QStringLiteral("members")).toArray())
        records.append(record(member.toObject()));
    return records.join(QLatin1Char('|'));
}

QString pathSegment(const QString &text)
{
    // A slash inside an id is encoded too, so "a/b" becomes "a%2Fb" and stays one segment of the
    // address.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

VCloudAccountService::VCloudAccountService(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    qRegisterMetaType<VRpcResponse>("VRpcResponse");
    connect(VHostCore::instance(), &VHostCore::accountChanged, this, [this] {
        // Must come before the signal: it resets the picture fields to the new account, and a
        // listener may ask for the user info at once.
        fetchAccountPicture();
        emit userInfoChange(VMemberUser::isLogined() ? 1 : 0);
    });
    connect(VHostCore::instance(), &VHostCore::localNetworkChanged, this, [this](bool down) {
        if (down)
            emit disconnected();
    });
}

VCloudAccountService::~VCloudAccountService() = default;

QString VCloudAccountService::call(const QString &method, const QStringList &args,
                                   QObject *receiver, const QString &slot)
{
    // The counter makes ids unique within this service object.
    const QString requestId = QStringLiteral("rpc-%1").arg(m_nextId++);
    // Recorded before anything is decided, so cancelled, failed and unsupported calls appear in
    // the records too.
    vrt::records::append(recordsName(), QJsonObject{{QStringLiteral("method"), method},
                                                    {QStringLiteral("args"), QJsonArray::fromStringList(args)},
                                                    {QStringLiteral("id"), requestId}});
    m_pending.insert(requestId);
    // Turns null if the receiver is destroyed before the answer is due; the delivery then does
    // nothing.
    QPointer<QObject> target(receiver);
    // Answers arrive later, on the GUI thread, as the shell's service would answer.
    QTimer::singleShot(0, this, [=] { answer(requestId, method, args, target, slot); });
    return requestId;
}

void VCloudAccountService::cancel(const QString &requestId)
{
    // Works both before the timer fires and while a directory request is running. The request
    // itself is not aborted; its reply is dropped when it arrives. An unknown or finished id has
    // no effect.
    m_pending.remove(requestId);
}

QString VCloudAccountService::recordsName()
{
    return QStringLiteral("cloudaccount");
}

QString VCloudAccountService::cloudRootPath() const
{
    const VZELUserInfo user = VMemberUser::current();
    const QString root = VHostCore::instance()->rootPath();
    if (!user.logined() || user.userId().isEmpty() || root.isEmpty())
        return QString();
    // For root "/data" and user "u1" this is "/data/cloud/u1", without a trailing slash.
    return QDir::cleanPath(root + QStringLiteral("/cloud/") + user.userId());
}

void VCloudAccountService::answer(const QString &requestId, const QString &method,
                                  const QStringList &args, QPointer<QObject> receiver,
                                  const QString &slot)
{
    // The id leaves the set here. A call that goes on to the directory has to put it back to stay
    // cancellable.
    if (!m_pending.remove(requestId))
        return; // cancelled

    bool ok = true;
    VRpcResponse response;
    const VZELUserInfo user = VMemberUser::current();
    if (method == QLatin1String("openRedirect")) {
        ok = !args.isEmpty() && vrt::shell::openUrl(args.first());
    } else if (method == QLatin1String("getCompanyId")) {
        // "<id>:<key>"; a personal account has no company: "0:".
        ok = user.logined();
        const QString company = user.companyID();
        // Both an empty id and "0" stand for no company.
        const bool inCompany = !company.isEmpty() && company != QLatin1String("0");
        response.insert(QStringLiteral("companyID"), inCompany ? companyIdText(company) : QStringLiteral("0:"));
    } else if (method == QLatin1String("getFileState")) {
        // (process id, "<path>|true|true"): files in the team folder of the cloud root are
        // team documents; the folder under "团队文档" is named after the team's group id. The
        // record has the suite's sixteen "|"-separated fields: the storage ("cloud"), the
        // team, its folder ("团队文档/<team>"), and the group id as field 15 (from 0); the
        // fields between are the cloud client's own and empty here (an older client gives
        // the first three only). Other files of the cloud root have two fields, the storage
        // and their folder; files elsewhere have no cloud state.
        response.insert(QStringLiteral("logined"),
                        user.logined() ? QStringLiteral("true") : QStringLiteral("false"));
        // From "/x/a.zel|true|true" this takes "/x/a.zel". With another number of arguments the
        // path is empty, matches neither folder below, and the answer holds the sign-in state
        // alone.
        const QString path = args.size() == 2 ? args.at(1).section(QLatin1Char('|'), 0, 0) : QString();
        // The added slash keeps the folder of user "u1" from matching that of user "u10".
        const QString root = cloudRootPath().isEmpty() ? QString() : cloudRootPath() + QLatin1Char('/');
        const QString team = root.isEmpty() ? QString() : root + QStringLiteral("团队文档/");
        const QString clean = QDir::cleanPath(path);
        // The team folder lies inside the cloud root, so it has to be tested first; the more
        // general branch would otherwise take its files.
        if (!team.isEmpty() && clean.startsWith(team, Qt::CaseInsensitive)) {
            // The first folder below the team folder: "42/plans/a.zel" gives "42".
            const QString teamName = clean.mid(team.size()).section(QLatin1Char('/'), 0, 0);
            QVector<QString> fields(m_shortTeamFileState ? 3 : 16);
            fields[0] = QStringLiteral("cloud");
            fields[1] = teamName;
            fields[2] = QStringLiteral("团队文档/") + teamName;
            if (!m_shortTeamFileState)
                fields[15] = teamName;
            // The key is the path as the caller wrote it, not the normalised one, so the caller
            // finds its answer under the text it sent.
            response.insert(path, QStringList(fields.toList()).join(QLatin1Char('|')));
        } else if (!root.isEmpty() && clean.startsWith(root, Qt::CaseInsensitive)) {
            // path() gives "." for a file directly in the root, which is written as an empty
            // folder: "a.zel" gives "cloud|", "docs/x/a.zel" gives "cloud|docs/x".
            const QString folder = QFileInfo(clean.mid(root.size())).path();
            response.insert(path, QStringLiteral("cloud|") + (folder == QLatin1String(".") ? QString() : folder));
        }
    } else if (method == QLatin1String("getRoamingMode")) {
        // The signed-in account's cloud backup mode.
        ok = user.logined() && args.isEmpty();
        if (ok)
            response.insert(QStringLiteral("roamingmode"), vroaming::mode(user.userId()));
    } else if (method == QLatin1String("changeRoamingMode")) {
        // ("auto" or "manual") for the signed-in account.
        ok = user.logined() && args.size() == 1 && vroaming::setMode(user.userId(), args.first());
    } else if (method == QLatin1String("updateOfflineSecDocCache")) {
        // (guid, flag, user id, flag): the stand-in keeps no offline cache; the call is recorded.
        ok = args.size() == 4;
    } else if (answerFromDirectory(requestId, method, args, receiver, slot)) {
        // The directory branch delivers its own answer, now or when the reply arrives; going on
        // would deliver a second one.
        return;
    } else {
        // A known directory method with the wrong number of arguments also ends here, because its
        // branch tests the count together with the name.
        ok = false;
        response.insert(QStringLiteral("error"), QStringLiteral("unsupported method"));
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("call not supported: %1").arg(method));
    }

    deliver(requestId, ok, response, receiver, slot);
}

bool VCloudAccountService::answerFromDirectory(const QString &requestId, const QString &method,
                                               const QStringList &args,
                                               QPointer<QObject> receiver, const QString &slot)
{
    // Each call: the path it reads and how the reply becomes the answer's fields.
    QString path;
    // Returns whether the call succeeded and fills the answer. It runs after this function has
    // returned, so the lambdas capture what they need by value.
    std::function<bool(int status, const QJsonObject &reply, VRpcResponse *response)> fill;
    if (method == QLatin1String("getGroupIdList")) {
        path = QStringLiteral("/api/directory/groups");
        fill = [](int status, const QJsonObject &reply, VRpcResponse *response) {
            if (status != 200)
                return false;
            QStringList ids;
            for (const QJsonValue &group : reply.value(QStringLiteral("groups")).toArray()) {
                // Groups 12 and 15 give "12:group-12|15:group-15" once joined.
                ids.append(groupIdText(fieldText(group.toObject().value(QStringLiteral("id")))));
            }
            response->insert(QStringLiteral("groupIdList"), ids.join(QLatin1Char('|')));
            return true;
        };
    } else if (method == QLatin1String("getCompanyMemberInfoList") && args.size() == 2) {
        // (company id, key of the answer)
        path = QStringLiteral("/api/directory/companies/%1/members").arg(pathSegment(args.at(0)));
        const QString key = args.at(1);
        fill = [key](int status, const QJsonObject &reply, VRpcResponse *response) {
            if (status != 200)
                return false;
            response->insert(QStringLiteral("companyMemberInfoList"),
                             memberList(key, reply, companyMemberRecord));
            return true;
        };
    } else if (method == QLatin1String("getGroupMemberInfoList") && args.size() == 2) {
        // (group id, key of the answer): a group of the list or a team.
        path = QStringLiteral("/api/directory/groups/%1/members").arg(pathSegment(args.at(0)));
        const QString key = args.at(1);
        fill = [key](int status, const QJsonObject &reply, VRpcResponse *response) {
            if (status != 200)
                return false;
            response->insert(QStringLiteral("groupMemberInfoList"),
                             memberList(key, reply, groupMemberRecord));
            return true;
        };
    } else if (method == QLatin1String("checkContentByPhoneEmail") && args.size() == 2) {
        const QString type = args.at(0).toLower();
        // The type also becomes the name of the query item, so just these two are let through, in
        // any letter case. Another one is answered as an unsupported method.
        if (type != QLatin1String("email") && type != QLatin1String("phone"))
            return false;
        QUrlQuery query;
        // QUrlQuery leaves a plus sign as it is, and servers commonly read that as a space.
        // Encoded beforehand, "+86" travels as "%2B86", and QUrlQuery does not encode the percent
        // sign again.
        query.addQueryItem(type, QString::fromLatin1(QUrl::toPercentEncoding(args.at(1))));
        path = QStringLiteral("/api/directory/lookup?") + query.toString(QUrl::FullyEncoded);
        fill = [](int status, const QJsonObject &reply, VRpcResponse *response) {
            if (status == 200) {
                response->insert(QStringLiteral("ResultCode"), QStringLiteral("0"));
                response->insert(QStringLiteral("UserId"), fieldText(reply.value(QStringLiteral("userid"))));
                return true;
            }
            // Statuses other than 200 and 404 fail the call, which keeps "nobody found" apart from
            // a service that could not answer.
            if (status != 404)
                return false;
            // Nobody has that address: a successful call with a non-zero result code.
            response->insert(QStringLiteral("ResultCode"), QString::number(status));
            return true;
        };
    } else if (method == QLatin1String("getMemberInfoByUserId") && args.size() == 1) {
        path = QStringLiteral("/api/directory/users/%1").arg(pathSegment(args.at(0)));
        fill = [](int status, const QJsonObject &reply, VRpcResponse *response) {
            if (status != 200)
                return false;
            QJsonObject user = reply;
            // Takes the reply's own result field out, so that the JSON text handed on holds the
            // remaining fields of the user.
            user.remove(QStringLiteral("result"));
            response->insert(QStringLiteral("userInfo"),
                             QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)));
            response->insert(QStringLiteral("email"), user.value(QStringLiteral("email")).toString());
            // The record has the group layout, with the user id in field 6, although no group is
            // involved.
            response->insert(QStringLiteral("memberInfo"), groupMemberRecord(user));
            return true;
        };
    } else {
        return false;
    }

    const QString domain = SecDocServerHelper::getDomain();
    const VZELUserInfo user = VMemberUser::current();
    // Without an address, a signed-in account or a session no request can be made. The failure is
    // delivered at once, and the true result tells the caller that the call has been dealt with.
    if (domain.isEmpty() || !user.logined() || user.sessionId().isEmpty()) {
        deliver(requestId, false, VRpcResponse(), receiver, slot);
        return true;
    }
    // Strict mode does not repair bad characters, so the path must arrive already encoded, as the
    // branches above build it.
    QNetworkRequest request(QUrl(domain + path, QUrl::StrictMode));
    request.setRawHeader("Cookie", "zel_sid=" + user.sessionId().toUtf8());
    request.setTransferTimeout(kDirectoryTimeoutMs);
    // Puts back the id that was removed when answering began, so that the call can be cancelled
    // during the request.
    m_pending.insert(requestId);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [=] {
        // Placed before the cancel check so that the reply of a cancelled call is freed as well.
        // Deleting it directly inside its own signal would not be allowed.
        reply->deleteLater();
        if (!m_pending.remove(requestId))
            return; // cancelled
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        VRpcResponse response;
        // The status is 0 when no HTTP response came, for instance after a refused connection or a
        // timeout; the reply is then not interpreted at all.
        const bool ok = status != 0 && fill(status, body, &response);
        if (!ok)
            VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                                   QStringLiteral("%1 failed: HTTP %2").arg(method).arg(status));
        deliver(requestId, ok, response, receiver, slot);
    });
    return true;
}

void VCloudAccountService::deliver(const QString &requestId, bool ok, const VRpcResponse &response,
                                   QObject *receiver, const QString &slot)
{
    // Reached with null when the receiver has been destroyed meanwhile. An empty slot name means
    // that the caller wants no answer.
    if (!receiver || slot.isEmpty())
        return;
    const QByteArray name = slot.toLatin1();
    // The slot is given by bare name and must accept a bool, a QString and a VRpcResponse in this
    // order. The direct call runs it before this function returns.
    if (!QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection,
                                   Q_ARG(bool, ok), Q_ARG(QString, requestId),
                                   Q_ARG(VRpcResponse, response))) {
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("no answer slot %1 on %2")
                                   .arg(slot, QLatin1String(receiver->metaObject()->className())));
    }
}

void VCloudAccountService::userInfo(VZELUserInfo *info) const
{
    VMemberUser::fillUserInfo(info);
    // The picture fields belong to the account of the last fetch; the comparison keeps them from
    // being attached to another user's record.
    if (info && info->logined() && info->userId() == m_pictureUser)
        info->setAvatarPaths(m_fetchedPicture, m_keptPicture);
}

QString VCloudAccountService::pictureFile(const QString &userId)
{
    const QString root = VHostCore::instance()->rootPath();
    if (root.isEmpty() || userId.isEmpty())
        return QString();
    // The encoded id stays a single file name even if it contains a slash.
    return QDir::cleanPath(root + QStringLiteral("/avatars/") + pathSegment(userId) + QStringLiteral(".png"));
}

void VCloudAccountService::fetchAccountPicture()
{
    // Each account change starts a new round. A download remembers the round it began in and is
    // discarded if the number has moved on.
    const quint64 round = ++m_pictureRound;
    const VHostAccount account = VHostCore::instance()->account();
    m_pictureUser = account.loggedIn ? account.userId : QString();
    m_fetchedPicture.clear();
    const QString file = pictureFile(m_pictureUser);
    // A copy stored by an earlier fetch is available at once, and remains so if the download below
    // fails or is not started.
    m_keptPicture = !file.isEmpty() && QFileInfo::exists(file) ? file : QString();
    // The picture the sign-in named; a sign-in without services names none.
    const QUrl address(account.pictureUrl, QUrl::StrictMode);
    // Without a storage place, a server session or a full http or https address there is nothing
    // to download; the picture kept before is then all there is.
    if (file.isEmpty() || !account.serverSession || !address.isValid()
        || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return;

    QNetworkRequest download(address);
    AddClientInfoHeader(&download);
    download.setTransferTimeout(kDirectoryTimeoutMs);
    QNetworkReply *picture = m_network->get(download);
    connect(picture, &QNetworkReply::finished, this, [=] {
        picture->deleteLater();
        if (round != m_pictureRound)
            return; // another account since
        // The image is decoded just to check that the bytes are a picture. What gets stored is the
        // data as received, whatever its format, under the .png name.
        const QByteArray bytes = picture->readAll();
        QImage image;
        // Evaluated from left to right, so the folder is not created for a failed or unreadable
        // download.
        const bool ok = picture->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200
                        && image.loadFromData(bytes) && QDir().mkpath(QFileInfo(file).path());
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failure at
        // any step leaves the earlier picture intact.
        QSaveFile out(file);
        if (!ok || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                                   QStringLiteral("picture of account %1 not kept").arg(m_pictureUser));
            return;
        }
        // The record names it from now on; no userInfoChange: the account itself did not
        // change, and whoever waits for a sign-in must not take this for one.
        m_fetchedPicture = file;
    });
}

void VCloudAccountService::showSignIn(int, const QString &, const QString &)
{
    // open() returns at once, so the dialog has to live on the heap, and the attribute set below
    // frees it when it closes. Giving up is reported through the rejected signal.
    auto *dialog = new VxSignInDialog(VxApplication::currentMainWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::rejected, this, &VCloudAccountService::logincancel);
    dialog->open();
}

void VCloudAccountService::changeAccount(const QString &text)
{
    // Differs from the plain sign-in in handing the given text to the dialog; lifetime and
    // cancelling work the same way.
    auto *dialog = new VxSignInDialog(VxApplication::currentMainWindow(), text);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::rejected, this, &VCloudAccountService::logincancel);
    dialog->open();
}

void VCloudAccountService::openUserCenter(QWidget *, int from, const QString &)
{
    const QString domain = SecDocServerHelper::getDomain();
    if (domain.isEmpty()) {
        VxLogger::writeWarning(QStringLiteral("cloudaccount"),
                               QStringLiteral("user center: no services address"));
        return;
    }
    QUrl url(domain + QStringLiteral("/usercenter"));
    QUrlQuery query;
    // The number travels as a query item, so a call with 3 opens ".../usercenter?from=3".
    query.addQueryItem(QStringLiteral("from"), QString::number(from));
    url.setQuery(query);
    vrt::shell::openUrl(url.toString(QUrl::FullyEncoded));
}
