// The second-generation dialog's protect and decrypt in the word processor, the presentation
// program and the spreadsheet with each host call failing in turn: the page shows the new state
// only when the file holds it, and the open document is what its file holds.

#include <memory>

#include <QJsonArray>
#include <QJsonObject>

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxuxcorvanedlgv2.h"
#include "dialogs/permission/vxvokcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

class TstFaultSweepV2Protection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    VHostCore *core() { return VHostCore::instance(); }

    void prepare(const QString &app, bool protect)
    {
        core()->closeAll();
        int format = vformat::ZelOpenXml;
        QString name = QStringLiteral("sweep.docx");
        if (app == QLatin1String("vok")) {
            format = vformat::VokOpenXml;
            name = QStringLiteral("sweep.pptx");
        } else if (app == QLatin1String("ux")) {
            format = vformat::UxOpenXml;
            name = QStringLiteral("sweep.xlsx");
        }
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        m_doc = core()->newDocument(path, format);
        m_doc->setContent(QStringLiteral("text"));
        QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, protect ? core()->protectionFormatCode() : format)));
        core()->setActiveDocument(m_doc);
        QCOMPARE(m_doc->isProtected(), protect);
        QVERIFY(differenceFromFile(m_doc).isEmpty());
    }

    static std::unique_ptr<QDialog> dialogOf(const QString &app)
    {
        if (app == QLatin1String("vok"))
            return std::make_unique<VxVokCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
        if (app == QLatin1String("ux"))
            return std::make_unique<VxUxCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
        return std::make_unique<VxZelCorvaneDlgV2>(nullptr, TabPageIndex::Account, QString());
    }

    static bool shown(QDialog *dialog, const char *name)
    {
        auto *widget = dialog->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisible();
    }

    // Presses the account page's protect button, or its decrypt link and the question's Ok;
    // true when the page then shows the other state.
    bool runRoad(const QString &app, bool decrypt)
    {
        MessageWatch watch;
        std::unique_ptr<QDialog> dialog = dialogOf(app);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        const char *start = decrypt ? "accountDecrypt" : "applyAccountEncryptBtn";
        // A dialog reopened over a road that went through shows the other state at once.
        const char *done = decrypt ? "applyAccountEncryptBtn" : "accountDecrypt";
        if (!shown(dialog.get(), start))
            return shown(dialog.get(), done);
        // The watch answers the decrypt question with its Ok.
        QTest::mouseClick(dialog->findChild<QWidget *>(QLatin1String(start)), Qt::LeftButton);
        if (decrypt && !watch.saw(QStringLiteral("VxAskDecryptDlg")))
            return false;
        return shown(dialog.get(), done);
    }

    void verifyRun(const SweepFault &fault, bool told, bool decrypt)
    {
        const QString row = fault.label();
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row));
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(": ") + difference));
        // A page that shows the new state shows what the file holds. (A road that went through
        // after the page stopped listening shows the old state until the dialog is reopened.)
        if (told)
            QVERIFY2(m_doc->isProtected() != decrypt, qPrintable(row));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        core()->reset();
        tlv::testing::resetAll();
        core()->signIn("1001", "Owner", QString(), QString());
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        VxCorvaneInstance::instance()->setSecurityCenterEntry(-1);
    }

    void cleanupTestCase()
    {
        core()->closeAll();
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        core()->setAppName(QStringLiteral("zel"));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void account_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("decrypt");
        // One road per run when CORVANE_SWEEP_ROAD names it ("zel protect"), so they run side by side.
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
        for (const char *app : {"zel", "vok", "ux"}) {
            for (const char *road : {"protect", "decrypt"}) {
                const QString name = QStringLiteral("%1 %2").arg(QLatin1String(app), QLatin1String(road));
                if (only.isEmpty() || only == name)
                    QTest::newRow(qPrintable(name)) << QString::fromLatin1(app) << (qstrcmp(road, "decrypt") == 0);
            }
        }
    }

    void account()
    {
        QFETCH(QString, app);
        QFETCH(bool, decrypt);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        SweepRoad road;
        road.name = QStringLiteral("%1 second generation %2").arg(app, decrypt ? QStringLiteral("decrypt") : QStringLiteral("protect"));
        road.prepare = [&] { prepare(app, decrypt); };
        road.run = [&] { return runRoad(app, decrypt); };
        road.verify = [&](const SweepFault &fault, bool told) { verifyRun(fault, told, decrypt); };
        FaultSweep sweep(road);
        sweep.run();
    }

    // The word processor's protect against the services: each route the road asks answered in
    // each way a server fails, then the road without a fault.
    void requests_data()
    {
        QTest::addColumn<QJsonObject>("form");
        QTest::newRow("500") << QJsonObject{{"status", 500}};
        QTest::newRow("cut off") << QJsonObject{{"drop", true}};
        QTest::newRow("empty body") << QJsonObject{{"body", "empty"}};
        QTest::newRow("malformed body") << QJsonObject{{"body", "malformed"}};
        QTest::newRow("other forms") << QJsonObject{{"forms", QJsonArray{"numeric_ids", "text_types", "no_docguid", "text_data"}}};
    }

    void requests()
    {
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
        if (!only.isEmpty() && only != QLatin1String("zel protect"))
            QSKIP("the requests run with the word processor's protect");
        QFETCH(QJsonObject, form);
        ZelServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorOutput()));
        SecDocServerHelper::setDomain(services.baseUrl());
        auto restore = qScopeGuard([this] {
            SecDocServerHelper::setDomain(QString());
            core()->signIn("1001", "Owner", QString(), QString());
        });
        core()->signIn("10001", "alice.owner", QString(), QString(), services.signIn(QStringLiteral("alice.owner")));
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        core()->setAppName(QStringLiteral("zel"));

        // The routes of a clean run, each up to the document's id.
        prepare(QStringLiteral("zel"), false);
        QVERIFY(services.resetControl());
        QVERIFY(runRoad(QStringLiteral("zel"), false));
        QStringList routes;
        for (const QJsonValue &entry : services.requestLog()) {
            QString path = entry.toObject().value(QStringLiteral("path")).toString();
            const int docs = path.indexOf(QLatin1String("/docs/"));
            if (docs >= 0)
                path = path.left(docs + 6);
            if (!routes.contains(path + '*'))
                routes << path + '*';
        }
        QVERIFY(!routes.isEmpty());
        for (const QString &route : routes) {
            QJsonObject fault = form;
            fault.insert(QStringLiteral("path"), route);
            fault.insert(QStringLiteral("count"), -1);
            prepare(QStringLiteral("zel"), false);
            QVERIFY(services.resetControl());
            QVERIFY(services.addFault(fault));
            const SweepFault row{1, route, E_FAIL};
            const bool told = runRoad(QStringLiteral("zel"), false);
            verifyRun(row, told, false);
            QVERIFY(services.resetControl());
            if (told)
                prepare(QStringLiteral("zel"), false);
            QVERIFY2(runRoad(QStringLiteral("zel"), false), qPrintable(route));
            verifyRun(SweepFault(), true, false);
            qInfo().noquote() << QStringLiteral("zel protect | %1 %2 | %3").arg(route, QString::fromLatin1(QTest::currentDataTag()),
                                                                          told ? QStringLiteral("told success") : QStringLiteral("told failure"));
        }
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepV2Protection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepv2protection.moc"
