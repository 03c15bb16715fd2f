#pragma once
// The signed-in account's company top department: protecting a document for the whole
// company, reading the department, and seeding an empty rights list with it.

#include <QString>

#include "core/rightsmask.h"

struct IVDocument;
struct IVDocumentRights;

// True when the document is protected already, or now for the company's top department
// (personal accounts: principal "0") with read and edit.
bool protectForCompanyDepartment(IVDocument *document);
// Id and name of the top department; outputs written only on success.
bool topDepartment(QString *id, QString *name);
// Read plus the installation's "support/TopDeptPermissions" operation ids.
RightsMask topDeptPermissions();
// Adds the top department with topDeptPermissions() to a rights object that lists nobody.
void addTopDepartmentIfEmpty(IVDocumentRights *rights);
