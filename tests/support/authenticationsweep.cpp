#include "authenticationsweep.h"

#include <QtTest>
#include <QPushButton>
#include <QStackedWidget>

#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "service/currentdocrightdatahandler.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"

void signInAuthor(ZelServicesProcess &services, const QString &rootPath)
{
    QVERIFY(services.resetControl());
    VHostCore *core = VHostCore::instance();
    core->reset();
    // The host keeps the account's picture under its root.
    core->setRootPath(rootPath);
    const QString session = services.signIn("alice.owner");
    QVERIFY(!session.isEmpty());
    core->signIn("10001", "alice.owner", QString(), "5001", session);
    writeEvidenceTipRecord("10001", 1);
    evidenceTipCache().insert("10001", 1);
}

OlderDialogRun::OlderDialogRun() : m_dialog(std::make_unique<VxDocAuthenticateDlg>(nullptr, nullptr))
{
    m_dialog->setCopyPreparation([this](IVDocument *doc) {
        HideEncryptButtonScope quiet;
        return m_hooks.prepareAuthenticateCopy(doc);
    });
    m_dialog->show();
    m_ended = std::make_unique<QSignalSpy>(m_dialog.get(), &VxDocAuthenticateDlg::sendAuthenticateState);
    m_finished = std::make_unique<QSignalSpy>(m_dialog.get(), &QDialog::finished);
    QMetaObject::invokeMethod(m_dialog.get(), "onRunCheckDocAuthenticate", Qt::QueuedConnection);
}

VHostCore *AuthenticationSweepFixture::core()
{
    return VHostCore::instance();
}

void AuthenticationSweepFixture::startSignedIn()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setApplicationName("zel");
    QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
    VxApplication::instance()->initCore();
    SecDocServerHelper::setDomain(m_services.baseUrl());
    signInAuthor(m_services, m_dir.path());
}

void AuthenticationSweepFixture::stop()
{
    m_newer.reset();
    core()->closeAll();
    SecDocServerHelper::setDomain(QString());
}

void AuthenticationSweepFixture::prepareDocument()
{
    core()->closeAll();
    const QString path = m_dir.filePath(QStringLiteral("sweep.zel"));
    QFile::remove(path);
    m_doc = core()->newDocument(path);
    m_doc->setContent(QStringLiteral("text"));
    IVDocumentRights *rights = m_doc->comDocument()->securityDocument()->rights();
    QVERIFY(SUCCEEDED(rights->setPrincipal(u"10001", 2, 0xDF, nullptr)));
    QVERIFY(SUCCEEDED(rights->setPrincipal(u"10007", 2, 0x03, nullptr)));
    QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, core()->protectionFormatCode())));
    core()->setActiveDocument(m_doc);
}

QByteArray AuthenticationSweepFixture::fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool AuthenticationSweepFixture::runsHere(const char *road)
{
    const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
    return only.isEmpty() || only == QLatin1String(road);
}

QStackedWidget *AuthenticationSweepFixture::pages(QWidget *dialog)
{
    return dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

bool AuthenticationSweepFixture::runOlderDialog()
{
    OlderDialogRun run;
    if (!QTest::qWaitFor([&] { return run.endings() > 0; }, 15000))
        return false;
    return pages(&run.dialog())->currentWidget()->objectName() == QLatin1String("authenticateSuccessPage")
           && run.dialog().authenticateState() == EvidenceAuthenticated;
}

void AuthenticationSweepFixture::openNewerDialog()
{
    m_newer = std::make_unique<VxZelAuthenticateDlg>(nullptr);
    m_newer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_newer.get()));
    // Loaded: a start button, or for an authenticated document its cancel button, shown.
    QTRY_VERIFY(newerStartButton() != nullptr || newerButtonShown("pushButton_cancelAuth"));
    QTRY_VERIFY(!CurrentDocRightDataHandler::instance()->isRightsRequestPending());
    // The principals' pictures the loading asked for land before a run, not inside it.
    QTRY_VERIFY(!CurrentDocRightDataHandler::instance()->isAvatarRequestPending());
}

QPushButton *AuthenticationSweepFixture::newerButtonShown(const char *name) const
{
    auto *button = m_newer ? m_newer->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    return button && button->isVisible() ? button : nullptr;
}

QPushButton *AuthenticationSweepFixture::newerStartButton() const
{
    for (const char *name : {"pushButton_auth", "pushButton_reAuth"})
        if (QPushButton *button = newerButtonShown(name))
            return button;
    return nullptr;
}
