// zelservices: the stand-in of the suite's web services, on a loopback port.

#include "deploymentfile.h"
#include "servicesserver.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

void usage(std::ostream &out)
{
    out << "usage: zelservices [--port N] [--data DIR] [--avatars DIR] [--state FILE]\n"
           "                   [--deployment FILE] [--write-deployment FILE]\n"
           "                   [--session-lifetime SECONDS] [--tls-port N --tls-cert FILE]\n"
           "  --port 0 picks a free port; the address is the first line of output.\n"
           "  --tls-port adds an HTTPS listener (0 picks a port), its address on the second\n"
           "  line; its self-signed certificate is made at start and written to --tls-cert.\n";
}

} // namespace

int main(int argc, char **argv)
{
    int port = 0;
    std::string dataDir = ZELSERVICES_DATA_DIR;
    std::string avatarDir;
    std::string statePath;
    std::string deploymentPath;
    std::string writeDeploymentPath;
    int tlsPort = -1;
    std::string tlsCertificatePath;
    long sessionLifetime = 8 * 3600;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string *out) {
            if (i + 1 >= argc)
                return false;
            *out = argv[++i];
            return true;
        };
        // A decimal number from minimum to maximum.
        auto number = [&](long minimum, long maximum, long *out) {
            std::string text;
            if (!value(&text) || text.empty())
                return false;
            char *end = nullptr;
            errno = 0;
            const long parsed = std::strtol(text.c_str(), &end, 10);
            if (*end != '\0' || errno == ERANGE || parsed < minimum || parsed > maximum)
                return false;
            *out = parsed;
            return true;
        };
        bool ok = true;
        long parsed = 0;
        if (arg == "--port") {
            ok = number(0, 65535, &parsed);
            port = static_cast<int>(parsed);
        } else if (arg == "--tls-port") {
            ok = number(0, 65535, &parsed);
            tlsPort = static_cast<int>(parsed);
        } else if (arg == "--tls-cert") {
            ok = value(&tlsCertificatePath);
        } else if (arg == "--session-lifetime") {
            ok = number(0, 10L * 365 * 24 * 3600, &sessionLifetime);
        } else if (arg == "--data") {
            ok = value(&dataDir);
        } else if (arg == "--avatars") {
            ok = value(&avatarDir);
        } else if (arg == "--state") {
            ok = value(&statePath);
        } else if (arg == "--deployment") {
            ok = value(&deploymentPath);
        } else if (arg == "--write-deployment") {
            ok = value(&writeDeploymentPath);
        } else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "zelservices: bad argument " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    zelservices::ServicesData data;
    std::string error;
    if (!data.loadFixture(dataDir, &error)) {
        std::cerr << "zelservices: " << error << std::endl;
        return 1;
    }
    if (!statePath.empty() && !data.loadState(statePath, &error)) {
        std::cerr << "zelservices: " << error << std::endl;
        return 1;
    }

    if (tlsPort >= 0 && tlsCertificatePath.empty()) {
        std::cerr << "zelservices: --tls-port needs --tls-cert, where clients find the certificate\n";
        return 2;
    }

    zelservices::ServicesServer::Options options;
    options.statePath = statePath;
    options.sessionLifetimeSeconds = sessionLifetime;
    options.tls = tlsPort >= 0;
    options.tlsCertificatePath = tlsCertificatePath;
    if (!avatarDir.empty())
        options.avatarDirs.push_back(avatarDir);
    options.avatarDirs.push_back(dataDir + "/avatars");
    options.avatarDirs.push_back(ZELSERVICES_AVATAR_DIR);
    const std::string signingSource = deploymentPath.empty() ? writeDeploymentPath : deploymentPath;
    if (!zelservices::DeploymentFile::readSigning(signingSource, &options.signing)) {
        // Fresh values, never built into the program; --write-deployment hands them on.
        options.signing = zelservices::DeploymentFile::generateSigning();
        if (writeDeploymentPath.empty())
            std::cerr << "zelservices: no signing values given; generated ones are not written "
                         "anywhere, signed requests will be refused\n";
    }

    if (!zelservices::readEvidenceSigning(signingSource, &options.evidenceSigning))
        options.evidenceSigning = zelservices::generateEvidenceSigning();

    // Signals are taken by one thread of their own; every other thread blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    zelservices::ServicesServer server(std::move(data), options);
    if (server.bind(port) < 0) {
        std::cerr << "zelservices: cannot listen on 127.0.0.1:" << port << std::endl;
        return 1;
    }
    if (options.tls && server.bindTls(tlsPort, &error) < 0) {
        std::cerr << "zelservices: HTTPS: " << error << std::endl;
        return 1;
    }
    if (!writeDeploymentPath.empty()
        && (!zelservices::DeploymentFile::write(writeDeploymentPath, server.publicBaseUrl(),
                                                options.signing)
            || !zelservices::writeEvidenceSigning(writeDeploymentPath, options.evidenceSigning))) {
        std::cerr << "zelservices: cannot write " << writeDeploymentPath << std::endl;
        return 1;
    }
    std::cout << server.baseUrl() << "\n";
    if (options.tls)
        std::cout << server.tlsBaseUrl() << "\n";
    std::cout << std::flush;

    std::thread signalThread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
    const bool served = server.listen();
    if (!served) {
        // Wake the signal thread so that it can be joined.
        pthread_kill(signalThread.native_handle(), SIGTERM);
    }
    signalThread.join();
    return served ? 0 : 1;
}
