#include "vsecuritydocumentclient.h"

#include <atomic>

#include <json/value.h>

namespace {
std::atomic<bool> s_personalGroupRights{false};
}

// The requests to the rights server arrive with the stand-in web services; until then every
// request fails and leaves its reply untouched.

VSecurityDocumentClient::VSecurityDocumentClient(bool useCache)
    : m_useCache(useCache)
{
}

VSecurityDocumentClient::VSecurityDocumentClient(const QString &version, const QString &baseUrl)
    : m_version(version)
    , m_baseUrl(baseUrl)
{
}

bool VSecurityDocumentClient::GetRightList(const std::string &,
                                           const std::map<std::string, std::string> &,
                                           const QString &, Json::Value &)
{
    return false;
}

bool VSecurityDocumentClient::GetDepartment(const QString &, Json::Value &, bool)
{
    return false;
}

bool VSecurityDocumentClient::GetCurrentUserInfo(const QString &, const QString &,
                                                 const std::map<std::string, std::string> &,
                                                 Json::Value &)
{
    return false;
}

void VSecurityDocumentClient::SetEnablePersonalGrpRights(bool enable)
{
    s_personalGroupRights = enable;
}

bool VSecurityDocumentClient::isPersonalGrpRightsEnabled()
{
    return s_personalGroupRights;
}
