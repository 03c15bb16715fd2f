/*
 * Holds the accounts, companies, groups, documents, sessions and permission requests of the
 * services and answers who may do what. loadFixture fills everything from JSON files and builds
 * the lookup indexes; loadState then lays the saved documents, sessions and requests over it, and
 * saveState writes those three back. Lookups return pointers into the object's own vectors, so
 * they hold only until the vector changes. There is no lock here: callers that share the object
 * between threads must bring their own. Rights are worked out from a document's raw JSON entries
 * at each question and are not cached.
 */
#include "servicesdata.h"

#include "requestsignature.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zelservices {

namespace {

// A missing member and one of another type both read as empty text. The const reference matters:
// JsonCpp then returns a null value for an absent key and does not add it.
std::string stringMember(const Json::Value &object, const char *key)
{
    const Json::Value &value = object[key];
    return value.isString() ? value.asString() : std::string();
}

// The fallback 0 doubles as "none", for example for a document without a company.
std::int64_t intMember(const Json::Value &object, const char *key)
{
    const Json::Value &value = object[key];
    return value.isIntegral() ? value.asInt64() : 0;
}

// Items that are not integers are dropped, and the rest are kept in order.
std::vector<std::int64_t> intArray(const Json::Value &array)
{
    std::vector<std::int64_t> out;
    if (!array.isArray())
        return out;
    for (const Json::Value &item : array)
        if (item.isIntegral())
            out.push_back(item.asInt64());
    return out;
}

// Principal ids arrive as text or as numbers.
std::string scalarText(const Json::Value &value)
{
    // The number 7 and the text "7" both become "7", so ids compare equal however they were
    // written.
    if (value.isString())
        return value.asString();
    if (value.isIntegral())
        return std::to_string(value.asInt64());
    return std::string();
}

// The array is written only on success. The error pointer must not be null.
bool readArrayFile(const std::string &dir, const char *file, const char *key, Json::Value *array,
                   std::string *error)
{
    Json::Value root;
    if (!readJsonFile(dir + "/" + file, &root, error))
        return false;
    if (!root.isObject() || !root[key].isArray()) {
        *error = std::string(file) + ": no array \"" + key + "\"";
        return false;
    }
    *array = root[key];
    return true;
}

Account accountFromJson(const Json::Value &object)
{
    Account account;
    account.userId = intMember(object, "userid");
    account.account = stringMember(object, "account");
    account.nickname = stringMember(object, "nickname");
    account.email = stringMember(object, "email");
    account.phoneNumber = stringMember(object, "phonenumber");
    account.pic = stringMember(object, "pic");
    account.companies = intArray(object["companies"]);
    account.companyId = intMember(object, "companyid");
    // An absent "bindtypes" is a null value, over which the loop runs zero times.
    for (const Json::Value &type : object["bindtypes"])
        if (type.isString())
            account.bindTypes.push_back(type.asString());
    const Json::Value &oauth = object["oauth"];
    if (oauth.isObject())
        for (const std::string &type : oauth.getMemberNames())
            if (oauth[type].isString())
                account.oauthNicknames[type] = oauth[type].asString();
    const Json::Value &inCompanies = object["companynicknames"];
    if (inCompanies.isObject())
        for (const std::string &company : inCompanies.getMemberNames()) {
            char *end = nullptr;
            // JSON member names are text, so the company id has to be parsed. The end pointer must
            // reach the end of the key: "12" is taken, "12a" and an empty key are passed over.
            const long long id = std::strtoll(company.c_str(), &end, 10);
            if (end && *end == '\0' && !company.empty() && inCompanies[company].isString())
                account.companyNicknames[id] = inCompanies[company].asString();
        }
    const Json::Value &password = object["password"];
    if (password.isObject()) {
        account.passwordSalt = stringMember(password, "salt");
        account.passwordHash = stringMember(password, "pbkdf2_sha256");
        account.passwordIterations = static_cast<int>(intMember(password, "iterations"));
    }
    return account;
}

// The rights entries are kept as raw JSON, so they are saved again as they came, including ids
// that operationIdToRights does not know.
Document documentFromJson(const Json::Value &object)
{
    Document document;
    document.docGuid = stringMember(object, "docguid");
    document.title = stringMember(object, "title");
    document.creatorId = intMember(object, "creatorid");
    document.companyId = intMember(object, "companyid");
    if (object["docrights"].isArray())
        document.docRights = object["docrights"];
    return document;
}

// The counterpart of documentFromJson. The member names must match on both sides, or a field is
// lost when the state is saved and loaded.
Json::Value documentToJson(const Document &document)
{
    Json::Value object(Json::objectValue);
    object["docguid"] = document.docGuid;
    object["title"] = document.title;
    object["creatorid"] = Json::Int64(document.creatorId);
    object["companyid"] = Json::Int64(document.companyId);
    object["docrights"] = document.docRights;
    return object;
}

} // namespace

