// The first-generation dialog's Apply and its page's write-back with every host call they make
// failing in turn: the user is not told it worked, and the document keeps what its file holds.

#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxzelcorvanedlg.h"
#include "faultsweep.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "service/memberitem.h"
#include "tips/permissionpromptswitches.h"
#include "tlvtesting.h"
#include "ui_corvanedlg.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/userrightslistview.h"
#include "zelservicesprocess.h"

namespace {

QStringList documentRights(VHostDocument *doc)
{
    QStringList out;
    for (const VPrincipalPtr &p : doc->data().principals)
        out << QStringLiteral("%1/%2/%3").arg(p->id).arg(p->type).arg(p->rights, 0, 16);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TstFaultSweepApply : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;
    QString m_session;
    VHostDocument *m_doc = nullptr;

    VHostCore *core() { return VHostCore::instance(); }

    // A saved protected document of four principals: the owner at full control, an account,
    // a group and a department.
    void prepareDocument()
    {
        core()->closeAll();
        const QString path = m_dir.filePath(QStringLiteral("sweep.docx"));
        QFile::remove(path);
        m_doc = core()->newDocument(path, vformat::ZelOpenXml);
        IVDocumentRights *rights = m_doc->comDocument()->securityDocument()->rights();
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"10001", 2, 0xDF, nullptr)));
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"10007", 2, 0x03, nullptr)));
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"3001", 3, 0x01, nullptr)));
        QVERIFY(SUCCEEDED(rights->setPrincipal(u"12", 4, 0x01, nullptr)));
        IVPrincipalList *list = nullptr;
        QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
        QVERIFY(SUCCEEDED(list->setOwner(u"10001", 2, 0xDF, 0)));
        list->setModified(1);
        list->setState(1);
        QVERIFY(SUCCEEDED(rights->setPrincipalList(list)));
        list->Release();
        QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, core()->protectionFormatCode())));
        core()->setActiveDocument(m_doc);
        QVERIFY(differenceFromFile(m_doc).isEmpty());
        QStringList held;
        QVERIFY(m_services.keptRights(m_doc->data().docGuid, &held));
        QCOMPARE(held.size(), 4);
    }

    // The document after the road: as asked when the user was told so, as its file otherwise.
    void verifyDocument(const QStringList &asked, bool toldSuccess)
    {
        if (toldSuccess) {
            QCOMPARE(documentRights(m_doc), asked);
            QVERIFY(m_doc->data().owner);
            QCOMPARE(m_doc->data().owner->id, QStringLiteral("10001"));
        } else {
            const QString difference = differenceFromFile(m_doc);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    // CORVANE_SWEEP_PART ("calls" or "requests") keeps the other part for a test of its own.
    static bool partRuns(const char *part)
    {
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_PART");
        return only.isEmpty() || only == QLatin1String(part);
    }

    // An unanswered request of the host ends at a short time-out.
    static void runRequests(FaultSweep *sweep)
    {
        if (!partRuns("requests"))
            QSKIP("the requests run in a test of their own");
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        auto restore = qScopeGuard([] { tlv::testing::setServicesTimeoutMs(0); });
        sweep->runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }

    // The document and its list on the rights server, which the road must keep apart from
    // what it was asked to change.
    SweepRoad serverRoad()
    {
        SweepRoad road;
        road.prepare = [this] { prepareDocument(); };
        road.services = &m_services;
        road.docGuid = [this] { return m_doc ? m_doc->data().docGuid : QString(); };
        return road;
    }

    // The page's list replaces the document's; the owner comes back last.
    SweepRoad pageWriteBackRoad()
    {
        const QString json = QStringLiteral(
            R"({"docrights":[{"principalid":"10007","principaltype":2,"operationids":[3,4]},)"
            R"({"principalid":"10008","principaltype":2,"operationids":[3]},)"
            R"({"principalid":"12","principaltype":4,"operationids":[3]}]})");
        const QStringList asked{"10001/2/df", "10007/2/3", "10008/2/1", "12/4/1"};
        SweepRoad road = serverRoad();
        road.name = QStringLiteral("page write-back");
        road.run = [json] {
            VxZelCorvaneDlg dialog(nullptr, 0, QString());
            return dialog.execCommand(QStringLiteral("SaveRightsToDoc"), json).toBool();
        };
        road.verify = [this, asked](const SweepFault &, bool told) { verifyDocument(asked, told); };
        // The page changes two accounts and drops the group.
        road.serverMayChange = [] { return QStringList{"10007/2", "10008/2", "3001/3"}; };
        return road;
    }

    // Apply on the account page: the grid's rights replace the accounts'; groups and
    // departments stay; an account without access goes.
    SweepRoad applyRoad()
    {
        // What the grid shows is what Apply writes: the accounts with their rights, beside the
        // group and the department.
        auto asked = std::make_shared<QStringList>();
        auto messages = std::make_shared<QStringList>();
        SweepRoad road = serverRoad();
        road.name = QStringLiteral("apply");
        road.run = [asked, messages] {
            MessageWatch watch;
            auto dialog = std::make_unique<VxZelCorvaneDlg>(nullptr, 1, QString());
            dialog->show();
            Ui_DlgDocSecurity *f = dialog->formRecord();
            // A fault while the list loads can leave fewer rows; Apply runs on what is shown.
            QTest::qWaitFor([&] { return f->userRightsListView->memberCount() >= 2; }, 2000);
            MemberItem ines;
            ines.userid = QStringLiteral("10007");
            if (f->userRightsListView->containsMember(ines))
                f->userRightsListView->setMemberRights(ines, 0x07);
            *asked = QStringList{"12/4/1", "3001/3/1"};
            for (const MemberItem &member : f->userRightsListView->members())
                if (member.rights != 0)
                    *asked << QStringLiteral("%1/2/%2").arg(member.userid).arg(member.rights, 0, 16);
            if (!asked->contains(QStringLiteral("10001/2/df")))
                *asked << QStringLiteral("10001/2/df");
            std::sort(asked->begin(), asked->end());
            f->applyAccountEncryptBtn->click();
            *messages = watch.seen();
            return dialog->result() == int(QDialog::Accepted);
        };
        road.verify = [this, asked, messages](const SweepFault &fault, bool told) {
            if (told) {
                QVERIFY2(messages->isEmpty(), qPrintable(messages->join(' ')));
            } else if (!fault.isClean() && !fault.isRequest() && FAILED(fault.hr)) {
                // A refusal the user does not hear of looks like a dialog that did nothing.
                QVERIFY2(!messages->isEmpty() || fault.operation == QLatin1String("permissionList"),
                         qPrintable(fault.label()));
            }
            verifyDocument(*asked, told);
        };
        // Apply changes one account's rights; an account the grid did not show may go.
        road.serverMayChange = [] { return QStringList{"10007/2"}; };
        return road;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        QVERIFY(VxCorvaneInstance::instance());
        core()->reset();
        tlv::testing::resetAll();
        m_session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_session.isEmpty());
        core()->signIn(QStringLiteral("10001"), QStringLiteral("alice.owner"), QStringLiteral("alice.owner@corvane.test"),
                       QString(), m_session);
        writePermissionPromptSwitch(QStringLiteral("ApplyPermissionPrompt"), 0);
    }

    void cleanupTestCase()
    {
        core()->closeAll();
        SecDocServerHelper::setDomain(QString());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pageWriteBack()
    {
        if (!partRuns("calls"))
            QSKIP("the host calls run in a test of their own");
        FaultSweep sweep(pageWriteBackRoad());
        sweep.run();
    }

    void apply()
    {
        if (!partRuns("calls"))
            QSKIP("the host calls run in a test of their own");
        FaultSweep sweep(applyRoad());
        sweep.run();
    }

    // Each request of the road (the rights fetch, the upload of the save) answered in each way
    // a server fails.
    void pageWriteBackRequests()
    {
        FaultSweep sweep(pageWriteBackRoad());
        runRequests(&sweep);
    }

    void applyRequests()
    {
        FaultSweep sweep(applyRoad());
        runRequests(&sweep);
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepApply test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepapply.moc"
