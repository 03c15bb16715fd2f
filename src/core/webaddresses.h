#pragma once
// Web addresses of the services the module opens or calls.
//
// Scheme, host and port of each address come from the deployment file "deployment.ini" in
// the host's root folder, group [web], one base address per service:
//
//     [web]
//     account=https://account.example      sign-in page
//     product=https://www.example          product page of the suite
//     usbkey=https://www.example           USB-key application page
//     usagestats=https://stats.example     usage-statistics collection
//     evidence=https://evidence.example    the evidence service's web site (agreement, guide)
//     drive=https://drive.example          the cloud drive's site (the sign-in page's return)
//
// Paths and query keys are fixed here. The file is read once per process. A service
// without a usable base address (missing, not http or https, no host) gives an empty text.

#include <QString>

namespace corvane {

inline const QString kDeploymentFileName = QStringLiteral("deployment.ini");
inline const QString kDeploymentWebGroup = QStringLiteral("web");

// Service names: the keys of the [web] group.
inline const QString kServiceAccount = QStringLiteral("account");
inline const QString kServiceProduct = QStringLiteral("product");
inline const QString kServiceUsbKey = QStringLiteral("usbkey");
inline const QString kServiceUsageStats = QStringLiteral("usagestats");
inline const QString kServiceEvidence = QStringLiteral("evidence");
inline const QString kServiceDrive = QStringLiteral("drive");

// Full path of the deployment file.
QString deploymentFilePath();

// Scheme, host and port of a service as "scheme://host[:port]"; empty when not deployed.
QString deploymentServiceBase(const QString &service);

// Sign-in page of the account service; returnAddress (the cloud drive's site) is sent
// percent-encoded under the query key "cb".
QString signInPageUrl(const QString &returnAddress);
// Product page of the suite.
QString productPageUrl();
// USB-key application page.
QString usbKeyApplyUrl();
// Usage-statistics collection service.
QString usageStatisticsUrl();

} // namespace corvane
