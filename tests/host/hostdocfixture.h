#pragma once
// Shared helpers of the host document tests: a clean core per test, reference balance, a fake filter.

#include <QTemporaryDir>
#include <QtTest>

#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"

// Starts a test from a clean core.
inline void resetHost()
{
    VHostCore::instance()->reset();
    tlv::testing::resetAll();
}

// Closes everything and checks that every reference and BSTR handed out came back.
#define HOST_VERIFY_BALANCED()                                        \
    do {                                                              \
        VHostCore::instance()->reset();                               \
        QCOMPARE(tlv::testing::outstandingReferences(), 0L);          \
        QCOMPARE(tlv::testing::overReleases(), 0L);                   \
        QCOMPARE(tlv::liveBstrCount(), 0L);                           \
    } while (0)

// Records the codes it receives, with the object each came with.
class RecordingFilter : public IVCoreNotifyFilter
{
public:
    int filterNotify(VCoreNotifyRecord *record) override
    {
        codes.append(record->code);
        objects.append(record->object);
        extras.append(record->extra);
        if (onNotify)
            onNotify(record);
        return 1;
    }
    QList<int> codes;
    QList<IUnknown *> objects;
    QList<void *> extras;
    std::function<void(VCoreNotifyRecord *)> onNotify;
};

inline QString bstrText(BSTR b)
{
    const QString s = tlv::fromBstr(b);
    SysFreeString(b);
    return s;
}

// Writes a document envelope through the host: a new document saved under path.
inline VHostDocument *savedDocument(const QString &path, const QString &content, int format = -1)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(path, format);
    doc->setContent(content);
    if (FAILED(core->save(doc)))
        return nullptr;
    return doc;
}
