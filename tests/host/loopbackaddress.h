#pragma once
// A loopback address that is not a server: a port held by this process on 127.0.0.1 where
// either nothing listens (connections are refused at once) or a listener takes connections
// and never answers. The port stays held for the object's life, so no other process gets it.

#include <QString>

#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class LoopbackAddress
{
public:
    enum class Mode { Refusing, Silent };

    explicit LoopbackAddress(Mode mode)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
            || (mode == Mode::Silent && ::listen(m_socket, 16) != 0)
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackAddress()
    {
        for (int connection : m_accepted)
            ::close(connection);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    LoopbackAddress(const LoopbackAddress &) = delete;
    LoopbackAddress &operator=(const LoopbackAddress &) = delete;

    bool isValid() const { return m_port > 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // Silent mode: waits (bounded) until a client has connected, and takes the connection
    // without ever answering it.
    bool waitForConnection(int timeoutMs)
    {
        pollfd listening{m_socket, POLLIN, 0};
        if (::poll(&listening, 1, timeoutMs) != 1)
            return false;
        const int connection = ::accept(m_socket, nullptr, nullptr);
        if (connection < 0)
            return false;
        m_accepted.push_back(connection);
        return true;
    }

private:
    int m_socket = -1;
    int m_port = 0;
    std::vector<int> m_accepted;
};
