#pragma once
// Snapshot of a document's principal list, modified flag and company value around a
// protect; written back unless the protect succeeded and dismissed the guard.

#include <cstdint>

struct IVDocument;
struct IVPrincipalList;

class DocSecurityStateGuard
{
public:
    explicit DocSecurityStateGuard(IVDocument *document);
    ~DocSecurityStateGuard();
    DocSecurityStateGuard(const DocSecurityStateGuard &) = delete;
    DocSecurityStateGuard &operator=(const DocSecurityStateGuard &) = delete;

    void dismiss() { m_active = false; }

private:
    bool m_active = true;
    IVDocument *m_document = nullptr;
    IVPrincipalList *m_principalList = nullptr;
    int m_modified = 0;
    std::int64_t m_infoValue = -1;
};
