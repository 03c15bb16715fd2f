#pragma once
// The compact permission dialog of the spreadsheet.

#include "dialogs/permission/vxcorvanedlgv3.h"

// No meta-object of its own: it reports the base's class name.
class VxUxCorvaneDlgV3 : public VxCorvaneDlgV3
{
public:
    explicit VxUxCorvaneDlgV3(QWidget *parent = nullptr);
    ~VxUxCorvaneDlgV3() override;

    HRESULT prepareEncryptCopy(bool onlyAddPermission) override;
    HRESULT saveBeforeDecrypt() override;
    QStringList supportedSuffixes() override;
};
