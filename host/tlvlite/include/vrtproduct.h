#pragma once
// Product identity of the host: edition, supported features, version, names.

#include <QString>

namespace vrt {

// The running application's name ("zel", "vok", "ux", "pdf").
QString appName();
// Organisation and product name under which the suite keeps its settings.
QString organization();
QString productName();

namespace product {

// Edition id: 1 the current product line; read from "product/versionID" of the
// installation file (default 1) unless the host set it.
int versionID();
void setVersionID(int id);

// Whether the product supports a named feature: listed in "product/supported" of the
// installation file, or switched by the host.
bool isSupported(const QString &feature);
void setSupported(const QString &feature, bool on);

// Forgets the values set by the host.
void reset();

} // namespace product

namespace info {

// The suite's version text: "info/version" of the installation file unless set.
QString version();
void setVersion(const QString &version);

} // namespace info
} // namespace vrt
