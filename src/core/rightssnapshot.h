#pragma once
// A copy of the active document's rights, its rights-changed flag and its evidence record,
// kept across a save that changes them and put back afterwards.

#include "core/comref.h"

struct IVDocumentRights;

class RightsSnapshot
{
public:
    RightsSnapshot();
    RightsSnapshot(const RightsSnapshot &) = delete;
    RightsSnapshot &operator=(const RightsSnapshot &) = delete;
    ~RightsSnapshot();

    // Copies the active document's rights; nothing when a copy is already held or the
    // document has no rights.
    void save();
    // Puts the copy back on the active document and drops it; discard only drops it. A
    // document without rights leaves the copy held.
    void restore(bool discard);

private:
    void clear();

    ComRef<IVDocumentRights> m_rights;
    ComRef<IUnknown> m_evidence;
    bool m_rightsChanged = false;
};
