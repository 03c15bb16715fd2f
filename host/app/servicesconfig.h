#pragma once
// The installation's pointers to the suite's web services, as the installer would leave them.

#include <QString>

// Points the cloud domain file under the host root and its registry entry, and the
// installation's evidence service ("Server/DocAuthenticateServer"), at the services' base
// address; false with an error text when a file cannot be written.
bool writeServicesConfiguration(const QString &root, const QString &servicesUrl, QString *error);

// The rights server of the root's deployment.ini ([web] rights) when it is an http or https
// address; empty otherwise.
QString deployedRightsServer(const QString &root);
