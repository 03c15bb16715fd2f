#pragma once
// The stand-in host core between test functions: a clean, signed-in core at the start, no host
// reference left at the end, and protected documents with the principals a test needs.

#include <QList>
#include <QString>

class VHostDocument;

// One principal of a protected document: an account (type 2) or a group (type 3) and its rights.
struct HostPrincipal
{
    QString id;
    int type = 2;
    unsigned int rights = 0;
};

class HostCoreFixture
{
public:
    // Empties the host core and its forced results and logs, signs `userId` in when given, and
    // takes the count of host references each test must end with.
    void reset(const QString &userId = QString(), const QString &userName = QString(),
               const QString &companyId = QString());
    long referencesAtStart() const { return m_references; }
    // Fails the running test when a host reference taken since reset() is still held;
    // otherwise empties the host core.
    void verifyReferencesAndReset() const;

    // A new document at `path` saved in the protected format: the signed-in account on its list
    // with full control (the owner entry the module gives a document before its first protected
    // save; the host's save adds none), then `principals`; nullptr when the host refuses the save.
    static VHostDocument *protectedDocument(const QString &path, const QList<HostPrincipal> &principals = {});

private:
    long m_references = 0;
};
