// The enable rule of the protection commands: every condition the host offers, one row each.

#include <QtTest>

#include "core/vxcorvanecommand.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vfeaturestate.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

class TstCommandEnable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Without the folder the documents would get unusable paths, so the run stops here if it
        // could not be created.
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void cleanup()
    {
        // Rows change global state: disabled interfaces, the feature switch and the host core with
        // its documents and command block. All three are reset after each row, otherwise one
        // broken condition would also disable the command in the rows after it.
        tlv::testing::resetAll();
        tlv::setFeatureState(0x1000073, -1);
        VHostCore::instance()->reset();
    }

    void enableRule_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("enabled");
        // An empty name breaks nothing. This row proves the setup is complete, without which the
        // disabled rows would mean little.
        QTest::newRow("every condition holds") << QString() << true;
        QTest::newRow("feature off") << "feature" << false;
        QTest::newRow("commands blocked") << "blocked" << false;
        QTest::newRow("no current window") << "window" << false;
        QTest::newRow("no active document") << "document" << false;
        QTest::newRow("no security document") << "security" << false;
        QTest::newRow("no security information") << "info" << false;
        QTest::newRow("protection blocked") << "protection" << false;
    }

    void enableRule()
    {
        QFETCH(QString, broken);
        QFETCH(bool, enabled);
        VHostCore *core = VHostCore::instance();
        // Builds a state in which the command is enabled and then breaks exactly the one condition
        // the row names, so a disabled result can only come from that condition.
        VHostDocument *doc = core->newDocument(m_dir.filePath(QStringLiteral("rule.zel")));
        core->setActiveDocument(doc);
        // The "window" row is broken by leaving this step out, not by undoing something
        // afterwards.
        if (broken != QLatin1String("window"))
            core->markShown(doc);
        if (broken == QLatin1String("feature"))
            tlv::setFeatureState(0x1000073, 0);
        else if (broken == QLatin1String("blocked"))
            core->setCommandsBlocked(true);
        else if (broken == QLatin1String("document"))
            core->setActiveDocument(nullptr);
        else if (broken == QLatin1String("security"))
            tlv::testing::disableInterface<IVSecurityDocument>();
        else if (broken == QLatin1String("info"))
            tlv::testing::disableInterface<IVDocSecurityInfo>();
        else if (broken == QLatin1String("protection"))
            doc->setProtectionBlocked(true);
        QCOMPARE(VxCorvaneCommand::isEnterpriseCommandEnabled(), enabled);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstCommandEnable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandenable.moc"
