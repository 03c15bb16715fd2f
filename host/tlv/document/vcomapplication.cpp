#include "vcomapplication.h"

#include <QDir>

#include "tlvtesting.h"
#include "vcomdocument.h"
#include "vencryptiontypedialog.h"
#include "vhostcore_p.h"
#include "vhostdocument.h"

namespace {

VHostCorePrivate *core() { return VHostCorePrivate::get(); }

// QueryInterface on the active document for an automation interface.
template<class I>
HRESULT activeAs(I **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    if (!doc)
        return S_FALSE;
    return queryInterface(doc->comDocument(), out);
}

} // namespace

HRESULT VComApplication::registerNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->addFilter(core()->coreFilters, filter);
}

HRESULT VComApplication::unregisterNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->removeFilter(core()->coreFilters, filter);
}

HRESULT VComApplication::documents(IVDocuments **out)
{
    TLV_FORCED_RESULT("documents");
    return tlv::handOut<IVDocuments>(core()->collection.get(), out);
}

HRESULT VComApplication::activeDocument(IVDocument **out)
{
    TLV_FORCED_RESULT("activeDocument");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    if (!doc)
        return S_FALSE;
    return tlv::handOut<IVDocument>(doc->comDocument(), out);
}

HRESULT VComApplication::application(IUnknown **out)
{
    TLV_FORCED_RESULT("application");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const QString app = core()->appName;
    if (app == QLatin1String("vok"))
        return E_NOINTERFACE;
    // The object answers the automation interface of the running application.
    return core()->automation->QueryInterface(app == QLatin1String("ux") ? IVUxApiApplication::iid()
                                                                          : IVZelApiApplication::iid(),
                                              reinterpret_cast<void **>(out));
}

int VComApplication::commandsBlocked() { return core()->commandsBlocked ? 1 : 0; }

HRESULT VComApplication::currentWindow(IUnknown **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    if (!doc || !doc->isShown())
        return S_FALSE;
    IVDocument *window = nullptr;
    const HRESULT hr = tlv::handOut<IVDocument>(doc->comDocument(), &window);
    *out = window;
    return hr;
}

HRESULT VComApplication::presentationApplication(IUnknown **out)
{
    TLV_FORCED_RESULT("presentationApplication");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (core()->appName != QLatin1String("vok"))
        return E_NOINTERFACE;
    return core()->automation->QueryInterface(IVVokApiApplication::iid(), reinterpret_cast<void **>(out));
}

namespace {

class VComFormatInfo : public VComObject, public IVFormatInfo
{
public:
    explicit VComFormatInfo(bool macros) : m_macros(macros) {}
    TLV_COM_OBJECT
    HRESULT flag(int kind, int *out) override
    {
        if (!out)
            return E_POINTER;
        *out = 0;
        if (kind != 1)
            return E_INVALIDARG;
        *out = m_macros ? 1 : 0;
        return S_OK;
    }

protected:
    void *comInterface(REFIID riid) override
    {
        if (riid == IUnknown::iid() || riid == IVFormatInfo::iid())
            return static_cast<IVFormatInfo *>(this);
        return nullptr;
    }

private:
    bool m_macros;
};

HRESULT handOutInfo(bool macros, IVFormatInfo **out)
{
    auto *info = new VComFormatInfo(macros);
    const HRESULT hr = tlv::handOut<IVFormatInfo>(info, out);
    if (FAILED(hr))
        delete info;
    return hr;
}

// The macro environment of the word processor, the presentation program and the spreadsheet.
class VComSaveFormatService : public VComObject, public IVSaveFormatService
{
public:
    TLV_COM_OBJECT
    int isActive() override { return 1; }
    int isReady() override { return 1; }
    HRESULT documentInfo(IVZelDocument *document, IVFormatInfo **out) override
    {
        TLV_FORCED_RESULT("documentInfo");
        if (!out)
            return E_POINTER;
        *out = nullptr;
        auto *com = dynamic_cast<VComDocument *>(document);
        if (!com || !com->model())
            return E_INVALIDARG;
        return handOutInfo(com->model()->data().hasMacros, out);
    }
    HRESULT info(IVFormatInfo **out) override
    {
        TLV_FORCED_RESULT("info");
        if (!out)
            return E_POINTER;
        *out = nullptr;
        VHostDocument *active = core()->active;
        if (!active)
            return E_FAIL;
        return handOutInfo(active->data().hasMacros, out);
    }

protected:
    void *comInterface(REFIID riid) override
    {
        if (riid == IUnknown::iid() || riid == IVSaveFormatService::iid())
            return static_cast<IVSaveFormatService *>(this);
        return nullptr;
    }
};

} // namespace

HRESULT VComApplication::formatService(IVSaveFormatService **out)
{
    TLV_FORCED_RESULT("formatService");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (core()->appName == QLatin1String("pdf"))
        return S_FALSE;
    auto *service = new VComSaveFormatService;
    const HRESULT hr = tlv::handOut<IVSaveFormatService>(service, out);
    if (FAILED(hr))
        delete service;
    return hr;
}

HRESULT VComApplication::appFrame(IVAppFrame **out)
{
    return tlv::handOut<IVAppFrame>(this, out);
}

HRESULT VComApplication::activeFrame(IVFrame **out)
{
    TLV_FORCED_RESULT("activeFrame");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (core()->frameKind == 0)
        return S_FALSE;
    return tlv::handOut<IVFrame>(this, out);
}

HRESULT VComApplication::secondDocumentHost(IVDocumentHost **out)
{
    TLV_FORCED_RESULT("secondDocumentHost");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return tlv::handOut<IVDocumentHost>(core()->secondHost.get(), out);
}

int VComApplication::kind()
{
    return core()->frameKind;
}

