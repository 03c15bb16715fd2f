#pragma once
// Snapshot of a document's principal list and counts, modified flag and company value around a
// protect; written back unless the protect succeeded and dismissed the guard.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "vcom.h"

struct IVDocument;
struct IVDocumentRights;
struct IVPermission;
struct IVPrincipalList;

// The entries and owner of a document's principal list, copied into the module: the host
// hands out the document's own list, which later edits change.
class PrincipalListCopy
{
public:
    // False, and nothing kept, when the host cannot hand out the list or an entry of it.
    bool read(IVDocumentRights *rights);
    // Makes the copy the document's list again.
    HRESULT writeBack(IVDocumentRights *rights) const;
    bool isRead() const { return m_read; }

private:
    struct Entry
    {
        QString id;
        int type = 0;
        unsigned int rights = 0;
        QString title;
    };
    static Entry entryOf(IVPermission *permission);

    std::vector<Entry> m_entries;
    std::optional<Entry> m_owner;
    bool m_read = false;
};

// Commits an edited list; when the host refuses it, puts back the copy taken before the edits.
HRESULT commitPrincipalList(IVDocumentRights *rights, IVPrincipalList *list, const PrincipalListCopy &before);

class DocSecurityStateGuard
{
public:
    explicit DocSecurityStateGuard(IVDocument *document);
    ~DocSecurityStateGuard();
    DocSecurityStateGuard(const DocSecurityStateGuard &) = delete;
    DocSecurityStateGuard &operator=(const DocSecurityStateGuard &) = delete;

    void dismiss() { m_active = false; }
    // False when the document has a principal list the guard could not copy: it cannot be put back.
    bool holdsSnapshot() const { return m_holdsSnapshot; }

private:
    bool m_active = true;
    bool m_holdsSnapshot = true;
    IVDocument *m_document = nullptr;
    PrincipalListCopy m_principals;
    int m_modified = 0;
    std::int64_t m_infoValue = -1;
    // The counts the dialogs show; -1 when they could not be read.
    int m_users = -1;
    int m_groups = -1;
};
