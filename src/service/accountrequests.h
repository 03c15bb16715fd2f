#pragma once
// Blocking requests to the account service (signed) and the company service (session cookie).

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Json {
class Value;
}
struct VAccountRecord;

// Company service name in the deployment file's [web] group.
extern const QString kCompanyServiceName;

// Appends the account's bound login types; nothing for an empty id or a failed request.
void requestBindTypes(const QString &userId, QStringList *types);
// The nickname of the account bound under oauthType; true without a request when either
// argument is empty.
bool requestOAuthNickname(const QString &userId, const QString &oauthType, QString *nickname);
// The user's record; false on a transport failure, a body that is no object, or an error reply.
bool requestUserJson(const QString &userId, Json::Value *user);
// The user's nickname from the record; true also when the record has none.
bool userNickname(const QString &userId, QString *nickname);
// What a company-list request needs from the host, read on the GUI thread.
struct CompanyListRequest
{
    QByteArray url;
    QByteArray sessionId;
};
// Whole-transfer limit of the company-list request.
constexpr long kCompanyListTimeoutSeconds = 10;
// Fills *request for the signed-in account; false when no list is to be asked for (intranet
// version, no account service, nobody signed in). GUI thread only.
bool prepareCompanyListRequest(CompanyListRequest *request);
// The request itself and the reading of its answer; safe on any thread, blocking.
bool fetchCompanyList(const CompanyListRequest &request, QMap<qint64, QString> *companies);
// The signed-in account's companies, id to name (both steps above, blocking).
bool requestCompanyList(QMap<qint64, QString> *companies);
// The signed-in account's current company is in the list (fetched when null).
bool isCurrentCompanyListed(QMap<qint64, QString> *companies);
// The host account service's session id; empty when any interface is missing.
QString accountServiceSessionId();
// The host account service's account record; false when any interface is missing.
bool hostAccountRecord(VAccountRecord *record);
