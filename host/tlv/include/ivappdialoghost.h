#pragma once
// The host application's runner of its own dialogs, and the result a run hands back.

#include "vcom.h"

// Dialog numbers of the host.
namespace vdialog {
// The password-encryption type of a document; subject: its IVDocumentPasswords.
constexpr int EncryptionType = 20519;
}

struct IVHostDialogResult : IUnknown
{
    TLV_DECLARE_IID("{9A3E5C17-62B8-4F0D-A4C1-7E2B9D05F836}")
    // 1: the user confirmed; 0: cancelled.
    virtual int resultCode() = 0;

protected:
    ~IVHostDialogResult() = default;
};

struct IVAppDialogHost : IUnknown
{
    TLV_DECLARE_IID("{D40B7E62-1F93-4A58-9C2E-B86A03F5174D}")
    // Runs dialog `number` modally on subject; S_OK and a result object once it ran.
    // E_INVALIDARG for an unknown number or a subject the dialog cannot work on.
    virtual HRESULT runDialog(int number, IUnknown *subject, int arg1, int arg2, int arg3, IUnknown **result) = 0;

protected:
    ~IVAppDialogHost() = default;
};
