#pragma once
// The deployment file the module reads its web addresses from, written before a suite starts.

#include <QByteArray>
#include <QFile>

#include "core/webaddresses.h"

// Replaces the deployment file with `ini`; false when it could not be written whole.
inline bool writeDeploymentFile(const QByteArray &ini)
{
    QFile deployment(corvane::deploymentFilePath());
    return deployment.open(QIODevice::WriteOnly | QIODevice::Truncate) && deployment.write(ini) == ini.size();
}
