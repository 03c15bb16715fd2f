#pragma once
// Where the suite's security-document services are: the base address the host was given.

#include <QString>

class SecDocServerHelper
{
public:
    // Without a trailing slash; empty when the host has no services address.
    static QString getDomain();
    // A new address is probed for reachability in the background (VxServerReachability).
    static void setDomain(const QString &url);
};
