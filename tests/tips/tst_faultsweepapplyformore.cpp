// The apply-for-more-permission dialog with each host call it makes failing in turn, and its
// request answered in each way a server fails: the user is told the request went only when the
// owner holds it, the document stays as its file is, and the rights server keeps its entries.

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "applicationfixture.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "faultsweep.h"
#include "service/currentdocrightdatahandler.h"
#include "service/vresphost.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "widgets/applypermissionresultwidget.h"
#include "widgettestmain.h"

using applyfixture::kPlan;

namespace {

// What the dialog asks for: copy beside the held read.
constexpr int kCopyOperations = 0x48;
constexpr int kShortTimeoutMs = 400;

QString toastText(VxApplyForMorePermissionDlg &dlg)
{
    auto *toast = dlg.findChild<ApplyPermissionResultWidget *>(QStringLiteral("applyResultToast"));
    if (!toast || !toast->isVisible())
        return QString();
    return toast->findChild<QLabel *>()->text();
}

} // namespace

class TstFaultSweepApplyForMore : public QObject
{
    Q_OBJECT

private:
    applyfixture::Services m_services;
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    QString m_toast;

    // bob reads the saved plan.
    void prepare()
    {
        VHostCore::instance()->reset();
        QVERIFY(m_services.process().resetControl());
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        m_doc = m_services.openDocument(QLatin1String(kPlan), 0x01);
        const QString path = m_dir.filePath(QStringLiteral("plan.zel"));
        QFile::remove(path);
        // A reader may not save: the owner saves the file, then bob signs in again.
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        QString error;
        QVERIFY2(SUCCEEDED(VHostCore::instance()->saveAs(m_doc, path, VHostCore::instance()->protectionFormatCode(), 0, &error)),
                 qPrintable(error));
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        QVERIFY(differenceFromFile(m_doc).isEmpty());
        QVERIFY(!m_services.serverPrincipals(QLatin1String(kPlan)).isEmpty());
    }

    bool ownerHoldsRequest()
    {
        for (const QJsonValue &request : m_services.pendingRequests(QStringLiteral("alice.owner"))) {
            const QJsonObject r = request.toObject();
            if (r.value(QStringLiteral("userid")).toVariant().toString() == QLatin1String("10002")
                && r.value(QStringLiteral("operation_ids")).toInt() == kCopyOperations)
                return true;
        }
        return false;
    }

    // The last request of this run reached the route and got its own answer: taken (200), or
    // one covering it already pending (400), not a status a fault put in its place.
    bool routeAnswered()
    {
        const QString path = QStringLiteral("/wxapi/v2/doc/%1/request").arg(QLatin1String(kPlan));
        int status = -1;
        for (const QJsonValue &entry : m_services.process().requestLog())
            if (entry.toObject().value(QStringLiteral("path")).toString() == path)
                status = entry.toObject().value(QStringLiteral("status")).toInt();
        return status == 200 || status == 400;
    }

    // Opens the dialog, asks for copy and waits for the answer in the toast.
    bool runRoad()
    {
        m_toast.clear();
        VxApplyForMorePermissionDlg dlg(0, nullptr);
        dlg.setHeldRights(0x01);
        dlg.show();
        dlg.findChild<QCheckBox *>(QStringLiteral("checkBox_copy"))->setChecked(true);
        auto *apply = dlg.findChild<QPushButton *>(QStringLiteral("pushButton_apply"));
        if (!apply->isEnabled())
            return false;
        QTest::mouseClick(apply, Qt::LeftButton);
        // A request left unanswered ends at the host's time-out; a short one keeps the run short.
        for (VRespHost *host : CurrentDocRightDataHandler::instance()->findChildren<VRespHost *>()) {
            if (!host->isAnswered()) {
                host->setTimeoutMs(kShortTimeoutMs);
                host->armTimeout();
            }
        }
        QTest::qWaitFor([&] { return !toastText(dlg).isEmpty(); }, 5000);
        m_toast = toastText(dlg);
        return m_toast == QLatin1String("Request sent") || m_toast == QLatin1String("Submited, do not apply again");
    }

    void verifyRun(const QString &label, bool told)
    {
        const QString row = label + QStringLiteral(": ") + m_toast;
        QVERIFY2(!m_toast.isEmpty(), qPrintable(row + QStringLiteral(" no answer shown")));
        if (told) {
            QVERIFY2(routeAnswered(), qPrintable(row));
            QVERIFY2(ownerHoldsRequest(), qPrintable(row));
        }
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(" ") + difference));
        // No request of the road is left waiting for an answer.
        for (VRespHost *host : CurrentDocRightDataHandler::instance()->findChildren<VRespHost *>())
            QVERIFY2(host->isAnswered(), qPrintable(row));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
        tlv::testing::resetAll();
    }

    void cleanupTestCase() { VHostCore::instance()->reset(); }

    SweepRoad road()
    {
        SweepRoad road;
        road.name = QStringLiteral("apply for more");
        road.prepare = [this] { prepare(); };
        road.run = [this] { return runRoad(); };
        road.verify = [this](const SweepFault &fault, bool told) { verifyRun(fault.label(), told); };
        // Asking for rights changes no entry of the server's list.
        road.services = &m_services.process();
        road.docGuid = [] { return QString::fromLatin1(kPlan); };
        return road;
    }

    void hostCalls()
    {
        FaultSweep sweep(road());
        sweep.run();
    }

    // Each request of the road in each way a server fails, then the same road without a fault.
    void requests()
    {
        FaultSweep sweep(road());
        sweep.runRequests(requestForms(3 * kShortTimeoutMs));
    }
};

CORVANE_HOST_TEST_MAIN(TstFaultSweepApplyForMore)
#include "tst_faultsweepapplyformore.moc"
