// Team-security documents by server file id, the switch's refusals, and file-type icons
// (an icon file is its own icon; nothing is written to the temporary folder).

#include <QDir>
#include <QImage>
#include <QtTest>

#include "service/teamsecurity.h"
#include "vxapplication.h"

class TestTeamSecurity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VxApplication::instance()->initCore(); }

    void teamDocumentList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<long>("fileId");
        QTest::addColumn<bool>("team");
        QTest::newRow("listed") << QStringList{"7", "42"} << 42L << true;
        QTest::newRow("prefix only") << QStringList{"420"} << 42L << false;
        QTest::newRow("id 0") << QStringList{"0"} << 0L << false;
        QTest::newRow("no list") << QStringList() << 42L << false;
    }

    void teamDocumentList()
    {
        QFETCH(QStringList, list);
        QFETCH(long, fileId);
        QFETCH(bool, team);
        qApp->setProperty("__VxCorvane_Instance__securityTeamDocList", list);
        QCOMPARE(isSecurityTeamDocument(fileId), team);
        qApp->setProperty("__VxCorvane_Instance__securityTeamDocList", QVariant());
    }

    void switchNeedsAGroup() { QVERIFY(!isTeamSecuritySwitchOn(QString())); }

    void iconFileIsItsOwnIcon()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("APP.ICO");
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(200, 10, 10));
        QVERIFY(image.save(path, "ICO"));
        const QStringList tempBefore = QDir::temp().entryList(QDir::Files);
        const QPixmap icon = fileTypeIcon(path);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.toImage().pixelColor(icon.width() / 2, icon.height() / 2), QColor(200, 10, 10));
        QCOMPARE(QDir::temp().entryList(QDir::Files), tempBefore);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestTeamSecurity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_teamsecurity.moc"
