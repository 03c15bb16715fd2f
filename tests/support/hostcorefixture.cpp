/*
 * Brackets a test with an emptied host core and a reference count. reset() clears the core and the
 * test logs before it takes the count; verifyReferencesAndReset() compares with that number first
 * and only then empties the core again.
 */
#include "hostcorefixture.h"

#include <QJsonObject>

#include <QtTest>

#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"

void HostCoreFixture::reset(const QString &userId, const QString &userName, const QString &companyId)
{
    VHostCore::instance()->reset();
    tlv::testing::resetAll();
    if (!userId.isEmpty())
        VHostCore::instance()->signIn(userId, userName, QString(), companyId);
    // Counted after the sign-in, so references the sign-in leaves held are part of the baseline.
    m_references = tlv::testing::outstandingReferences();
}

void HostCoreFixture::verifyReferencesAndReset() const
{
    // A failing QCOMPARE or QVERIFY2 returns from here at once, so the core is then emptied only
    // by the next reset().
    QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    // Every save record the test's saves were made with is one the host knows.
    for (const QJsonObject &save : tlv::testing::saveLog())
        QVERIFY2(!save.contains(QStringLiteral("recordProblem")),
                 qPrintable(save.value(QStringLiteral("recordProblem")).toString()));
    VHostCore::instance()->reset();
}

VHostDocument *HostCoreFixture::protectedDocument(const QString &path, const QList<HostPrincipal> &principals)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(path);
    IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
    const QString owner = core->account().userId;
    if (!owner.isEmpty())
        rights->setPrincipal(reinterpret_cast<const OLECHAR *>(owner.utf16()), 2, 0xDF, nullptr);
    if (FAILED(core->saveAs(doc, path, core->protectionFormatCode())))
        return nullptr;
    // Set after the save and not saved again here, unlike the owner entry above.
    for (const HostPrincipal &p : principals)
        rights->setPrincipal(reinterpret_cast<const OLECHAR *>(p.id.utf16()), p.type, p.rights, nullptr);
    return doc;
}
