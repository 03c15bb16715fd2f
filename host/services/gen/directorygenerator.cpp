#include "directorygenerator.h"

#include "avatarpainter.h"
#include "servicesdata.h"

#include <QDir>
#include <QString>

#include <json/writer.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

const char *const kFirstNames[] = {"Ada", "Ben", "Cleo", "Dan", "Eva", "Finn", "Gia", "Hugo",
                                   "Ida", "Jon", "Kai", "Lea", "Max", "Nia", "Otto", "Pia",
                                   "Quin", "Rosa", "Sam", "Tea", "Uma", "Vic", "Wes", "Yara"};
const char *const kLastNames[] = {"Arden", "Brook", "Crane", "Dale", "Ellis", "Frost", "Grant",
                                  "Hale", "Irwin", "Judd", "Kerr", "Lane", "Moss", "Nash",
                                  "Oakes", "Pryce", "Reed", "Stone", "Tate", "Vale", "Wren"};
const char *const kBindTypes[] = {"wechat", "qq", "email", "sina", "dingtalk", "xiaomi", "phone"};

constexpr std::int64_t kCompanyId = 7001;
constexpr std::int64_t kFirstUserId = 1000000;
constexpr int kFirstDepartment = 200000;
constexpr int kFirstGroup = 300000;

Json::Value ids(std::initializer_list<int> values)
{
    Json::Value array(Json::arrayValue);
    for (int value : values)
        array.append(value);
    return array;
}

Json::Value rightsEntry(const std::string &id, int type, const std::string &title, Json::Value operationIds)
{
    Json::Value entry(Json::objectValue);
    entry["principalid"] = id;
    entry["principaltype"] = type;
    entry["principaltitle"] = title;
    entry["operationids"] = operationIds;
    return entry;
}

std::string poolFile(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "pool-%02d.png", index);
    return name;
}

} // namespace

