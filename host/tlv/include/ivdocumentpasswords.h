#pragma once
// The host's password and read-only services of a document (reached by IVDocument::queryService).

#include "vcom.h"

struct IVPasswordEncryptionInfo : IUnknown
{
    TLV_DECLARE_IID("{6E0A3C58-B14D-4F92-8D37-A9C2E5F01B64}")
    virtual HRESULT providerName(BSTR *out) = 0;
    virtual HRESULT algorithmName(BSTR *out) = 0;
    virtual int keyLength() = 0;
    virtual int encryptProperties() = 0;

protected:
    ~IVPasswordEncryptionInfo() = default;
};

struct IVDocumentPasswords : IUnknown
{
    TLV_DECLARE_IID("{4E08F133-114D-4DDC-ACB7-0544656F854F}")
    virtual int hasOpenPassword() = 0;
    // The current text, empty for none; valid until the next change.
    virtual const OLECHAR *openPassword(int reserved = -1) = 0;
    virtual const OLECHAR *modifyPassword(int reserved = -1) = 0;
    virtual const OLECHAR *passwordHint() = 0;
    virtual HRESULT setOpenPassword(BSTR password) = 0;
    virtual HRESULT setModifyPassword(BSTR password) = 0;
    virtual HRESULT setPasswordHint(const OLECHAR *hint) = 0;
    // S_FALSE and null when the document has no explicit encryption type.
    virtual HRESULT encryptionOptions(IVPasswordEncryptionInfo **out) = 0;

protected:
    ~IVDocumentPasswords() = default;
};

struct IVDocReadOnlyInfo : IUnknown
{
    TLV_DECLARE_IID("{8020A55F-2649-46BD-B636-D98FDFA58DF0}")
    virtual int isReadOnly() = 0;

protected:
    ~IVDocReadOnlyInfo() = default;
};