// Turns the ids used on the wire into bits that can be combined. An unknown id gives 0 and so adds
// nothing to a set.
unsigned operationIdToRights(std::int64_t operationId)
{
    switch (operationId) {
    case 1: return RightFull;
    case 2: return RightAuth;
    case 3: return RightRead;
    case 4: return RightEdit;
    case 5: return RightSaveAs;
    case 6: return RightCopy;
    case 7: return RightPrint;
    case 8: return RightExtra;
    case 9: return RightNoAccess;
    default: return 0;
    }
}

// [3, 4, 12] gives RightRead | RightEdit, since 12 is unknown. A value that is not an array gives
// no rights.
unsigned operationIdsToRights(const Json::Value &operationIds)
{
    unsigned rights = 0;
    if (!operationIds.isArray())
        return rights;
    for (const Json::Value &id : operationIds)
        if (id.isIntegral())
            rights |= operationIdToRights(id.asInt64());
    return rights;
}

// The error pointer may be null here, unlike in readJsonFile, which writes to it on each failure.
bool parseJson(const std::string &text, Json::Value *value, std::string *error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::istringstream in(text);
    std::string errors;
    bool parsed = false;
    try {
        parsed = Json::parseFromStream(builder, in, value, &errors);
    } catch (const std::exception &e) {
        // The reader throws on text nested deeper than its stack limit.
        errors = e.what();
    }
    if (!parsed) {
        if (error)
            *error = errors;
        return false;
    }
    return true;
}

bool readJsonFile(const std::string &path, Json::Value *value, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    if (!parseJson(text.str(), value, &parseError)) {
        *error = path + ": " + parseError;
        return false;
    }
    return true;
}

