#include "dialogs/protection/vxpasswordencryptoptions.h"

VxPasswordEncryptOptions::~VxPasswordEncryptOptions()
{
    SysFreeString(providerName);
    SysFreeString(algorithmName);
}

void VxPasswordEncryptOptions::clearType()
{
    SysFreeString(providerName);
    SysFreeString(algorithmName);
    providerName = nullptr;
    algorithmName = nullptr;
    keyLength = 0;
    encryptProperties = VARIANT_FALSE;
}

void VxPasswordEncryptOptions::takeType(IVPasswordEncryptionInfo *info, bool withProperties)
{
    if (!info)
        return;
    SysFreeString(providerName);
    SysFreeString(algorithmName);
    providerName = nullptr;
    algorithmName = nullptr;
    info->providerName(&providerName);
    info->algorithmName(&algorithmName);
    keyLength = info->keyLength();
    if (withProperties)
        encryptProperties = info->encryptProperties() ? VARIANT_TRUE : VARIANT_FALSE;
}
