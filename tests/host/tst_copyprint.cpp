// The host's copy and print: each needs its right of the signed-in account, is refused with
// the no-permission code otherwise (nothing copied, nothing printed), and is recorded in the
// operation log either way; the main window's commands take the same road.

#include <QtTest>

#include <QClipboard>

#include "hostcorefixture.h"
#include "tlvtesting.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

// Checks copying and printing by running them as a reader account on a document that another
// account protected. Each test compares three traces of a call: its result code, the clipboard or
// printout file, and the operation log. init() comes first and seeds the clipboard;
// grantedDocument() then signs in the owner, saves, adds the reader and clears what was recorded,
// so the log holds just the test's own calls. Window commands are checked through the same traces.
class TstCopyPrint : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    // A document protected by account 1001 that grants account 1002 the rights given.
    VHostDocument *grantedDocument(const QString &name, unsigned int rights)
    {
        // The owner must sign in first, as a protected save needs an account. The reader signs in
        // only after the save.
        core()->signIn("1001", "Owner");
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        doc->setContent(QStringLiteral("text of %1").arg(name));
        if (FAILED(core()->saveAs(doc, m_dir.filePath(name), core()->protectionFormatCode())))
            return nullptr;
        // Added in memory after the save, so this grant is not in the saved file. Tests must use
        // the returned document and not reopen it.
        doc->data().principals.append(std::make_shared<VPrincipal>(VPrincipal{"1002", 2, rights, "Reader"}));
        core()->signIn("1002", "Reader");
        core()->setActiveDocument(doc);
        // Clears the log of the setup, as the tests count exactly two entries. The sign-in and the
        // active document have to outlast this call.
        tlv::testing::resetAll();
        return doc;
    }

    QString printout(const QString &name) const
    {
        // The document's whole file name is kept: granted-5.zel prints to
        // printed/granted-5.zel.txt. A missing file gives an empty string, which the tests read as
        // nothing printed.
        QFile file(QDir(core_root()).filePath(QStringLiteral("printed/%1.txt").arg(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString core_root() const { return VHostCore::instance()->rootPath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init()
    {
        m_host.reset();
        // A known text makes a refused copy visible: the clipboard must still hold it afterwards.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void eachNeedsItsRight_data()
    {
        QTest::addColumn<unsigned int>("rights");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<bool>("prints");
        QTest::newRow("read only") << 0x01u << false << false;
        QTest::newRow("read and copy") << 0x05u << true << false;
        QTest::newRow("read and print") << 0x09u << false << true;
        QTest::newRow("read, copy and print") << 0x0Du << true << true;
        // 0xD3 is full control, 0xDF, without copy 0x04 and print 0x08, so no other right may
        // stand in for those two.
        QTest::newRow("everything but copy and print") << 0xD3u << false << false;
    }
    void eachNeedsItsRight()
    {
        QFETCH(unsigned int, rights);
        QFETCH(bool, copies);
        QFETCH(bool, prints);
        // The mask in hex gives each row its own document and printout, such as granted-d.zel for
        // 0x0D, so an earlier row's printout cannot be mistaken for this one's.
        const QString name = QStringLiteral("granted-%1.zel").arg(rights, 0, 16);
        VHostDocument *doc = grantedDocument(name, rights);
        QVERIFY(doc);
        QCOMPARE(doc->currentRights(), rights);

        const HRESULT copied = core()->copyContent(doc);
        QCOMPARE(copied, copies ? S_OK : HRESULT(0xFFF40012u));
        QCOMPARE(QGuiApplication::clipboard()->text(), copies ? doc->content() : QStringLiteral("before"));
        const HRESULT printed = core()->printDocument(doc);
        QCOMPARE(printed, prints ? S_OK : HRESULT(0xFFF40012u));
        QCOMPARE(printout(name), prints ? doc->content() : QString());

        const QList<QJsonObject> log = tlv::testing::operationLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).value("op").toString(), QStringLiteral("copy"));
        QCOMPARE(log.at(1).value("op").toString(), QStringLiteral("print"));
        for (const QJsonObject &entry : log) {
            QCOMPARE(entry.value("rights").toInt(), int(rights));
            QCOMPARE(entry.value("guid").toString(), doc->docGuid());
            QCOMPARE(entry.value("path").toString(), doc->filePath());
        }
        // Read as a double because 0xFFF40012 taken as unsigned is beyond int, and toInt() would
        // return its default 0, which looks like S_OK.
        QCOMPARE(quint32(log.at(0).value("hr").toDouble()), quint32(copied));
        QCOMPARE(quint32(log.at(1).value("hr").toDouble()), quint32(printed));
    }

    void signedOutMayDoNeitherOnAProtectedDocument()
    {
        VHostDocument *doc = grantedDocument("signedout.zel", 0x0D);
        QVERIFY(doc);
        // The grant 0x0D covers both actions, so the refusals below come from the missing account
        // alone.
        core()->signOut();
        QCOMPARE(core()->copyContent(doc), HRESULT(0xFFF40012u));
        QCOMPARE(core()->printDocument(doc), HRESULT(0xFFF40012u));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // An unprotected document restricts nothing.
        VHostDocument *open = core()->newDocument(m_dir.filePath("open.zel"));
        open->setContent("open text");
        QCOMPARE(core()->copyContent(open), S_OK);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("open text"));
    }

    void commandsTakeTheHostsRoad()
    {
        VHostDocument *doc = grantedDocument("commands.zel", 0x05);
        QVERIFY(doc);
        VxMainWindow window;
        for (const char *id : {"Copy", "Print"}) {
            VCommand *command = window.commands()->findCommand(QLatin1String(id));
            QVERIFY2(command, id);
            command->update();
            // Print is enabled too, although 0x05 lacks the print right: the refusal comes from
            // the host when the command runs, not from a disabled command.
            QVERIFY(command->isEnabled());
            command->trigger();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), doc->content());
        QCOMPARE(printout("commands.zel"), QString());
        const QList<QJsonObject> log = tlv::testing::operationLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(quint32(log.at(0).value("hr").toDouble()), 0u);
        QCOMPARE(quint32(log.at(1).value("hr").toDouble()), 0xFFF40012u);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the tests, which use its core, the clipboard and a
    // window.
    VxApplication app(argc, argv);
    TstCopyPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_copyprint.moc"
