#pragma once
// The host's application interfaces: the core application, its services and its frame.

#include <string>

#include "vcom.h"
#include "vcorenotify.h"

struct IVDocument;
struct IVDocuments;
struct IVZelDocument;

// What the save-format service knows of a document; kind 1: the document carries macro
// content, so its open format is the macro-enabled one.
struct IVFormatInfo : IUnknown
{
    TLV_DECLARE_IID("{6C0E2B94-1F7A-4D38-9E55-A3B71C4D8F20}")
    virtual HRESULT flag(int kind, int *out) = 0;

protected:
    ~IVFormatInfo() = default;
};

// The application's save-format (macro) service.
struct IVSaveFormatService : IUnknown
{
    TLV_DECLARE_IID("{E4A7319C-5B02-4F6D-A8C3-27D90F1B6E45}")
    virtual int isActive() = 0;
    // The spreadsheet asks for readiness instead of activity.
    virtual int isReady() = 0;
    // The information of one word-processor document.
    virtual HRESULT documentInfo(IVZelDocument *document, IVFormatInfo **out) = 0;
    // The information of the active presentation.
    virtual HRESULT info(IVFormatInfo **out) = 0;

protected:
    ~IVSaveFormatService() = default;
};

struct IVAppFrame : IUnknown
{
    TLV_DECLARE_IID("{5B9E1F07-3A2C-4D6E-8B41-C7D0E9A3F216}")
    // Ends the application.
    virtual HRESULT close() = 0;

protected:
    ~IVAppFrame() = default;
};

// The application's window being edited in.
struct IVFrame : IUnknown
{
    TLV_DECLARE_IID("{9D4C2A61-7E3B-4F05-B8A1-6C2E0D9F4B73}")
    // 1: a document window of the application; 2: a document of the second document host
    // (an embedded editor); other kinds edit no document.
    virtual int kind() = 0;

protected:
    ~IVFrame() = default;
};

// The second document host: answers for its active document as the application does.
struct IVDocumentHost : IUnknown
{
    TLV_DECLARE_IID("{3F8B6E20-A14D-4C97-9E02-D5B7C1A8E364}")
    // S_FALSE and null without an active document.
    virtual HRESULT activeDocument(IVDocument **out) = 0;

protected:
    ~IVDocumentHost() = default;
};

struct IVApplication : IUnknown
{
    TLV_DECLARE_IID("{2E6A9D13-4B7C-4F01-A5E8-9B3C1D7F0A62}")
    virtual HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT documents(IVDocuments **out) = 0;
    // S_FALSE and null without an active document.
    virtual HRESULT activeDocument(IVDocument **out) = 0;
    // The automation application (IVZelApiApplication in the word processor).
    virtual HRESULT application(IUnknown **out) = 0;
    // The presentation program's automation application (IVVokApiApplication).
    virtual HRESULT presentationApplication(IUnknown **out) = 0;
    virtual HRESULT appFrame(IVAppFrame **out) = 0;
    // S_FALSE and null in an application without the service (the PDF viewer).
    virtual HRESULT formatService(IVSaveFormatService **out) = 0;
    // Non-zero while the suite holds its commands back (VHostCore::setCommandsBlocked).
    virtual int commandsBlocked() = 0;
    // The window of the active document once it was shown; S_FALSE and null before.
    virtual HRESULT currentWindow(IUnknown **out) = 0;
    // S_FALSE and null without an active frame.
    virtual HRESULT activeFrame(IVFrame **out) = 0;
    virtual HRESULT secondDocumentHost(IVDocumentHost **out) = 0;

protected:
    ~IVApplication() = default;
};

struct IVAppObjectModel : IUnknown
{
    TLV_DECLARE_IID("{C1F47A0E-92D3-4B5A-8E6C-0D2B7F4A913E}")
    // The automation application; in the spreadsheet it answers IVUxApiApplication.
    virtual HRESULT application(IUnknown **out) = 0;

protected:
    ~IVAppObjectModel() = default;
};

struct IVDocSecurityService : IUnknown
{
    TLV_DECLARE_IID("{8D3B6E21-F04A-4C97-B2D5-61E9A0C7F384}")
    virtual HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    // 0 when messages for this file are suppressed, 1 otherwise.
    virtual int isMessageSuppressed(BSTR fileName) = 0;

protected:
    ~IVDocSecurityService() = default;
};

// Account record filled by IVAccountService::sessionId.
struct VAccountRecord
{
    int loggedIn = 0;
    int companyAccount = 0;
    int reserved = 0;
    std::u16string sessionId;
    std::u16string userId;
    std::u16string userName;
    std::u16string email;
};

struct IVAccountService : IUnknown
{
    TLV_DECLARE_IID("{3F0C8B56-D71E-4A29-9E04-B5A62D8C1E7F}")
    virtual HRESULT sessionId(VAccountRecord *record) = 0;
    // Shows the host's sign-in prompt of the given kind; *acted = 1 when the user acted.
    // E_NOTIMPL when the window layer installed no prompt.
    virtual HRESULT prompt(int kind, int *acted, const OLECHAR *text) = 0;

protected:
    ~IVAccountService() = default;
};

struct IVAppEventSource : IUnknown
{
    TLV_DECLARE_IID("{E72A4D90-6B1F-4C3E-A8D7-2F95B0C4E61A}")
    virtual HRESULT adviseEventNotify(IEventNotify *sink) = 0;
    virtual HRESULT unadviseEventNotify(IEventNotify *sink) = 0;

protected:
    ~IVAppEventSource() = default;
};
