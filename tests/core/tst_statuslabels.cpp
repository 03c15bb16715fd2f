// The status-bar protection label: texts, colour and visibility for unprotected and protected
// documents, no change signal while the kind stays, and the entrance a click hands on; the
// authentication label's look and visibility for each evidence state.

#include <QtTest>

#include "core/vstatusauthenticatelabelcommand.h"
#include "core/vstatuspermissionlabelcommand2.h"
#include "core/vxcorvanedialogdispatcher.h"
#include "core/vxcorvaneinstance.h"
#include "corvanetestrecords.h"
#include "dialogs/protection/vxevidencedocinfo.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "vapplication.h"
#include "vdocumentdata.h"
#include "vcommands.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

class TstStatusLabels : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VxMainWindow *m_window = nullptr;

    VStatusPermissionLabelCommand2 *label() const
    {
        return qobject_cast<VStatusPermissionLabelCommand2 *>(
            m_window->commands()->command(QStringLiteral("StatusPermissionLabelCommand")));
    }

    VStatusAuthenticateLabelCommand *authLabel() const
    {
        return qobject_cast<VStatusAuthenticateLabelCommand *>(
            m_window->commands()->command(QStringLiteral("StatusAuthenticateLabelCommand")));
    }

    static QImage iconImage(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName("zel");
        VxApplication::instance()->initCore();
        VHostCore::instance()->signIn("1001", "Owner", QString(), "88");
        m_window = new VxMainWindow;
        m_window->show();
        QVERIFY(label());
    }

    void cleanupTestCase()
    {
        delete m_window;
    }

    void textsFollowTheDocumentKind()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *plain = core->newDocument(m_dir.filePath("plain.zel"));
        core->setActiveDocument(plain);
        m_window->updateCommands();
        VStatusPermissionLabelCommand2 *l = label();
        QCOMPARE(l->text(), QStringLiteral("Unprotected document"));
        QCOMPARE(l->detail(),
                 QStringLiteral("Click to open the document protect. The current account and authorized account can open the document"));
        QCOMPARE(l->textColor(), QStringLiteral("#3c3f44"));
        QVERIFY(!l->isVisible());
        QCOMPARE(l->lastKind(), 0);

        // Same kind again: nothing changes and no change signal.
        QSignalSpy changed(l, &VCommand::changed);
        l->update();
        QCOMPARE(changed.count(), 0);

        VHostDocument *secure = core->newDocument(m_dir.filePath("secure.zel"));
        QVERIFY(SUCCEEDED(core->saveAs(secure, m_dir.filePath("secure.zel"), core->protectionFormatCode())));
        core->setActiveDocument(secure);
        m_window->updateCommands();
        QCOMPARE(l->text(), QStringLiteral("Document protected"));
        QCOMPARE(l->detail(),
                 QStringLiteral("The document is protected. The current account and authorized account can open the document"));
        QCOMPARE(l->lastKind(), 1);
        QVERIFY(l->isVisible());
        QVERIFY(changed.count() > 0);
        changed.clear();
        l->update();
        QCOMPARE(changed.count(), 0);

        core->setActiveDocument(plain);
        m_window->updateCommands();
        QCOMPARE(l->text(), QStringLiteral("Unprotected document"));
    }

    void authenticationLabelFollowsTheEvidenceState_data()
    {
        const QString noStatus = QStringLiteral("No authentication status");
        const QString authenticated = QStringLiteral("document authenticated");
        const QString authenticatedDetail =
            QStringLiteral("Document authenticated, document modification will be marked with tamper mark.");
        const QString tampered = QStringLiteral("document tampered");
        const QString tamperedDetail = QStringLiteral("Document content has been modified.");
        QTest::addColumn<int>("previous"); // state of an update before, on the same document
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("marked"); // showing the permission-not-open status
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("labelState");
        QTest::newRow("no record keeps the detail")
            << 2 << false << 1 << false << false << noStatus << tamperedDetail << "Statusbar_UnAuthenticate" << false << 0;
        QTest::newRow("authenticated") << 0 << true << 1 << false << false << authenticated << authenticatedDetail
                                       << "Statusbar_Authenticate" << true << 1;
        QTest::newRow("tampered") << 0 << true << 2 << false << false << tampered << tamperedDetail
                                  << "Statusbar_ManipulationIcon" << true << 2;
        QTest::newRow("authenticating keeps the detail")
            << 1 << true << 3 << false << false << "document authenticating" << authenticatedDetail
            << "Statusbar_Authenticate" << true << 3;
        QTest::newRow("state 0 with a record keeps the look, hidden")
            << 2 << true << 0 << false << false << tampered << tamperedDetail << "Statusbar_ManipulationIcon" << false
            << 2;
        QTest::newRow("not verified") << 0 << true << 4 << false << false << "authentication not verified"
                                      << "The evidence service could not be asked; the authentication of this "
                                         "document is not verified."
                                      << "Statusbar_UnAuthenticate" << true << 4;
        QTest::newRow("marked, not secure: hidden") << 0 << true << 1 << false << true << authenticated
                                                    << authenticatedDetail << "Statusbar_Authenticate" << false << 1;
        QTest::newRow("marked and secure: shown") << 0 << true << 1 << true << true << authenticated
                                                  << authenticatedDetail << "Statusbar_Authenticate" << true << 1;
        QTest::newRow("secure, authenticated") << 0 << true << 1 << true << false << authenticated
                                               << authenticatedDetail << "Statusbar_Authenticate" << true << 1;
    }

    void authenticationLabelFollowsTheEvidenceState()
    {
        QFETCH(int, previous);
        QFETCH(bool, record);
        QFETCH(int, state);
        QFETCH(bool, secure);
        QFETCH(bool, marked);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        QFETCH(QString, icon);
        QFETCH(bool, visible);
        QFETCH(int, labelState);
        VHostCore *core = VHostCore::instance();
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        const QString name = QStringLiteral("%1.zel").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), '_');
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        if (secure)
            QVERIFY(SUCCEEDED(core->saveAs(doc, m_dir.filePath(name), core->protectionFormatCode())));
        const QString id = QStringLiteral("ev-%1").arg(name);
        doc->data().evidence = VEvidence{id, QStringLiteral("2026-05-04T09:30:00Z")};
        core->setActiveDocument(doc);
        VxEvidenceDocInstance *evidence = VxEvidenceDocInstance::instance();
        VStatusAuthenticateLabelCommand *l = authLabel();
        QVERIFY(l);
        evidence->setEvidenceState(id, previous);
        l->update();

        if (!record)
            doc->data().evidence.reset();
        evidence->setEvidenceState(id, state);
        instance->setPermissionNotOpenStatusShown(doc->filePath(), marked);
        l->update();
        QCOMPARE(l->text(), text);
        QCOMPARE(l->detail(), detail);
        QCOMPARE(iconImage(l->icon()), iconImage(VApplication::loadIcon(icon)));
        QCOMPARE(l->isVisible(), visible);
        QCOMPARE(l->state(), labelState);
        if (record)
            QCOMPARE(VStatusAuthenticateLabelCommand::sharedEvidenceId(), id);
        instance->setPermissionNotOpenStatusShown(doc->filePath(), false);
    }

    void clickRecordsFollowTheKind_data()
    {
        QTest::addColumn<QString>("document"); // plain, secure or password
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sub"); // the usage record (6, sub); 0: none
        QTest::newRow("unprotected") << "plain" << 0 << 81;
        QTest::newRow("protected") << "secure" << 1 << 103;
        QTest::newRow("password only") << "password" << 2 << 0;
    }
    void clickRecordsFollowTheKind()
    {
        QFETCH(QString, document);
        QFETCH(int, kind);
        QFETCH(int, sub);
        VHostCore *core = VHostCore::instance();
        const QString path = m_dir.filePath(QStringLiteral("click-%1.zel").arg(document));
        VHostDocument *doc = core->newDocument(path);
        if (document == QLatin1String("secure"))
            QVERIFY(SUCCEEDED(core->saveAs(doc, path, core->protectionFormatCode())));
        if (document == QLatin1String("password"))
            doc->data().openPassword = VPasswordSecret::fromText(QStringLiteral("open sesame"));
        core->setActiveDocument(doc);
        m_window->updateCommands();
        QCOMPARE(label()->lastKind(), kind);
        QCoreApplication::setApplicationName("calc");
        const int before81 = testrecords::usageRecordsOf(6, 81).size();
        const int before103 = testrecords::usageRecordsOf(6, 103).size();
        setCorvaneEntranceCode(-1);
        label()->trigger();
        QCoreApplication::setApplicationName("zel");
        QCOMPARE(testrecords::usageRecordsOf(6, 81).size(), before81 + (sub == 81 ? 1 : 0));
        QCOMPARE(testrecords::usageRecordsOf(6, 103).size(), before103 + (sub == 103 ? 1 : 0));
        // Every kind still opens the protection command from the status bar.
        QCOMPARE(corvaneEntranceCode(), 2);
    }

    void clickMarksTheStatusBarEntrance()
    {
        QCoreApplication::setApplicationName("calc");
        setCorvaneEntranceCode(-1);
        label()->trigger();
        QCOMPARE(label()->property("security_documents_flag").toString(), QStringLiteral("bottom_statebar_button"));
        // The host hands the label's entrance to the protection command it runs.
        QCOMPARE(corvaneEntranceCode(), 2);
        QCoreApplication::setApplicationName("zel");
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstStatusLabels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statuslabels.moc"
