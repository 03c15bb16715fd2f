#pragma once
// The stand-in services set up the way the suite's account requests find them: test signing
// values and the default cloud section in the deployment file, the cloud domain file under
// an install root named in the mapped registry.

#include <QString>

#include "zelservicesprocess.h"

namespace accountfixture {

// Test signing values; the services are started with them.
const char kScheme[] = "TESTK:";
const char kKeyId[] = "K3yId0123456789a";
const char kSecret[] = "S3cretS3cretS3cretS3cretS3cret42";
const char kCloudSection[] = "zelcloud";

// The install root written to HKEY_CURRENT_USER (the domain file lies under it + "/dozeze6").
QString installRoot();
QString domainFilePath();

// Writes [signing] and [cloud] into the deployment file and the install root into the
// registry; call before the services start and before the module reads any of them.
void prepareDeployment();
// Writes the cloud domain file: the default cloud section's keys 0 and 1 point at baseUrl.
void writeDomainFile(const QString &baseUrl);

// prepareDeployment, start, writeDomainFile; false when the services did not start.
bool startServices(ZelServicesProcess *services);

} // namespace accountfixture
