// Helpers the files of the first-generation permission dialog share.
#pragma once

#include <QString>
#include <QVector>

#include "ivsecuritydocument.h"

class VxCorvaneMemberService;

namespace corvanedlg {

int S(double v);
VxCorvaneMemberService *memberService();
IVDocument *coreActiveDocument();
IVSecurityDocument *securityOf(IVDocument *document);
QString principalIdOf(IVPermissionEntry *entry);

// One entry of a permission list as plain values.
struct ListEntry
{
    QString id;
    int type = 0;
    unsigned int rights = 0;
    QString title;
};

QVector<ListEntry> entriesOf(IVPermissionList *list);
ListEntry entryValues(IVPermissionEntry *entry);
// Adds the principal, or sets the rights of the listed one; a title that is not empty
// replaces the entry's. False when the list refused the entry.
bool addEntry(IVPermissionList *list, const ListEntry &entry);

} // namespace corvanedlg
