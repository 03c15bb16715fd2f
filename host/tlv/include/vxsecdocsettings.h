#pragma once
// The host's secure-document settings: ...\Office\6.0\Common\Secdoc.

#include "vxpluginssettings.h"

class VxSecdocSettings : public VSettings
{
    Q_OBJECT

public:
    explicit VxSecdocSettings(QObject *parent = nullptr);
    static QString registryPath();
};
