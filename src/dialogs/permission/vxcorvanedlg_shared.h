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
QString principalIdOf(IVPermission *entry);

// One entry of a permission list as plain values.
struct ListEntry
{
    QString id;
    int type = 0;
    unsigned int rights = 0;
};

QVector<ListEntry> entriesOf(IVPrincipalList *list);
void addEntry(IVPrincipalList *list, const QString &id, int type, unsigned int rights);
// The same with the principal's title, when there is one.
void addEntry(IVPrincipalList *list, const QString &id, int type, unsigned int rights, const QString &title);

} // namespace corvanedlg