HRESULT VComSecondDocumentHost::activeDocument(IVDocument **out)
{
    TLV_FORCED_RESULT("secondHostActiveDocument");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VHostDocument *doc = core()->secondHostDocument;
    if (!doc)
        return S_FALSE;
    return tlv::handOut<IVDocument>(doc->comDocument(), out);
}

void *VComSecondDocumentHost::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocumentHost::iid())
        return static_cast<IVDocumentHost *>(this);
    return nullptr;
}

HRESULT VComApplication::adviseEventNotify(IEventNotify *sink)
{
    TLV_FORCED_RESULT("adviseEventNotify");
    if (!sink)
        return E_POINTER;
    if (core()->eventSinks.contains(sink))
        return S_FALSE;
    core()->eventSinks.append(sink);
    return S_OK;
}

HRESULT VComApplication::unadviseEventNotify(IEventNotify *sink)
{
    return core()->eventSinks.removeAll(sink) > 0 ? S_OK : S_FALSE;
}

HRESULT VComApplication::close()
{
    emit VHostCore::instance()->quitRequested();
    return S_OK;
}

void *VComApplication::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVApplication::iid())
        return static_cast<IVApplication *>(this);
    if (riid == IVAppObjectModel::iid())
        return static_cast<IVAppObjectModel *>(this);
    if (riid == IVAppEventSource::iid())
        return static_cast<IVAppEventSource *>(this);
    if (riid == IVAppFrame::iid())
        return static_cast<IVAppFrame *>(this);
    if (riid == IVFrame::iid())
        return static_cast<IVFrame *>(this);
    if (riid == IVDocSecurityService::iid())
        return static_cast<IVDocSecurityService *>(core()->securityService.get());
    if (riid == IVAppDialogHost::iid())
        return vAppDialogHost();
    return nullptr;
}

HRESULT VComDocuments::registerNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->addFilter(core()->collectionFilters, filter);
}

HRESULT VComDocuments::unregisterNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->removeFilter(core()->collectionFilters, filter);
}

HRESULT VComDocuments::count(int *out)
{
    if (!out)
        return E_POINTER;
    *out = core()->documents.size();
    return S_OK;
}

HRESULT VComDocuments::item(int index, IVDocument **out)
{
    if (out)
        *out = nullptr;
    if (index < 0 || index >= core()->documents.size())
        return E_INVALIDARG;
    return tlv::handOut<IVDocument>(core()->documents.at(index)->comDocument(), out);
}

HRESULT VComDocuments::findByPath(const OLECHAR *path, IVDocument **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const QString wanted = QDir::cleanPath(tlv::fromBstr(path));
    if (wanted.isEmpty())
        return E_INVALIDARG;
    for (VHostDocument *doc : qAsConst(core()->documents)) {
        if (!doc->filePath().isEmpty() && QDir::cleanPath(doc->filePath()) == wanted)
            return tlv::handOut<IVDocument>(doc->comDocument(), out);
    }
    return S_FALSE;
}

void *VComDocuments::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocuments::iid())
        return static_cast<IVDocuments *>(this);
    return nullptr;
}

HRESULT VComSecurityService::registerNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->addFilter(core()->serviceFilters, filter);
}

HRESULT VComSecurityService::unregisterNotifyFilter(IVCoreNotifyFilter *filter)
{
    return core()->removeFilter(core()->serviceFilters, filter);
}

int VComSecurityService::isMessageSuppressed(BSTR fileName)
{
    return tlv::testing::isMessageSuppressed(tlv::fromBstr(fileName)) ? 0 : 1;
}

HRESULT VComSecurityService::sessionId(VAccountRecord *record)
{
    TLV_FORCED_RESULT("sessionId");
    if (!record)
        return E_POINTER;
    const VHostAccount a = VHostCore::instance()->account();
    *record = VAccountRecord{};
    record->loggedIn = a.loggedIn ? 1 : 0;
    record->companyAccount = a.companyId.toLongLong() != 0 ? 1 : 0;
    if (a.loggedIn) {
        record->sessionId = a.sessionId.toStdU16String();
        record->userId = a.userId.toStdU16String();
        record->userName = a.userName.toStdU16String();
        record->email = a.email.toStdU16String();
    }
    return S_OK;
}

HRESULT VComSecurityService::prompt(int kind, int *acted, const OLECHAR *text)
{
    TLV_FORCED_RESULT("prompt");
    return VHostCore::instance()->runPrompt(kind, tlv::fromBstr(text), acted);
}

void *VComSecurityService::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocSecurityService::iid())
        return static_cast<IVDocSecurityService *>(this);
    if (riid == IVAccountService::iid())
        return static_cast<IVAccountService *>(this);
    return nullptr;
}

HRESULT VComAutomationApp::activeDocument(IVZelApiDocument **out) { return activeAs(out); }
HRESULT VComAutomationApp::activePresentation(IVVokApiPresentation **out) { return activeAs(out); }
HRESULT VComAutomationApp::activeWorkbook(IVUxApiWorkbook **out) { return activeAs(out); }

void *VComAutomationApp::comInterface(REFIID riid)
{
    const QString app = core()->appName;
    if (riid == IUnknown::iid())
        return static_cast<IVZelApiApplication *>(this);
    if ((app == QLatin1String("zel") || app == QLatin1String("pdf")) && riid == IVZelApiApplication::iid())
        return static_cast<IVZelApiApplication *>(this);
    if (app == QLatin1String("vok") && riid == IVVokApiApplication::iid())
        return static_cast<IVVokApiApplication *>(this);
    if (app == QLatin1String("ux") && riid == IVUxApiApplication::iid())
        return static_cast<IVUxApiApplication *>(this);
    return nullptr;
}
