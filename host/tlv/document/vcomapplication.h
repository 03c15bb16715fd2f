#pragma once
// The COM face of the core application: the application, the collection, services and automation.

#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "vcomobject.h"

class VComApplication : public VComObject, public IVApplication, public IVAppObjectModel, public IVAppEventSource,
                        public IVAppFrame, public IVFrame
{
public:
    TLV_COM_OBJECT
    HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT documents(IVDocuments **out) override;
    HRESULT activeDocument(IVDocument **out) override;
    HRESULT application(IUnknown **out) override;
    HRESULT presentationApplication(IUnknown **out) override;
    HRESULT appFrame(IVAppFrame **out) override;
    HRESULT formatService(IVSaveFormatService **out) override;
    int commandsBlocked() override;
    HRESULT currentWindow(IUnknown **out) override;
    HRESULT activeFrame(IVFrame **out) override;
    HRESULT secondDocumentHost(IVDocumentHost **out) override;
    int kind() override;
    HRESULT adviseEventNotify(IEventNotify *sink) override;
    HRESULT unadviseEventNotify(IEventNotify *sink) override;
    HRESULT close() override;

protected:
    void *comInterface(REFIID riid) override;
};

// The second document host: its active document is the one VHostCore::setSecondHostDocument names.
class VComSecondDocumentHost : public VComObject, public IVDocumentHost
{
public:
    TLV_COM_OBJECT
    HRESULT activeDocument(IVDocument **out) override;

protected:
    void *comInterface(REFIID riid) override;
};

class VComDocuments : public VComObject, public IVDocuments
{
public:
    TLV_COM_OBJECT
    HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT count(int *out) override;
    HRESULT item(int index, IVDocument **out) override;
    HRESULT findByPath(const OLECHAR *path, IVDocument **out) override;

protected:
    void *comInterface(REFIID riid) override;
};

class VComSecurityService : public VComObject, public IVDocSecurityService, public IVAccountService
{
public:
    TLV_COM_OBJECT
    HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) override;
    int isMessageSuppressed(BSTR fileName) override;
    HRESULT sessionId(VAccountRecord *record) override;
    HRESULT prompt(int kind, int *acted, const OLECHAR *text) override;

protected:
    void *comInterface(REFIID riid) override;
};

// The automation application; answers the interface of the running application only.
class VComAutomationApp : public VComObject, public IVZelApiApplication, public IVVokApiApplication,
                          public IVUxApiApplication
{
public:
    TLV_COM_OBJECT
    HRESULT activeDocument(IVZelApiDocument **out) override;
    HRESULT activePresentation(IVVokApiPresentation **out) override;
    HRESULT activeWorkbook(IVUxApiWorkbook **out) override;

protected:
    void *comInterface(REFIID riid) override;
};
