#pragma once

#include <json/value.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelservices {

// Rights bits as the clients count them; the server stores operation ids.
enum RightsBit : unsigned {
    RightRead = 0x01,
    RightEdit = 0x02,
    RightCopy = 0x04,
    RightPrint = 0x08,
    RightSaveAs = 0x10,
    RightNoAccess = 0x20,
    RightAuth = 0x40,
    RightExtra = 0x80,
    RightFull = 0xDF,
};

// Principal kinds of a rights entry.
enum PrincipalType { PrincipalUser = 2, PrincipalGroup = 3, PrincipalDepartment = 4,
                     PrincipalTemplate = 5, PrincipalDepartment2 = 6 };

unsigned operationIdToRights(std::int64_t operationId);
unsigned operationIdsToRights(const Json::Value &operationIds);

struct Account
{
    std::int64_t userId = 0;
    std::string account;
    std::string nickname;
    std::string email;
    std::string phoneNumber;
    std::string pic;                 // absolute URL, or a path on this server ("/avatars/...")
    std::int64_t companyId = 0;      // the current company, 0 for a personal account
    std::vector<std::int64_t> companies;
    std::vector<std::string> bindTypes;
    std::map<std::string, std::string> oauthNicknames; // login type -> nickname there
    std::map<std::int64_t, std::string> companyNicknames; // company id -> name shown there
    std::string passwordSalt;        // no password when empty: the fixture signs in by name
    std::string passwordHash;
    int passwordIterations = 0;

    bool isPersonal() const { return companies.empty(); }
};

struct Department
{
    std::string id;
    std::string name;
    std::string parentId;            // empty for the top department
    std::vector<std::int64_t> members;
};

struct Company
{
    std::int64_t id = 0;
    std::string name;
    std::string topDepartment;
    std::vector<Department> departments;
};

struct Group
{
    std::string id;
    std::string name;
    std::int64_t companyId = 0;      // 0 for a group of personal accounts
    std::int64_t ownerId = 0;
    std::vector<std::int64_t> members;
    bool securitySwitch = false;     // the team protects its documents automatically
};

struct Document
{
    std::string docGuid;
    std::string title;
    std::int64_t creatorId = 0;
    std::int64_t companyId = 0;
    Json::Value docRights = Json::Value(Json::arrayValue); // {"principalid", "principaltype", "principaltitle", "operationids"}
};

struct PermissionRequest
{
    std::string id;
    std::string docGuid;
    std::int64_t userId = 0;
    std::int64_t operationIds = 0;
    std::int64_t time = 0;
};

// Everything the stand-in services know: the directory read from the fixture,
// and the state that requests change (sessions, documents, permission requests).
class ServicesData
{
public:
    // Reads accounts.json, companies.json, groups.json and documents.json of dir.
    bool loadFixture(const std::string &dir, std::string *error);
    // Replaces the changeable state with the one kept in file; true when the file is absent.
    bool loadState(const std::string &file, std::string *error);
    // Writes the changeable state to file through a temporary file and a rename.
    bool saveState(const std::string &file, std::string *error) const;

    const Account *accountById(std::int64_t userId) const;
    const Account *accountByName(const std::string &account) const;
    bool checkPassword(const Account &account, const std::string &password) const;

    // A new session for the account; returns its id. Only a hash of the id is kept.
    // Sessions that have expired are dropped here.
    std::string createSession(std::int64_t userId, std::time_t now);
    // The account of a session that has not expired yet.
    const Account *sessionAccount(const std::string &sessionId) const;
    // Sessions end this many seconds after sign-in; 0 (the default) keeps them.
    void setSessionLifetime(long seconds) { m_sessionLifetime = seconds > 0 ? seconds : 0; }
    bool endSession(const std::string &sessionId);

    std::vector<const Company *> companiesOf(const Account &account) const;
    const Company *company(std::int64_t id) const;
    const Group *group(const std::string &id) const;
    // A department of any company; null when none has the id.
    const Department *department(const std::string &id) const;
    const Document *document(const std::string &docGuid) const;
    // Adds the document, or replaces the one with its guid.
    void putDocument(const Document &document);
    const std::vector<Account> &accounts() const { return m_accounts; }
    const std::vector<Company> &companies() const { return m_companies; }
    const std::vector<Group> &groups() const { return m_groups; }
    const std::vector<Document> &documents() const { return m_documents; }
    const std::vector<PermissionRequest> &permissionRequests() const { return m_requests; }

    // Rights bits the account holds on the document: full control for its creator;
    // else its own user entry when listed, otherwise the entries of its groups and
    // departments joined. No right at all, or only "no access", means none.
    unsigned rightsOf(const Account &account, const Document &document) const;
    static bool grantsAccess(unsigned rights) { return (rights & ~unsigned(RightNoAccess)) != 0; }
    // The account may see the document: it holds a right on it, or the document belongs
    // to one of its companies.
    bool maySee(const Account &account, const Document &document) const;

    // Directory: the groups the account belongs to, the accounts of a company, and the
    // account with an e-mail address (compared without case) or a phone number.
    std::vector<const Group *> groupsOf(const Account &account) const;
    std::vector<const Account *> companyMembers(std::int64_t companyId) const;
    const Account *accountByEmail(const std::string &email) const;
    const Account *accountByPhone(const std::string &phoneNumber) const;

    std::string addPermissionRequest(const std::string &docGuid, std::int64_t userId,
                                     std::int64_t operationIds, std::time_t now);

    // The member record ("nickname", "pic", "userid", "account", "email", "phonenumber");
    // a server path in "pic" is made absolute with baseUrl and given pictureQuery ("t=…").
    static Json::Value memberRecord(const Account &account, const std::string &baseUrl,
                                    const std::string &pictureQuery = std::string());

    // Pictures on this server need a session, yet their requests carry no cookie: the
    // addresses handed to a session carry a token of it ("t"), which the picture route checks.
    // Empty for a session that is unknown or has expired.
    std::string pictureToken(const std::string &sessionId) const;
    static std::string pictureTokenOfHash(const std::string &sessionHash);
    bool isPictureTokenOfLiveSession(const std::string &token, std::time_t now) const;

private:
    void rebuildIndexes();
    bool inDepartment(const Account &account, const std::string &departmentId) const;

    std::vector<Account> m_accounts;
    std::vector<Company> m_companies;
    std::vector<Group> m_groups;
    std::vector<Document> m_documents;
    std::vector<PermissionRequest> m_requests;
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> m_sessions; // id hash -> user, created
    long m_sessionLifetime = 0;

    std::map<std::int64_t, std::size_t> m_accountById;
    std::map<std::string, std::size_t> m_accountByName;
    std::map<std::int64_t, std::set<std::string>> m_departmentsOfUser; // with every parent department
    std::map<std::int64_t, std::set<std::string>> m_groupsOfUser;
};

// JSON text helpers shared by the server and the generator.
bool parseJson(const std::string &text, Json::Value *value, std::string *error);
bool readJsonFile(const std::string &path, Json::Value *value, std::string *error);
std::string compactJson(const Json::Value &value);
// A rights entry's "principalid" and "principaltype": each kept as text or as a number.
std::string principalIdOf(const Json::Value &entry);
std::int64_t principalTypeOf(const Json::Value &entry);
bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string *error);

} // namespace zelservices
