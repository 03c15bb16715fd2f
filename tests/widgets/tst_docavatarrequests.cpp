// Opening the compact permission dialog on a protected document with several principals asks
// the rights server for the document's pictures once, counted in the services' request log,
// and shows them; opening it again finds them on disk and asks nothing.

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vxpermissionspecifyrightswidget.h"
#include "zelservicesprocess.h"

class TstDocAvatarRequests : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // Requests of the log for the document's pictures.
    int avatarRequests(const QString &guid) const
    {
        int n = 0;
        const QString path = QStringLiteral("/api/v4/docs/%1/avatars").arg(guid);
        for (const QJsonValue &request : m_services.requestLog())
            if (request.toObject().value(QStringLiteral("path")).toString() == path)
                ++n;
        return n;
    }

    // Principals' avatars of the strip that show a picture (the "more" mark aside).
    static int picturedLabels(const VxPermissionSpecifyRightsWidget *strip)
    {
        int n = 0;
        for (const QLabel *label : strip->avatarLabels()) {
            if (label->objectName() != QLatin1String("moreAvatar") && label->pixmap() && !label->pixmap()->isNull())
                ++n;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        core()->reset();
        SecDocServerHelper::setDomain(QString());
        m_services.stop();
    }

    void oneRequestOnOpening_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("two beside the owner") << 2;
        // More than the three users whose pictures the dialog shows.
        QTest::newRow("four beside the owner") << 4;
    }

    void oneRequestOnOpening()
    {
        QFETCH(int, others);
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(), QStringLiteral("5001"),
                       m_services.signIn(QStringLiteral("alice.owner")));
        const QString path = m_dir.filePath(QStringLiteral("pictures-%1.docx").arg(others));
        VHostDocument *doc = core()->newDocument(path, vformat::ZelOpenXml);
        QVERIFY(SUCCEEDED(core()->save(doc)));
        auto rights = doc->comDocument()->securityDocument()->rights();
        rights->setPrincipal(u"10001", 2, 0xDF, nullptr);
        const char16_t *ids[] = {u"10002", u"10003", u"10004", u"10005"};
        for (int i = 0; i < others; ++i)
            rights->setPrincipal(ids[i], 2, 0x03, nullptr);
        QCOMPARE(core()->saveAs(doc, path, vformat::ZelProtected), S_OK);
        core()->setActiveDocument(doc);
        const QString guid = doc->data().docGuid;
        QVERIFY(!guid.isEmpty());
        CurrentDocRightDataHandler *handler = CurrentDocRightDataHandler::instance();
        // The strip shows the pictures of at most three users beside the owner.
        const int pictured = qMin(others, 3);
        // The first opening downloads the pictures, the second finds them on disk.
        const char *first = "first opening";
        for (const char *opening : {first, "second opening"}) {
            const int before = avatarRequests(guid);
            QSignalSpy rightsDealt(handler, &CurrentDocRightDataHandler::sig_finishedDealDocRights);
            {
                VxZelCorvaneDlgV3 dialog;
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                auto *persons =
                    dialog.findChild<VxPermissionSpecifyRightsWidget *>(QStringLiteral("specify_person_widget"));
                QVERIFY(persons);
                // The dialog asks on opening and again, when it must, once the rights are in;
                // then every request it sent has been answered and its pictures are shown,
                // however the rights answer fell among the picture downloads.
                QVERIFY(rightsDealt.count() > 0 || rightsDealt.wait(20000));
                QTRY_VERIFY_WITH_TIMEOUT(!handler->isAvatarRequestPending(), 20000);
                QTRY_COMPARE_WITH_TIMEOUT(picturedLabels(persons), pictured, 20000);
                QThreadPool::globalInstance()->waitForDone();
            }
            // One request on the first opening; none on the second, whose pictures are on disk.
            const int sent = avatarRequests(guid) - before;
            QVERIFY2(sent == (opening == first ? 1 : 0),
                     qPrintable(QStringLiteral("%1: %2 requests").arg(opening).arg(sent)));
        }
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstDocAvatarRequests test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_docavatarrequests.moc"
