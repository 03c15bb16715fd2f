// The security center's command: hidden while the setting does not allow it; a document that
// never reached the disk is saved as an ordinary document by its application's own save
// (the PDF viewer's opens nothing), and the center then opens; with the save-as cancelled,
// nothing is saved and nothing opens.

#include <QScopeGuard>
#include <QtTest>
#include <QtWidgets>

#include "core/vxdocumentsecuritycentercommand.h"
#include "core/vxdocumentsecurity.h"
#include "modalanswerer.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

class TstSecurityCenterCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
    }

    void cleanup()
    {
        core()->reset();
        tlv::testing::resetAll();
    }

    // No "ShowSecurityCenter" in the settings: the command hides itself.
    void hiddenWithoutSetting()
    {
        core()->setActiveDocument(core()->newDocument(m_dir.filePath(QStringLiteral("shown.docx"))));
        QVERIFY(!isShowSecurityCenter());
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.setVisible(true);
        command.update();
        QVERIFY(!command.isVisible());
    }

    void unsavedDocument_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("save"); // the application's own save call, or empty for none
        const struct {
            const char *app;
            const char *save;
        } apps[] = {{"zel", "saveAsDefault"}, {"vok", "VokSaveParams"}, {"ux", "UxSaveParams"}};
        for (const auto &a : apps) {
            QTest::newRow(qPrintable(QStringLiteral("%1, file chosen").arg(QLatin1String(a.app))))
                << a.app << true << a.save;
            QTest::newRow(qPrintable(QStringLiteral("%1, save-as cancelled").arg(QLatin1String(a.app))))
                << a.app << false << a.save;
        }
        QTest::newRow("pdf opens nothing") << "pdf" << true << QString();
    }

    // A document without a file is saved at once as an ordinary document, through the
    // application's save-as dialog (no question before it); once it is on disk the center
    // opens. Cancelling the save-as opens nothing. The PDF viewer saves nothing and opens
    // nothing.
    void unsavedDocument()
    {
        QFETCH(QString, app);
        QFETCH(bool, choose);
        QFETCH(QString, save);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        auto restore = qScopeGuard([this] {
            QCoreApplication::setApplicationName(QStringLiteral("zel"));
            core()->setAppName(QStringLiteral("zel"));
        });
        const QString suffix = app == "pdf" ? QStringLiteral("pdf") : QStringLiteral("docx");
        const QString path = m_dir.filePath(QStringLiteral("never-saved-%1-%2.%3").arg(app).arg(choose).arg(suffix));
        const QString chosen = m_dir.filePath(QStringLiteral("chosen-%1-%2.%3").arg(app).arg(choose).arg(suffix));
        VHostDocument *doc = core()->newDocument(path);
        core()->setActiveDocument(doc);
        QVERIFY(isDocumentFileMissing(doc->comDocument()));
        int asked = 0;
        core()->setSaveAsChooser([&](VHostDocument *) {
            ++asked;
            return choose ? chosen : QString();
        });
        const int saves = tlv::testing::saveLog().size();

        const bool opens = choose && !save.isEmpty();
        ModalAnswerer center;
        center.setTimeout(opens ? 10000 : 1500);
        QString seen;
        center.run([&](QWidget *w) {
            seen = w->objectName();
            w->close();
        });
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        core()->setSaveAsChooser(nullptr);
        QCOMPARE(center.answered(), opens);
        const QList<QJsonObject> log = tlv::testing::saveLog().mid(saves);
        if (save.isEmpty()) {
            QCOMPARE(asked, 0);
            QVERIFY(log.isEmpty());
            return;
        }
        QCOMPARE(asked, 1);
        QCOMPARE(log.size(), 1);
        const QJsonObject entry = log.first();
        QCOMPARE(entry.value(QStringLiteral("app")).toString(), app);
        QCOMPARE(app == "zel" ? entry.value(QStringLiteral("op")).toString()
                              : entry.value(QStringLiteral("record")).toString(),
                 save);
        QCOMPARE(entry.value(QStringLiteral("protected")).toBool(), false);
        if (choose) {
            QCOMPARE(seen, QString("VxDocumentSecurityCenterDlg"));
            QCOMPARE(entry.value(QStringLiteral("result")).toString(), QString("0x00000000"));
            QVERIFY(QFileInfo::exists(chosen));
        } else {
            QCOMPARE(entry.value(QStringLiteral("result")).toString(), QString("0x80004004"));
            QVERIFY(!QFileInfo::exists(chosen));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // A document on disk opens the center at once, without the question.
    void savedDocumentOpensAtOnce()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("saved.docx")));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);
        ModalAnswerer center;
        QString seen;
        center.run([&](QWidget *w) {
            seen = w->objectName();
            w->close();
        });
        VxDocumentSecurityCenterCommand command(nullptr, nullptr);
        command.onTriggered();
        QVERIFY2(center.answered(), qPrintable(center.error()));
        QCOMPARE(seen, QString("VxDocumentSecurityCenterDlg"));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycentercommand.moc"