std::string compactJson(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    // Empty indentation makes the writer put the whole value on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string principalIdOf(const Json::Value &entry)
{
    return entry.isObject() ? scalarText(entry["principalid"]) : std::string();
}

std::int64_t principalTypeOf(const Json::Value &entry)
{
    if (!entry.isObject())
        return 0;
    const Json::Value &type = entry["principaltype"];
    // A type written as text is read as a number too, so "2" equals 2. Text that does not start
    // with a number gives 0.
    return type.isIntegral() ? type.asInt64() : std::atoll(scalarText(type).c_str());
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failed open, write or
// commit leaves the old file as it was. The || order means a short write never reaches commit.
bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string *error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size()))
               != static_cast<qint64>(bytes.size())
        || !file.commit()) {
        *error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

bool ServicesData::loadFixture(const std::string &dir, std::string *error)
{
    // All four files are read before a member is touched, so an unreadable file or a missing array
    // leaves the earlier data in place.
    Json::Value accounts, companies, groups, documents;
    if (!readArrayFile(dir, "accounts.json", "accounts", &accounts, error)
        || !readArrayFile(dir, "companies.json", "companies", &companies, error)
        || !readArrayFile(dir, "groups.json", "groups", &groups, error)
        || !readArrayFile(dir, "documents.json", "documents", &documents, error))
        return false;

    m_accounts.clear();
    for (const Json::Value &object : accounts)
        m_accounts.push_back(accountFromJson(object));

    m_companies.clear();
    for (const Json::Value &object : companies) {
        Company company;
        company.id = intMember(object, "id");
        company.name = stringMember(object, "name");
        company.topDepartment = stringMember(object, "topdepartment");
        for (const Json::Value &dept : object["departments"]) {
            Department department;
            department.id = scalarText(dept["id"]);
            department.name = stringMember(dept, "name");
            department.parentId = scalarText(dept["parentid"]);
            department.members = intArray(dept["members"]);
            company.departments.push_back(department);
        }
        m_companies.push_back(company);
    }

    m_groups.clear();
    for (const Json::Value &object : groups) {
        Group group;
        group.id = scalarText(object["id"]);
        group.name = stringMember(object, "name");
        group.companyId = intMember(object, "companyid");
        group.ownerId = intMember(object, "ownerid");
        group.members = intArray(object["members"]);
        group.securitySwitch = object["securityswitch"].isBool() && object["securityswitch"].asBool();
        m_groups.push_back(group);
    }

    m_documents.clear();
    for (const Json::Value &object : documents)
        m_documents.push_back(documentFromJson(object));

    // Sessions and requests do not survive a fixture load, so loadState has to be called after
    // this method and not before it.
    m_requests.clear();
    m_sessions.clear();
    // Must come after the vectors are filled, because the account indexes hold positions in
    // m_accounts.
    rebuildIndexes();
    return true;
}

// Accounts, companies and groups are not part of the state, so the indexes built by loadFixture
// stay valid and are not rebuilt here.
bool ServicesData::loadState(const std::string &file, std::string *error)
{
    // The probe tells a first start, which is a success with the data unchanged, from a file that
    // exists but cannot be parsed, which is an error.
    std::ifstream probe(file);
    if (!probe)
        return true; // nothing kept yet
    Json::Value root;
    if (!readJsonFile(file, &root, error))
        return false;
    if (!root.isObject()) {
        *error = file + ": not a state object";
        return false;
    }
    // Saved documents replace the whole fixture list and are not merged with it. Without the array
    // the fixture's documents stay, while sessions and requests are replaced in either case.
    if (root["documents"].isArray()) {
        m_documents.clear();
        for (const Json::Value &object : root["documents"])
            m_documents.push_back(documentFromJson(object));
    }
    m_sessions.clear();
    for (const Json::Value &session : root["sessions"]) {
        const std::string hash = stringMember(session, "sidhash");
        // A session without a hash could not be found by a cookie, so it is left out. The pair
        // holds the user id first and the creation time second.
        if (!hash.empty())
            m_sessions[hash] = {intMember(session, "userid"), intMember(session, "created")};
    }
    m_requests.clear();
    for (const Json::Value &object : root["permission_requests"]) {
        PermissionRequest request;
        request.id = stringMember(object, "id");
        request.docGuid = stringMember(object, "docguid");
        request.userId = intMember(object, "userid");
        request.operationIds = intMember(object, "operation_ids");
        request.time = intMember(object, "time");
        m_requests.push_back(request);
    }
    return true;
}

bool ServicesData::saveState(const std::string &file, std::string *error) const
{
    Json::Value root(Json::objectValue);
    root["version"] = 1;
    Json::Value sessions(Json::arrayValue);
    // The map key is the SHA-256 of the session id, so the file never holds an id that could be
    // sent as a cookie. Sessions still work after a restart because sessionAccount hashes the
    // cookie before it looks.
    for (const auto &session : m_sessions) {
        Json::Value object(Json::objectValue);
        object["sidhash"] = session.first;
        object["userid"] = Json::Int64(session.second.first);
        object["created"] = Json::Int64(session.second.second);
        sessions.append(object);
    }
    root["sessions"] = sessions;
    Json::Value documents(Json::arrayValue);
    for (const Document &document : m_documents)
        documents.append(documentToJson(document));
    root["documents"] = documents;
    Json::Value requests(Json::arrayValue);
    for (const PermissionRequest &request : m_requests) {
        Json::Value object(Json::objectValue);
        object["id"] = request.id;
        object["docguid"] = request.docGuid;
        object["userid"] = Json::Int64(request.userId);
        object["operation_ids"] = Json::Int64(request.operationIds);
        object["time"] = Json::Int64(request.time);
        requests.append(object);
    }
    root["permission_requests"] = requests;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return writeFileAtomically(file, Json::writeString(builder, root) + "\n", error);
}

// Has to run after each change to accounts, companies or groups. Documents are not indexed and
// need no rebuild.
void ServicesData::rebuildIndexes()
{
    m_accountById.clear();
    m_accountByName.clear();
    // For a repeated user id or name the last account wins. An empty name is not indexed, so
    // accountByName finds nothing for it.
    for (std::size_t i = 0; i < m_accounts.size(); ++i) {
        m_accountById[m_accounts[i].userId] = i;
        if (!m_accounts[i].account.empty())
            m_accountByName[m_accounts[i].account] = i;
    }

    m_departmentsOfUser.clear();
    for (const Company &company : m_companies) {
        // Built anew for each company, so a parent is looked up only among departments of the same
        // company. The pointers are used only during this pass.
        std::map<std::string, const Department *> byId;
        for (const Department &department : company.departments)
            byId[department.id] = &department;
        for (const Department &department : company.departments) {
            for (std::int64_t member : department.members) {
                // With "3" under "2" under "1", a member listed in "3" joins all three. If the
                // same account is also listed in "2", that walk ends at once, because "2" is in
                // the set and the departments above it were added with it.
                std::set<std::string> &joined = m_departmentsOfUser[member];
                // A member of a department belongs to every department above it;
                // the walk stops at a loop or at an unknown parent.
                for (const Department *d = &department; d && joined.insert(d->id).second;) {
                    auto parent = byId.find(d->parentId);
                    d = parent == byId.end() ? nullptr : parent->second;
                }
            }
        }
    }

    m_groupsOfUser.clear();
    for (const Group &group : m_groups)
        for (std::int64_t member : group.members)
            m_groupsOfUser[member].insert(group.id);
}

// The pointer refers to an element of m_accounts and is valid until the next loadFixture. Null
// means an unknown id.
const Account *ServicesData::accountById(std::int64_t userId) const
{
    auto it = m_accountById.find(userId);
    return it == m_accountById.end() ? nullptr : &m_accounts[it->second];
}

// The name must match exactly, including its case, unlike the address in accountByEmail.
const Account *ServicesData::accountByName(const std::string &account) const
{
    auto it = m_accountByName.find(account);
    return it == m_accountByName.end() ? nullptr : &m_accounts[it->second];
}

bool ServicesData::checkPassword(const Account &account, const std::string &password) const
{
    if (account.passwordHash.empty())
        return true;
    const std::string hash =
        pbkdf2Sha256Hex(password, account.passwordSalt, account.passwordIterations);
    // pbkdf2Sha256Hex returns empty text when it cannot derive a hash, for example with 0
    // iterations, and that counts as a wrong password.
    return !hash.empty() && hash == account.passwordHash;
}

std::string ServicesData::createSession(std::int64_t userId, std::time_t now)
{
    // Expired sessions are removed only here, when a new one is made; the other methods just pass
    // over them. A lifetime of 0 or less means that sessions do not expire.
    if (m_sessionLifetime > 0) {
        for (auto it = m_sessions.begin(); it != m_sessions.end();)
            it = now - it->second.second >= m_sessionLifetime ? m_sessions.erase(it) : std::next(it);
    }
    // 24 random bytes give 48 hex characters. The plain id leaves only through the return value,
    // and the map keeps its hash, so it cannot be looked up again later.
    const std::string sessionId = randomHex(24);
    m_sessions[sha256Hex(sessionId)] = {userId, static_cast<std::int64_t>(now)};
    return sessionId;
}

const Account *ServicesData::sessionAccount(const std::string &sessionId) const
{
    if (sessionId.empty())
        return nullptr;
    auto it = m_sessions.find(sha256Hex(sessionId));
    if (it == m_sessions.end())
        return nullptr;
    // A session ends when its age reaches the lifetime: created at 1000 with 3600 seconds, it
    // works at 4599 and no longer at 4600. This uses the system clock, so the time given to
    // createSession should come from the same clock.
    if (m_sessionLifetime > 0 && std::time(nullptr) - it->second.second >= m_sessionLifetime)
        return nullptr;
    return accountById(it->second.first);
}

// False for an empty or unknown id. An expired session that has not been removed yet still counts
// as ended by this call.
bool ServicesData::endSession(const std::string &sessionId)
{
    return !sessionId.empty() && m_sessions.erase(sha256Hex(sessionId)) > 0;
}

// Keeps the order of the account's own list and passes over ids without a company record.
std::vector<const Company *> ServicesData::companiesOf(const Account &account) const
{
    std::vector<const Company *> out;
    for (std::int64_t id : account.companies)
        if (const Company *found = company(id))
            out.push_back(found);
    return out;
}

const Company *ServicesData::company(std::int64_t id) const
{
    for (const Company &company : m_companies)
        if (company.id == id)
            return &company;
    return nullptr;
}

const Group *ServicesData::group(const std::string &id) const
{
    for (const Group &group : m_groups)
        if (group.id == id)
            return &group;
    return nullptr;
}

// Null when the guid is unknown. Do not keep the pointer across putDocument or a load, since
// either can move or replace the documents.
const Document *ServicesData::document(const std::string &docGuid) const
{
    for (const Document &document : m_documents)
        if (document.docGuid == docGuid)
            return &document;
    return nullptr;
}

// A known guid is overwritten in place, so its position in the list stays. A new one is appended,
// which may move the whole vector and end pointers that document returned earlier.
void ServicesData::putDocument(const Document &document)
{
    for (Document &known : m_documents) {
        if (known.docGuid == document.docGuid) {
            known = document;
            return;
        }
    }
    m_documents.push_back(document);
}

bool ServicesData::inDepartment(const Account &account, const std::string &departmentId) const
{
    // Department "0" stands for every personal account.
    if (departmentId == "0")
        return account.isPersonal();
    // The index already holds the departments above those that list the account, so a right given
    // to a parent department reaches the members of its children.
    auto it = m_departmentsOfUser.find(account.userId);
    return it != m_departmentsOfUser.end() && it->second.count(departmentId) > 0;
}

unsigned ServicesData::rightsOf(const Account &account, const Document &document) const
{
    // The creator has full rights whatever the entries say, even if one of them names the creator
    // with fewer.
    if (document.creatorId == account.userId)
        return RightFull;
    const std::string userId = std::to_string(account.userId);
    unsigned own = 0;
    // Kept apart from own because an entry for the user may grant nothing. Testing own against 0
    // would then wrongly fall back to the shared rights.
    bool listed = false;
    unsigned shared = 0;
    auto groups = m_groupsOfUser.find(account.userId);
    for (const Json::Value &entry : document.docRights) {
        const std::string id = principalIdOf(entry);
        const std::int64_t type = principalTypeOf(entry);
        const unsigned rights = operationIdsToRights(entry["operationids"]);
        if (type == PrincipalUser && id == userId) {
            listed = true;
            own |= rights;
        } else if (type == PrincipalGroup && groups != m_groupsOfUser.end()
                   && groups->second.count(id)) {
            shared |= rights;
        } else if ((type == PrincipalDepartment || type == PrincipalDepartment2)
                   && inDepartment(account, id)) {
            shared |= rights;
        }
    }
    // Entries that name the user replace those of groups and departments and are not added to
    // them. If the user is listed with [3] and a group of theirs with [3, 4], the result is
    // RightRead alone. Without an entry of their own, the rights of all matching groups and
    // departments are combined.
    return listed ? own : shared;
}

// Wider than having access: it also covers a colleague who holds no right yet, which lets
// applyForMorePermission accept a first request.
bool ServicesData::maySee(const Account &account, const Document &document) const
{
    if (grantsAccess(rightsOf(account, document)))
        return true;
    const auto &companies = account.companies;
    // Company 0 stands for no company and must not match, even if an account's list should contain
    // 0.
    return document.companyId != 0
           && std::find(companies.begin(), companies.end(), document.companyId) != companies.end();
}

std::vector<const Group *> ServicesData::groupsOf(const Account &account) const
{
    std::vector<const Group *> out;
    auto ids = m_groupsOfUser.find(account.userId);
    if (ids == m_groupsOfUser.end())
        return out;
    // Walks m_groups and not the id set, so the result follows the order of the fixture.
    for (const Group &group : m_groups)
        if (ids->second.count(group.id))
            out.push_back(&group);
    return out;
}

// Goes by the companies each account lists, not by department members, so an account without a
// department is included. An unknown company gives an empty list.
std::vector<const Account *> ServicesData::companyMembers(std::int64_t companyId) const
{
    std::vector<const Account *> out;
    for (const Account &account : m_accounts)
        if (std::find(account.companies.begin(), account.companies.end(), companyId)
            != account.companies.end())
            out.push_back(&account);
    return out;
}

namespace {
// Changes only the letters A to Z and does not depend on the locale, so the bytes of UTF-8
// characters stay as they are.
std::string lowerAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}
} // namespace

