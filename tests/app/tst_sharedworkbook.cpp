// The module's shared-workbook test against stand-in documents: only a spreadsheet whose
// workbook the host reports as shared counts.

#include <QtTest>

#include "core/documentfunctions.h"
#include "ivdocument.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

class TstSharedWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VxApplication::instance()->initCore(); }
    void cleanup() { VHostCore::instance()->reset(); }

    void sharedWorkbook_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("expected");
        QTest::newRow("shared workbook") << "ux" << true << true;
        QTest::newRow("workbook not shared") << "ux" << false << false;
        QTest::newRow("word processor with the flag") << "zel" << true << false;
        QTest::newRow("presentation with the flag") << "vok" << true << false;
    }

    void sharedWorkbook()
    {
        QFETCH(QString, app);
        QFETCH(bool, shared);
        QFETCH(bool, expected);
        VHostCore *core = VHostCore::instance();
        core->setAppName(app);
        VHostDocument *doc = core->newDocument();
        doc->data().sharedWorkbook = shared;
        QCOMPARE(isSharedWorkbook(doc->comDocument()), expected);
        QVERIFY(!isSharedWorkbook(nullptr));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstSharedWorkbook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedworkbook.moc"
