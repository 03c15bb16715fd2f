// Detections through the module instance's pools: a yes shows the protection bubble for the
// active document, a cancel before the run starts shows nothing, policy "0" never shows, and
// the account-encryption run only creates the user's record.

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSemaphore>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "tips/accountencryptionbubble.h"
#include "tips/bubbledisplayrecords.h"
#include "tips/docprotectionbubble.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vmdiarea.h"
#include "vxmainwindow.h"
#include "vxsubwindow.h"
#include "widgettestmain.h"

namespace {

const QString kPolicy = QStringLiteral("ShowDocProtectionBubblePolicy");

DocProtectionBubble *visibleBubble(QWidget *window)
{
    for (DocProtectionBubble *bubble : window->findChildren<DocProtectionBubble *>()) {
        if (bubble->isVisible())
            return bubble;
    }
    return nullptr;
}

// Occupies both threads of a pool until released, so that detections wait in its queue.
void blockPool(QThreadPool *pool, const std::shared_ptr<QSemaphore> &gate)
{
    auto started = std::make_shared<QSemaphore>();
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([started, gate] {
            started->release();
            gate->acquire();
        });
    started->acquire(pool->maxThreadCount());
}

} // namespace

class TstBubbleDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_instance = VxCorvaneInstance::instance();
        QVERIFY(m_instance);
        m_window = std::make_unique<VxMainWindow>();
        m_window->setGeometry(40, 40, 900, 600);
        m_anchor = new QLabel(QStringLiteral("Document protected"));
        m_anchor->setFixedSize(140, 20);
        m_window->statusBar()->addPermanentWidget(m_anchor);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_instance->setStatusLabelAnchor(m_anchor);
    }

    void init()
    {
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("10002"), QStringLiteral("Bob"));
        m_doc = core->newDocument(QStringLiteral("/docs/plan.zdoc"));
        m_doc->data().docGuid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
        m_doc->data().creatorId = 10001;
        m_doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, 0x01, {}}));
        m_doc->data().rightsEnabled = true;
        core->setActiveDocument(m_doc);
        VxCorvaneSettings().setValue(kPolicy, QStringLiteral("1"));
        clearBubblePolicyCache();
    }

    void cleanup()
    {
        m_instance->closeDocProtectionBubble(true);
        QTRY_VERIFY(!visibleBubble(m_window.get()));
    }

    void yesShowsTheBubbleForTheDocument()
    {
        DocProtectionBubbleDetectThreadPool *pool = m_instance->docProtectionDetectPool();
        pool->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QTRY_VERIFY(visibleBubble(m_window.get()));
        QCOMPARE(visibleBubble(m_window.get())->filePath(), QStringLiteral("/docs/plan.zdoc"));
        QVERIFY(visibleBubble(m_window.get())->isRefreshTimerActive());
        QTRY_COMPARE(pool->detectingCount(), 0);
    }

    void cancelBeforeTheRunStartsShowsNothing()
    {
        DocProtectionBubbleDetectThreadPool *pool = m_instance->docProtectionDetectPool();
        auto gate = std::make_shared<QSemaphore>();
        blockPool(pool, gate);
        pool->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        pool->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QCOMPARE(pool->detectingCount(), 1);
        pool->cancelAll();
        gate->release(pool->maxThreadCount());
        QTRY_COMPARE(pool->detectingCount(), 0);
        QTest::qWait(100); // a queued show would have arrived by now
        QVERIFY(!visibleBubble(m_window.get()));
    }

    void policyZeroNeverShows()
    {
        VxCorvaneSettings().setValue(kPolicy, QStringLiteral("0"));
        clearBubblePolicyCache();
        DocProtectionBubbleDetectThreadPool *pool = m_instance->docProtectionDetectPool();
        pool->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QTRY_COMPARE(pool->detectingCount(), 0);
        QTest::qWait(100); // nothing is to happen: a queued show would have arrived by now
        QVERIFY(!visibleBubble(m_window.get()));
    }

    void accountEncryptionRunOnlyCreatesTheRecord()
    {
        VxCorvaneSettings().remove(QStringLiteral("account_encryption_bubble_conf_v4"));
        BubbleDetectThreadPool *pool = m_instance->bubbleDetectPool();
        pool->detect(QStringLiteral("/docs/合同-机密.zdoc"), 0);
        QTRY_COMPARE(pool->detectingCount(), 0);
        QTest::qWait(100); // nothing is to happen: a queued show would have arrived by now
        QVERIFY(m_window->findChildren<AccountEncryptionBubble *>().isEmpty());
        const QJsonObject record = QJsonDocument::fromJson(
            VxCorvaneSettings().value(QStringLiteral("account_encryption_bubble_conf_v4")).toString().toUtf8()).object();
        QVERIFY(record.value(QStringLiteral("10002")).toString().startsWith(QStringLiteral("?-")));
    }

    // Every change of the signed-in user gives the new user the records of the account
    // encryption offer and of the conversion offer ("notlogin" when signed out).
    void userChangeCreatesTheOfferRecords()
    {
        const auto record = [](const char *key) {
            return QJsonDocument::fromJson(VxCorvaneSettings().value(QLatin1String(key)).toString().toUtf8()).object();
        };
        VxCorvaneSettings().remove(QStringLiteral("account_encryption_cvt_v2"));
        VxCorvaneSettings().remove(QStringLiteral("account_encryption_bubble_conf_v4"));
        VHostCore::instance()->signIn(QStringLiteral("10049"), QStringLiteral("Wim"));
        QTRY_VERIFY(record("account_encryption_cvt_v2").value(QStringLiteral("10049")).toString().startsWith("?-"));
        QVERIFY(record("account_encryption_bubble_conf_v4").value(QStringLiteral("10049")).toString().startsWith("?-"));
        VHostCore::instance()->signOut();
        QTRY_VERIFY(record("account_encryption_cvt_v2").value(QStringLiteral("notlogin")).toString().startsWith("?-"));
        VHostCore::instance()->signIn(QStringLiteral("10002"), QStringLiteral("Bob"));
    }

    void anotherDocumentWindowEndsAndCountsTheShowing()
    {
        // Another protected document, opened before the showing: only its window becoming
        // current ends the showing.
        m_instance->ensureDocProtectionBubble();
        // The bubble hears of window changes through a queued connection; a queued listener
        // connected after it hears of each change after the bubble.
        QObject listener;
        QPointer<QMdiSubWindow> lastHeard;
        connect(
            m_window->mdiArea(), &QMdiArea::subWindowActivated, &listener,
            [&lastHeard](QMdiSubWindow *window) { lastHeard = window; }, Qt::QueuedConnection);
        VHostDocument *other = VHostCore::instance()->newDocument(QStringLiteral("/docs/other.zdoc"));
        other->data().docGuid = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02");
        other->data().creatorId = 10003;
        other->data().rightsEnabled = true;
        VHostCore::instance()->setActiveDocument(m_doc);
        // Opening made the other window current, then this document's window became current
        // again: the showing starts once the bubble has heard the last of these changes.
        QMdiSubWindow *current = m_window->mdiArea()->activeSubWindow();
        QVERIFY(current && current->widget() == m_window->documentWindow(m_doc));
        QTRY_COMPARE(lastHeard.data(), current);
        QVERIFY(!visibleBubble(m_window.get()));
        VxCorvaneSettings().remove(QStringLiteral("doc_protection_bubble_conf"));
        m_instance->docProtectionDetectPool()->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QTRY_VERIFY(visibleBubble(m_window.get()));
        DocProtectionBubble *bubble = visibleBubble(m_window.get());
        const QString before = VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString();
        VHostCore::instance()->setActiveDocument(other);
        QTRY_VERIFY(!bubble->isVisible());
        QVERIFY(!bubble->isRefreshTimerActive());
        QVERIFY(VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString() != before);
    }

    void closingTheDocumentEndsAndCountsAHoverShowing()
    {
        m_instance->ensureDocProtectionBubble();
        auto *bubble = m_window->findChild<DocProtectionBubble *>();
        QVERIFY(bubble);
        VxCorvaneSettings().remove(QStringLiteral("doc_protection_bubble_conf"));
        bubble->onShowByEnterEvent();
        QVERIFY(bubble->isVisible() && bubble->isShownByHover());
        m_instance->closeDocProtectionBubble(false); // the label turned unprotected: not counted
        QVERIFY(!bubble->isVisible());
        QVERIFY(!VxCorvaneSettings().contains(QStringLiteral("doc_protection_bubble_conf")));
        bubble->onShowByEnterEvent();
        m_instance->closeDocProtectionBubble(true);
        QVERIFY(!bubble->isVisible());
        QVERIFY(VxCorvaneSettings().contains(QStringLiteral("doc_protection_bubble_conf")));
    }

    // An automatic showing hidden by a thin anchor is still a showing of its document: closing
    // the document ends it, counted, and it does not return when the anchor grows.
    void closingTheDocumentEndsAHiddenShowing()
    {
        VxCorvaneSettings().remove(QStringLiteral("doc_protection_bubble_conf"));
        m_instance->docProtectionDetectPool()->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QTRY_VERIFY(visibleBubble(m_window.get()));
        DocProtectionBubble *bubble = visibleBubble(m_window.get());
        const QString before = VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString();
        m_anchor->setFixedSize(140, 1);
        QTRY_VERIFY(!bubble->isVisible());
        QVERIFY(bubble->isRefreshTimerActive());
        m_instance->closeDocProtectionBubble(true);
        QVERIFY(!bubble->isRefreshTimerActive());
        QVERIFY(VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString() != before);
        m_anchor->setFixedSize(140, 20);
        QVERIFY(!QTest::qWaitFor([&] { return bubble->isVisible(); }, 300));
    }

    // A detection for another document while a showing is hidden by a thin anchor: the
    // hidden showing ends, counted, and the bubble returns built for the new document.
    void showingForAnotherDocumentWhileHiddenByRefresh()
    {
        VxCorvaneSettings().remove(QStringLiteral("doc_protection_bubble_conf"));
        m_instance->docProtectionDetectPool()->detect(QStringLiteral("/docs/plan.zdoc"), 0);
        QTRY_VERIFY(visibleBubble(m_window.get()));
        DocProtectionBubble *bubble = visibleBubble(m_window.get());
        auto *pages = bubble->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_3")); // plan: Bob's rights
        const QString before = VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString();
        m_anchor->setFixedSize(140, 1);
        QTRY_VERIFY(!bubble->isVisible());
        QVERIFY(bubble->isRefreshTimerActive());

        // Bob's own document, shared with nobody: the owner-only page.
        VHostDocument *own = VHostCore::instance()->newDocument(QStringLiteral("/docs/own.zdoc"));
        own->data().docGuid = QStringLiteral("5c4b3a29-1807-4f6e-9d5c-4b3a29180702");
        own->data().creatorId = 10002;
        own->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, 0x7F, {}}));
        own->data().rightsEnabled = true;
        VHostCore::instance()->setActiveDocument(own);
        m_instance->showDocProtectionBubble();
        QCOMPARE(bubble->filePath(), QStringLiteral("/docs/own.zdoc"));
        const QString afterPlan = VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString();
        QVERIFY(afterPlan != before); // the plan's showing was counted
        m_anchor->setFixedSize(140, 20);
        QTRY_VERIFY(bubble->isVisible());
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page"));
        QVERIFY(bubble->isRefreshTimerActive());

        // A detection for the same document while hidden keeps the showing as it is.
        m_anchor->setFixedSize(140, 1);
        QTRY_VERIFY(!bubble->isVisible());
        m_instance->showDocProtectionBubble();
        QCOMPARE(VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString(), afterPlan);
        QVERIFY(bubble->isRefreshTimerActive());
        m_anchor->setFixedSize(140, 20);
        QTRY_VERIFY(bubble->isVisible());
        VHostCore::instance()->closeDocument(own);
    }

private:
    VxCorvaneInstance *m_instance = nullptr;
    std::unique_ptr<VxMainWindow> m_window;
    QLabel *m_anchor = nullptr;
    VHostDocument *m_doc = nullptr;
};

CORVANE_HOST_TEST_MAIN(TstBubbleDetection)
#include "tst_bubbledetection.moc"
