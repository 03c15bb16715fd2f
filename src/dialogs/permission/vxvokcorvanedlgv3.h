#pragma once
// The compact permission dialog of the presentation program.

#include "dialogs/permission/vxcorvanedlgv3.h"

// No meta-object of its own: it reports the base's class name.
class VxVokCorvaneDlgV3 : public VxCorvaneDlgV3
{
public:
    explicit VxVokCorvaneDlgV3(QWidget *parent = nullptr);
    ~VxVokCorvaneDlgV3() override;

    HRESULT prepareEncryptCopy(bool onlyAddPermission) override;
    HRESULT saveBeforeDecrypt() override;
    int isDocumentReadOnly(IUnknown *document) override;
    QStringList supportedSuffixes() override;
};
