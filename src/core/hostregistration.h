#pragma once
// The module instance's registrations with the host: its notification filter on the core,
// the security service, the document list and each document, the save notifier on each
// document, and its event sink; undone when the module goes.

#include "core/comref.h"
#include "core/docsaveuserverifynotifier.h"
#include "vcom.h"

struct IEventNotify;
struct IVAppEventSource;
struct IVApplication;
struct IVCoreNotifyFilter;
struct IVDocument;

class HostRegistration
{
public:
    HostRegistration(IVCoreNotifyFilter *filter, IEventNotify *sink);
    HostRegistration(const HostRegistration &) = delete;
    HostRegistration &operator=(const HostRegistration &) = delete;
    ~HostRegistration();

    // The core application when the application object is the host's and the core is up.
    static IVApplication *coreApplication();

    // Once the core is up: the filter on the core, the security service and the document
    // list, and the event sink.
    void attach();
    // Takes back every registration attach() and addDocument() made.
    void detach();

    HRESULT advise();
    HRESULT unadvise();

    // A document arrives or leaves: its filter and save notifier.
    void addDocument(IVDocument *document);
    void removeDocument(IVDocument *document);
    // The host object going away stops calling the filter.
    void targetGoingAway(IUnknown *object);

    // Made on first use; the registration holds its reference.
    DocSaveUserVerifyNotifier *saveNotifier();

private:
    HRESULT callEventSource(HRESULT (IVAppEventSource::*operation)(IEventNotify *));

    IVCoreNotifyFilter *m_filter;
    IEventNotify *m_sink;
    ComRef<DocSaveUserVerifyNotifier> m_notifier;
    bool m_filterRegisteredOnCore = false;
};
