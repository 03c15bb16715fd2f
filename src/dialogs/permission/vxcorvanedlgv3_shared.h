// Helpers the files of the compact permission dialog share.
#pragma once

#include "core/comref.h"
#include "ivsecuritydocument.h"


namespace corvanedlgv3 {

int scaled(double length);
bool onlyAddPermissionMode();
void clearOnlyAddPermissionMode();
int notCreatorRole();
ComRef<IVDocSecurityInfo> securityInfoOf(IVDocument *document);

} // namespace corvanedlgv3
