#pragma once
// The compact permission dialog of the word processor.

#include "dialogs/permission/vxcorvanedlgv3.h"

class VxZelCorvaneDlgV3 : public VxCorvaneDlgV3
{
    Q_OBJECT

public:
    explicit VxZelCorvaneDlgV3(QWidget *parent = nullptr);
    ~VxZelCorvaneDlgV3() override;

    HRESULT prepareEncryptCopy(bool onlyAddPermission) override;
    HRESULT saveBeforeDecrypt() override;
    QStringList supportedSuffixes() override;
};
