// The status-bar protection label: texts, colour and visibility for unprotected and protected
// documents, no change signal while the kind stays, and the entrance a click hands on.

#include <QtTest>

#include "core/vstatuspermissionlabelcommand2.h"
#include "core/vxcorvanedialogdispatcher.h"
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
