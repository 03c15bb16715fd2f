#include "dialogsweep.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QUuid>
#include <QtTest>

#include "applicationfixture.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxuxcorvanedlgv2.h"
#include "dialogs/permission/vxuxcorvanedlgv3.h"
#include "dialogs/permission/vxvokcorvanedlgv2.h"
#include "dialogs/permission/vxvokcorvanedlgv3.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace dialogsweep {

AppFiles filesOf(const QString &app)
{
    if (app == QLatin1String("vok"))
        return {vformat::VokOpenXml, QStringLiteral(".pptx")};
    if (app == QLatin1String("ux"))
        return {vformat::UxOpenXml, QStringLiteral(".xlsx")};
    if (app == QLatin1String("pdf"))
        return {vformat::PdfDocument, QStringLiteral(".pdf")};
    return {vformat::ZelOpenXml, QStringLiteral(".docx")};
}

void startHost()
{
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    VxApplication::instance()->initCore();
    VHostCore::instance()->reset();
    tlv::testing::resetAll();
}

void stopHost()
{
    VHostCore::instance()->closeAll();
    useApp(QStringLiteral("zel"));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void useApp(const QString &app)
{
    QCoreApplication::setApplicationName(app);
    VHostCore::instance()->setAppName(app);
}

void signInAlice(ZelServicesProcess &services)
{
    QVERIFY2(services.start(), qPrintable(services.errorOutput()));
    SecDocServerHelper::setDomain(services.baseUrl());
    VHostCore::instance()->signIn("10001", "alice.owner", QString(), QString(),
                                  services.signIn(QStringLiteral("alice.owner")));
    VxCorvaneInstance::instance()->setSecurityCenterEntry(-1);
}

void startHostSignedIn(applyfixture::Services &services, const QString &account)
{
    startHost();
    QVERIFY2(services.start(), qPrintable(services.process().errorOutput()));
    QVERIFY(services.signIn(account));
    VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
}

bool roadSelected(const QString &name)
{
    const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
    return only.isEmpty() || only == name;
}

void saveOwnerDocument(const QString &path, int openFormat, const QString &ownerId, bool protect, VHostDocument **doc)
{
    VHostCore *core = VHostCore::instance();
    core->closeAll();
    QFile::remove(path);
    *doc = core->newDocument(path, openFormat);
    (*doc)->setContent(QStringLiteral("text"));
    if (protect) {
        VHostDocumentData &data = (*doc)->data();
        data.docGuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        data.creatorId = ownerId.toLongLong();
        data.creatorName = QStringLiteral("Petra");
        data.companyId = 0;
        data.owner = VPrincipal{ownerId, 2, vformat::FullControlRights, QString()};
        data.principals = {std::make_shared<VPrincipal>(*data.owner),
                           std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, 0x03, QString()}),
                           std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("20003"), 2, 0x01, QString()}),
                           std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("3003"), 3, 0x01, QString()})};
        data.rightsEnabled = true;
    }
    QString error;
    QVERIFY2(SUCCEEDED(core->saveAs(*doc, path, protect ? core->protectionFormatCode() : openFormat, 0, &error)),
             qPrintable(error));
    core->setActiveDocument(*doc);
    QCOMPARE((*doc)->isProtected(), protect);
}

std::unique_ptr<QDialog> compactDialogOf(const QString &app)
{
    if (app == QLatin1String("vok"))
        return std::make_unique<VxVokCorvaneDlgV3>();
    if (app == QLatin1String("ux"))
        return std::make_unique<VxUxCorvaneDlgV3>();
    return std::make_unique<VxZelCorvaneDlgV3>();
}

std::unique_ptr<QDialog> secondGenerationDialogOf(const QString &app)
{
    if (app == QLatin1String("vok"))
        return std::make_unique<VxVokCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
    if (app == QLatin1String("ux"))
        return std::make_unique<VxUxCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
    return std::make_unique<VxZelCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
}

bool shown(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisible();
}

QStringList principalIds(const VPrincipalVector &principals)
{
    QStringList out;
    for (const VPrincipalPtr &p : principals)
        out << QStringLiteral("%1/%2").arg(p->id).arg(p->type);
    out.sort();
    return out;
}

QStringList principalTexts(const VHostDocumentData &data, const QString &skipId)
{
    QStringList out;
    for (const VPrincipalPtr &p : data.principals)
        if (skipId.isEmpty() || p->id != skipId)
            out << QStringLiteral("%1/%2/%3").arg(p->id).arg(p->type).arg(p->rights, 0, 16);
    out.sort();
    return out;
}

} // namespace dialogsweep
