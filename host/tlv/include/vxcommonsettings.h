#pragma once
// The host's common settings: ...\Office\6.0\Common.

#include "vxpluginssettings.h"

class VxCommonSettings : public VSettings
{
    Q_OBJECT

public:
    explicit VxCommonSettings(QObject *parent = nullptr);
    static QString registryPath();
};