DirectoryGenerator::DirectoryGenerator(const Sizes &sizes)
    : m_sizes(sizes)
{
    if (m_sizes.members < 1)
        m_sizes.members = 1;
    if (m_sizes.departments < 1)
        m_sizes.departments = std::min(2000, std::max(1, m_sizes.members / 50));
    if (m_sizes.groups < 1)
        m_sizes.groups = m_sizes.departments;
    if (m_sizes.avatarPool < 1)
        m_sizes.avatarPool = 1;
    std::mt19937 random(m_sizes.seed);
    auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };

    const int members = m_sizes.members;
    std::vector<std::string> names(members);
    m_accounts = Json::Value(Json::arrayValue);
    for (int i = 0; i < members; ++i) {
        const std::int64_t userId = kFirstUserId + i;
        names[i] = std::string(kFirstNames[i % 24]) + " " + kLastNames[(i / 24) % 21];
        Json::Value account(Json::objectValue);
        account["userid"] = Json::Int64(userId);
        account["account"] = "bench.u" + std::to_string(i);
        account["nickname"] = names[i] + " " + std::to_string(i);
        account["email"] = "u" + std::to_string(i) + "@bench.corvane.test";
        char phone[16];
        std::snprintf(phone, sizeof phone, "139%08d", i % 100000000);
        account["phonenumber"] = phone;
        account["pic"] = "/avatars/" + poolFile(i % m_sizes.avatarPool);
        account["companyid"] = Json::Int64(kCompanyId);
        Json::Value companies(Json::arrayValue);
        companies.append(Json::Int64(kCompanyId));
        account["companies"] = companies;
        Json::Value bind(Json::arrayValue);
        bind.append(kBindTypes[i % 7]);
        bind.append("phone");
        account["bindtypes"] = bind;
        m_accounts.append(account);
    }

    // An eight-way tree of departments under the top department.
    const int departmentCount = m_sizes.departments;
    std::vector<Json::Value> departmentMembers(departmentCount, Json::Value(Json::arrayValue));
    for (int i = 0; i < members; ++i) {
        const int department = departmentCount == 1 ? 0 : 1 + pick(departmentCount - 1);
        departmentMembers[department].append(Json::Int64(kFirstUserId + i));
    }
    Json::Value departments(Json::arrayValue);
    for (int i = 0; i < departmentCount; ++i) {
        Json::Value department(Json::objectValue);
        department["id"] = std::to_string(kFirstDepartment + i);
        department["name"] = i == 0 ? std::string("Benchmark Company") : "Department " + std::to_string(i);
        department["parentid"] = i == 0 ? std::string() : std::to_string(kFirstDepartment + (i - 1) / 8);
        department["members"] = departmentMembers[i];
        departments.append(department);
    }
    Json::Value company(Json::objectValue);
    company["id"] = Json::Int64(kCompanyId);
    company["name"] = "Benchmark Company";
    company["topdepartment"] = std::to_string(kFirstDepartment);
    company["departments"] = departments;
    m_companies = Json::Value(Json::arrayValue);
    m_companies.append(company);

    m_groups = Json::Value(Json::arrayValue);
    for (int g = 0; g < m_sizes.groups; ++g) {
        std::set<int> chosen;
        const int size = std::min(members, 5 + pick(36));
        while (static_cast<int>(chosen.size()) < size)
            chosen.insert(pick(members));
        Json::Value group(Json::objectValue);
        group["id"] = std::to_string(kFirstGroup + g);
        group["name"] = "Group " + std::to_string(g);
        group["companyid"] = Json::Int64(kCompanyId);
        group["ownerid"] = Json::Int64(kFirstUserId + *chosen.begin());
        Json::Value groupMembers(Json::arrayValue);
        for (int member : chosen)
            groupMembers.append(Json::Int64(kFirstUserId + member));
        group["members"] = groupMembers;
        m_groups.append(group);
    }

    m_documents = Json::Value(Json::arrayValue);
    for (int d = 0; d < m_sizes.documents; ++d) {
        const int creator = pick(members);
        const int department = pick(departmentCount);
        const int group = pick(m_sizes.groups);
        Json::Value rights(Json::arrayValue);
        rights.append(rightsEntry(std::to_string(kFirstUserId + creator), 2, names[creator], ids({1})));
        rights.append(rightsEntry(std::to_string(kFirstDepartment + department), 4,
                                  departments[department]["name"].asString(), ids({3, 4})));
        rights.append(rightsEntry(std::to_string(kFirstGroup + group), 3,
                                  m_groups[group]["name"].asString(), ids({3})));
        for (int u = 0; u < 3; ++u) {
            const int user = pick(members);
            if (user != creator)
                rights.append(rightsEntry(std::to_string(kFirstUserId + user), 2, names[user], ids({3, 6, 7})));
        }
        char guid[40];
        std::snprintf(guid, sizeof guid, "bench-%08x-%04d", static_cast<unsigned>(random()), d);
        Json::Value document(Json::objectValue);
        document["docguid"] = guid;
        document["title"] = "Benchmark document " + std::to_string(d) + ".docx";
        document["creatorid"] = Json::Int64(kFirstUserId + creator);
        document["companyid"] = Json::Int64(kCompanyId);
        document["docrights"] = rights;
        m_documents.append(document);
    }

    // Last, so that the rest is the same with and without it.
    if (m_sizes.teamAccount) {
        const std::int64_t teamUserId = kFirstUserId + members;
        Json::Value account(Json::objectValue);
        account["userid"] = Json::Int64(teamUserId);
        account["account"] = "bench.team";
        account["nickname"] = "Team Keeper";
        account["email"] = "team@bench.corvane.test";
        account["phonenumber"] = "13700000000";
        account["pic"] = "/avatars/" + poolFile(0);
        account["companyid"] = Json::Int64(0);
        account["companies"] = Json::Value(Json::arrayValue);
        account["bindtypes"] = Json::Value(Json::arrayValue);
        account["bindtypes"].append("phone");
        m_accounts.append(account);
        Json::Value groupMembers(Json::arrayValue);
        groupMembers.append(Json::Int64(teamUserId));
        for (int i = 0; i < members; ++i)
            groupMembers.append(Json::Int64(kFirstUserId + i));
        Json::Value team(Json::objectValue);
        team["id"] = std::to_string(kFirstGroup + m_sizes.groups);
        team["name"] = "Whole company";
        team["companyid"] = Json::Int64(0);
        team["ownerid"] = Json::Int64(teamUserId);
        team["members"] = groupMembers;
        m_groups.append(team);
    }
}

bool DirectoryGenerator::write(const std::string &dir, std::string *error) const
{
    const QString avatarDir = QString::fromStdString(dir) + QStringLiteral("/avatars");
    if (!QDir().mkpath(avatarDir)) {
        *error = "cannot make " + avatarDir.toStdString();
        return false;
    }
    const std::pair<const char *, const Json::Value *> files[] = {
        {"accounts", &m_accounts}, {"companies", &m_companies},
        {"groups", &m_groups}, {"documents", &m_documents}};
    for (const auto &file : files) {
        Json::Value root(Json::objectValue);
        root[file.first] = *file.second;
        if (!zelservices::writeFileAtomically(dir + "/" + file.first + ".json",
                                              zelservices::compactJson(root) + "\n", error))
            return false;
    }
    for (int i = 0; i < m_sizes.avatarPool; ++i) {
        const QString initials = QString(QChar('A' + i % 26)) + QChar('A' + (i / 26) % 26);
        const QString path = avatarDir + QLatin1Char('/') + QString::fromStdString(poolFile(i));
        if (!AvatarPainter::write(path, initials, static_cast<quint64>(i))) {
            *error = "cannot write " + path.toStdString();
            return false;
        }
    }
    return true;
}
