#pragma once
// The host's security-document client: rights lists, departments and user information
// from the rights server.
//
// GetRightList reads a document's rights ({"docguid", "companyid", "creatorid", "docrights"})
// for the request text {"docguid": ...} with the given query parameters; GetDepartment the
// signed-in account's top department ({"structre": {"id", "name"}}); GetCurrentUserInfo the
// signed-in account as one of its companies shows it ({"userid", "companyid", "nickname"}) for
// the parameter "sign_company_id". Each GetDepartment is recorded with its refresh flag.

#include <map>
#include <string>

#include <QString>

namespace Json {
class Value;
}

class VSecurityDocumentClient
{
public:
    explicit VSecurityDocumentClient(bool useCache);
    VSecurityDocumentClient(const QString &version, const QString &baseUrl);

    bool GetRightList(const std::string &request, const std::map<std::string, std::string> &params,
                      const QString &sessionId, Json::Value &result);
    bool GetDepartment(const QString &sessionId, Json::Value &result, bool refresh);
    bool GetCurrentUserInfo(const QString &userId, const QString &sessionId,
                            const std::map<std::string, std::string> &params, Json::Value &reply);

    // Records file of the calls ({"call", "refresh"}).
    static QString recordsName();

    static void SetEnablePersonalGrpRights(bool enable);
    static bool isPersonalGrpRightsEnabled();

    QString version() const { return m_version; }
    QString baseUrl() const { return m_baseUrl; }

private:
    bool m_useCache = false;
    QString m_version;
    QString m_baseUrl;
};
