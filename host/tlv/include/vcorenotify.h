#pragma once
// The host's notification protocol: the record of one notification and the sinks that receive it.

#include <string>

#include "vcom.h"

// One core notification or security-layer request; owned by the host, valid during the call.
struct VCoreNotifyRecord
{
    int reserved0 = 0;
    int code = 0;
    IUnknown *object = nullptr;   // the document, or the notifying host object (code 16)
    qintptr value = 0;            // in/out result code; pointer-sized: 0x1B0F answers a library handle
    void *extra = nullptr;        // code 9: save parameters; code 10: record; 0x1B04: object
    int reserved1 = 0;
    int reserved2 = 0;
    void *userRecord = nullptr;   // out record of request 0x1B06
    void *stateRecord = nullptr;  // out record of request 0x1B07
    int kind = 0;                 // tip kind of request 0x1B08
    int answer = 0;               // out answer of requests 0x1B08 and 0x1B0E
    std::u16string text;          // text of requests 0x1B08 and 0x1B0E
};

// Out record of request 0x1B06: the signed-in account.
struct VCoreUserRecord
{
    int handled = 0;
    int isCompanyAccount = 0;
    int reserved = 0;
    std::u16string sessionId;
    std::u16string userId;
    std::u16string userName;
    std::u16string email;
    std::u16string companyId;
};

// Out record of request 0x1B07: whether the module lets a secure save go on (state 0).
struct VCoreStateRecord
{
    int handled = 0;
    int state = 0;
};

// Document codes the host sends to registered filters. On open: 2, 14, 8, then 37 when first
// shown; on save: 9; on a change of its information: 10; on close: 13, 3, 15.
enum VCoreNotifyCode : int {
    VNotifyDocumentCreated = 2,
    VNotifyDocumentClosed = 3,
    VNotifyDocumentLoaded = 8,
    VNotifyDocumentSaved = 9,
    VNotifyDocumentInfoChanged = 10,
    VNotifyDocumentBeforeClose = 13,
    VNotifyDocumentAdded = 14,
    VNotifyDocumentRemoved = 15,
    VNotifyTargetGoingAway = 16,
    VNotifyDocumentFirstShown = 37,
};

// Per-document notifier code: the document is being saved.
constexpr int VCoreNotifySaving = 0x401;

struct IVCoreNotifyFilter
{
    virtual int filterNotify(VCoreNotifyRecord *record) = 0;

protected:
    ~IVCoreNotifyFilter() = default;
};

// Per-document notifier added with IVDocument::addCoreNotify (code 0x401: saving).
struct IVCoreNotify
{
    virtual int notify(int code, IUnknown *sender, void *param) = 0;

protected:
    ~IVCoreNotify() = default;
};

// Host event sink advised on IVAppEventSource.
struct IEventNotify
{
    virtual int onEvent(int reserved, int event, int param, int reserved2, int reserved3) = 0;

protected:
    ~IEventNotify() = default;
};
