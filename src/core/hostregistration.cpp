#include "core/hostregistration.h"

#include <QCoreApplication>

#include "ivapplication.h"
#include "ivdocument.h"
#include "vcorenotify.h"
#include "vxapplication.h"

HostRegistration::HostRegistration(IVCoreNotifyFilter *filter, IEventNotify *sink)
    : m_filter(filter)
    , m_sink(sink)
{
}

HostRegistration::~HostRegistration() = default;

IVApplication *HostRegistration::coreApplication()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance()) ? VxApplication::coreApplication() : nullptr;
}

void HostRegistration::attach()
{
    if (IVApplication *core = coreApplication()) {
        if (SUCCEEDED(core->registerNotifyFilter(m_filter)))
            m_filterRegisteredOnCore = true;
        if (ComRef<IVDocSecurityService> security = queryRef<IVDocSecurityService>(core))
            security->registerNotifyFilter(m_filter);
        ComRef<IVDocuments> documents;
        if (SUCCEEDED(core->documents(documents.put())) && documents)
            documents->registerNotifyFilter(m_filter);
    }
    advise();
}

void HostRegistration::detach()
{
    IVApplication *core = coreApplication();
    if (!core)
        return;
    unadvise();

    ComRef<IVDocuments> documents;
    if (SUCCEEDED(core->documents(documents.put())) && documents) {
        documents->unregisterNotifyFilter(m_filter);
        int count = 0;
        documents->count(&count);
        DocSaveUserVerifyNotifier *notifier = saveNotifier();
        for (int i = 0; i < count; ++i) {
            ComRef<IVDocument> document;
            if (FAILED(documents->item(i, document.put())) || !document)
                continue;
            document->unregisterNotifyFilter(m_filter);
            document->removeCoreNotify(VCoreNotifySaving, notifier);
        }
    }

    ComRef<IVDocSecurityService> security = queryRef<IVDocSecurityService>(core);
    if (security)
        security->unregisterNotifyFilter(m_filter);
    if (m_filterRegisteredOnCore) {
        m_filterRegisteredOnCore = false;
        core->unregisterNotifyFilter(m_filter);
    }
}

HRESULT HostRegistration::advise()
{
    return callEventSource(&IVAppEventSource::adviseEventNotify);
}

HRESULT HostRegistration::unadvise()
{
    return callEventSource(&IVAppEventSource::unadviseEventNotify);
}

HRESULT HostRegistration::callEventSource(HRESULT (IVAppEventSource::*operation)(IEventNotify *))
{
    IVApplication *core = coreApplication();
    if (!core)
        return E_FAIL;
    ComRef<IVAppEventSource> source;
    const HRESULT hr = queryInterface(core, source.put());
    if (FAILED(hr) || !source)
        return FAILED(hr) ? hr : E_FAIL;
    return (source.get()->*operation)(m_sink);
}

void HostRegistration::addDocument(IVDocument *document)
{
    document->registerNotifyFilter(m_filter);
    document->addCoreNotify(VCoreNotifySaving, saveNotifier());
}

void HostRegistration::removeDocument(IVDocument *document)
{
    document->unregisterNotifyFilter(m_filter);
    if (m_notifier)
        document->removeCoreNotify(VCoreNotifySaving, m_notifier.get());
}

void HostRegistration::targetGoingAway(IUnknown *object)
{
    IVApplication *core = coreApplication();
    if (!core || !object)
        return;
    if (object == static_cast<IUnknown *>(core)) {
        if (m_filterRegisteredOnCore)
            core->unregisterNotifyFilter(m_filter);
        m_filterRegisteredOnCore = false;
        unadvise();
        return;
    }
    ComRef<IVDocSecurityService> security = queryRef<IVDocSecurityService>(core);
    if (security && object == static_cast<IUnknown *>(security.get())) {
        security->unregisterNotifyFilter(m_filter);
        return;
    }
    ComRef<IVDocuments> documents;
    if (SUCCEEDED(core->documents(documents.put())) && documents
        && object == static_cast<IUnknown *>(documents.get()))
        documents->unregisterNotifyFilter(m_filter);
}

DocSaveUserVerifyNotifier *HostRegistration::saveNotifier()
{
    if (!m_notifier)
        m_notifier = ComRef<DocSaveUserVerifyNotifier>(new DocSaveUserVerifyNotifier);
    return m_notifier.get();
}