const Account *ServicesData::accountByEmail(const std::string &email) const
{
    // Without this test an empty address would match the first account that has no email.
    if (email.empty())
        return nullptr;
    const std::string wanted = lowerAscii(email);
    for (const Account &account : m_accounts)
        if (lowerAscii(account.email) == wanted)
            return &account;
    return nullptr;
}

const Account *ServicesData::accountByPhone(const std::string &phoneNumber) const
{
    // Empty input would otherwise find the first account without a number. The rest is an exact
    // text comparison, so spaces or a country prefix make a difference.
    if (phoneNumber.empty())
        return nullptr;
    for (const Account &account : m_accounts)
        if (account.phoneNumber == phoneNumber)
            return &account;
    return nullptr;
}

// Searches the departments of all companies and returns the first match, so an id shared by two
// companies finds the one loaded first.
const Department *ServicesData::department(const std::string &id) const
{
    for (const Company &company : m_companies)
        for (const Department &department : company.departments)
            if (department.id == id)
                return &department;
    return nullptr;
}

// Does not look for duplicates; applyForMorePermission does that before the call. The request is
// kept in memory until saveState writes it. Its id is 8 random bytes, so 16 hex characters.
std::string ServicesData::addPermissionRequest(const std::string &docGuid, std::int64_t userId,
                                               std::int64_t operationIds, std::time_t now)
{
    PermissionRequest request;
    request.id = randomHex(8);
    request.docGuid = docGuid;
    request.userId = userId;
    request.operationIds = operationIds;
    request.time = static_cast<std::int64_t>(now);
    m_requests.push_back(request);
    return request.id;
}

