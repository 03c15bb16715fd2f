#pragma once
// The stand-in services and host set up for the tips that apply for rights: the services on a
// loopback port, the host's rights server pointing at them, an account signed in through
// them, and an active protected document whose rights come from the services' fixture.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "zelservicesprocess.h"

class VHostDocument;

namespace applyfixture {

// Documents of the services' fixture.
const char kPlan[] = "3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01";     // alice's (10001), company 5001; bob reads
const char kContract[] = "9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c05"; // alice's, company 5002

class Services
{
public:
    // Starts the services and points the host at them; false when they did not start.
    bool start();
    ZelServicesProcess &process() { return m_process; }

    // Signs the account in at the services and in the host.
    bool signIn(const QString &account);
    // The active document: protected with the guid, created by 10001 in company 5001, the
    // signed-in account holding `rights` on it, in the file and on the rights server.
    VHostDocument *openDocument(const QString &docGuid, unsigned int rights);
    // The owner alice gives the account exactly `rights` on the server's document (none: no
    // entry of its own).
    bool putServerRights(const QString &docGuid, const QString &userId, unsigned int rights) const;
    // Requests for more rights pending on the account's own documents.
    QJsonArray pendingRequests(const QString &ownerAccount) const;
    // POSTs to the apply route in the log so far.
    int applyRequestCount(const QString &docGuid) const;
    // The principals the rights server holds for the document, as "id/type/operation ids",
    // sorted, read by its owner (alice unless named); empty when it could not be read.
    QStringList serverPrincipals(const QString &docGuid, const QString &ownerAccount = QStringLiteral("alice.owner")) const;
    // Makes the next `count` applications for the document fail with HTTP `status`.
    bool failApplications(const QString &docGuid, int count, int status = 500) const;

private:
    ZelServicesProcess m_process;
};

} // namespace applyfixture
