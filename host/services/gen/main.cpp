// zelservices-gen: large directories for benchmarks, and the avatars of a fixture.

#include "avatarpainter.h"
#include "directorygenerator.h"
#include "servicesdata.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void usage(std::ostream &out)
{
    out << "usage: zelservices-gen --members N --out DIR [--departments N] [--groups N]\n"
           "                      [--documents N] [--seed N] [--team-account]\n"
           "       zelservices-gen --avatars-for DATADIR --out DIR\n";
}

bool toInt(const std::string &text, int *value)
{
    char *end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < 0 || parsed > 10000000)
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

// One picture per account whose "pic" is a path on the services.
int writeFixtureAvatars(const std::string &dataDir, const std::string &outDir)
{
    Json::Value root;
    std::string error;
    if (!zelservices::readJsonFile(dataDir + "/accounts.json", &root, &error)) {
        std::cerr << "zelservices-gen: " << error << std::endl;
        return 1;
    }
    if (!QDir().mkpath(QString::fromStdString(outDir))) {
        std::cerr << "zelservices-gen: cannot make " << outDir << std::endl;
        return 1;
    }
    const std::string prefix = "/avatars/";
    for (const Json::Value &account : root["accounts"]) {
        const std::string pic = account["pic"].asString();
        if (pic.compare(0, prefix.size(), prefix) != 0)
            continue;
        const QString path = QString::fromStdString(outDir + "/" + pic.substr(prefix.size()));
        const QString initials = AvatarPainter::initials(QString::fromStdString(account["nickname"].asString()));
        if (!AvatarPainter::write(path, initials, account["userid"].asUInt64())) {
            std::cerr << "zelservices-gen: cannot write " << path.toStdString() << std::endl;
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    DirectoryGenerator::Sizes sizes;
    bool haveMembers = false;
    std::string outDir;
    std::string avatarsFor;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : std::string();
        bool ok = hasValue;
        int number = 0;
        if (arg == "--team-account") {
            sizes.teamAccount = true;
            continue;
        }
        if (arg == "--members") {
            ok = ok && toInt(value, &sizes.members) && sizes.members > 0;
            haveMembers = true;
        } else if (arg == "--departments")
            ok = ok && toInt(value, &sizes.departments);
        else if (arg == "--groups")
            ok = ok && toInt(value, &sizes.groups);
        else if (arg == "--documents")
            ok = ok && toInt(value, &sizes.documents);
        else if (arg == "--seed") {
            ok = ok && toInt(value, &number);
            sizes.seed = static_cast<std::uint32_t>(number);
        } else if (arg == "--out")
            outDir = value;
        else if (arg == "--avatars-for")
            avatarsFor = value;
        else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else
            ok = false;
        if (!ok) {
            std::cerr << "zelservices-gen: bad argument " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
        ++i;
    }
    if (outDir.empty() || (avatarsFor.empty() == !haveMembers)) {
        usage(std::cerr);
        return 2;
    }
    if (!avatarsFor.empty())
        return writeFixtureAvatars(avatarsFor, outDir);

    DirectoryGenerator generator(sizes);
    std::string error;
    if (!generator.write(outDir, &error)) {
        std::cerr << "zelservices-gen: " << error << std::endl;
        return 1;
    }
    return 0;
}
