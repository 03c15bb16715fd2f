#pragma once
// The host's installation file as an installer leaves it: strings a suite sets before the module
// reads them (the module keeps several of them for the life of the process).

#include <QSettings>
#include <QString>

#include "vrtauth.h"

// Sets "section/key" of the host's installation file; a null value removes the key. False when
// the file could not be written.
inline bool setInstallationString(const QString &key, const QString &value)
{
    QSettings file(vrt::auth::installationFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    if (value.isNull())
        file.remove(key);
    else
        file.setValue(key, value);
    file.sync();
    return file.status() == QSettings::NoError;
}