// The token is made from the session's hash and not from its id, so it can be computed again from
// the stored sessions. A session that is unknown or expired gives empty text.
std::string ServicesData::pictureToken(const std::string &sessionId) const
{
    return sessionAccount(sessionId) ? pictureTokenOfHash(sha256Hex(sessionId)) : std::string();
}

std::string ServicesData::pictureTokenOfHash(const std::string &sessionHash)
{
    // The prefix makes the token differ from the stored session hash itself. Half of the 64 hex
    // characters are kept, which is the length isPictureTokenOfLiveSession tests for.
    return sha256Hex("avatars:" + sessionHash).substr(0, 32);
}

bool ServicesData::isPictureTokenOfLiveSession(const std::string &token, std::time_t now) const
{
    if (token.size() != 32)
        return false;
    // A token cannot be turned back into its session, so the token of each live session is
    // computed and compared.
    for (const auto &session : m_sessions) {
        // The same age rule as in sessionAccount, but measured with the caller's time. Expired
        // sessions may still be in the map and have to be passed over here.
        if (m_sessionLifetime > 0 && now - session.second.second >= m_sessionLifetime)
            continue;
        if (pictureTokenOfHash(session.first) == token)
            return true;
    }
    return false;
}

Json::Value ServicesData::memberRecord(const Account &account, const std::string &baseUrl,
                                       const std::string &pictureQuery)
{
    Json::Value record(Json::objectValue);
    record["nickname"] = account.nickname;
    // Only a path on this server is completed: "/a.png" with the query "t=1" becomes baseUrl
    // followed by "/a.png?t=1". An empty picture or a full address stays as it is and does not get
    // the query.
    if (!account.pic.empty() && account.pic[0] == '/')
        record["pic"] = baseUrl + account.pic + (pictureQuery.empty() ? std::string() : "?" + pictureQuery);
    else
        record["pic"] = account.pic;
    record["userid"] = Json::Int64(account.userId);
    record["account"] = account.account;
    record["email"] = account.email;
    record["phonenumber"] = account.phoneNumber;
    return record;
}

} // namespace zelservices
