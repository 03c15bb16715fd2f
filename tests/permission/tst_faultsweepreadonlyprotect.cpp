// Protecting a read-only document from the compact and the second-generation dialog, in the
// word processor, the presentation program and the spreadsheet: the protected copy beside it
// carries the chosen rights, the open document stays as its untouched file, and the user is
// told where the copy is; then the same roads with each host call failing in turn.

#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "core/rightsmask.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/permission/vxcorvanedlgv3.h"
#include "dialogsweep.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

namespace {

const char kCopyTold[] = "A protected copy was saved as";

// What the rights page hands back: a reader and a group that may edit.
QVariantMap chosenRights()
{
    return {{QStringLiteral("companyId"), qint64(0)},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"10007\",\"principaltype\":2,\"operationids\":[%1]},"
                            "{\"principalid\":\"3003\",\"principaltype\":3,\"operationids\":[%1,%2]}]}")
                 .arg(operation::Read)
                 .arg(operation::Edit)}};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using namespace dialogsweep;

class TstFaultSweepReadOnlyProtect : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;
    VHostDocument *m_doc = nullptr;
    QString m_path;
    QByteArray m_bytes;
    bool m_shownProtected = false;
    VHostCore *core() { return VHostCore::instance(); }

    QString copyPath(const QString &app) const { return m_dir.filePath(QStringLiteral("sweep") + filesOf(app).suffix); }

    // A saved unprotected document of the application, open read-only, no copy beside it.
    void prepare(const QString &app)
    {
        core()->closeAll();
        m_path = m_dir.filePath(QStringLiteral("sweep.%1").arg(app));
        QFile::remove(m_path);
        QFile::remove(copyPath(app));
        m_doc = core()->newDocument(m_path, filesOf(app).openFormat);
        m_doc->setContent(QStringLiteral("text"));
        QVERIFY(SUCCEEDED(core()->saveAs(m_doc, m_path, filesOf(app).openFormat)));
        m_doc->setReadOnly(true);
        core()->setActiveDocument(m_doc);
        m_bytes = fileBytes(m_path);
        QVERIFY(!m_doc->isModified());
        QVERIFY(differenceFromFile(m_doc).isEmpty());
    }

    static std::unique_ptr<QDialog> dialogOf(const QString &generation, const QString &app)
    {
        return generation == QLatin1String("v2") ? secondGenerationDialogOf(app) : compactDialogOf(app);
    }

    // The dialog protects with the page's rights ("rights") or its own button ("switch"); true
    // when it told the user of the copy.
    bool runRoad(const QString &generation, const QString &app, const QString &way, QStringList *seen = nullptr)
    {
        MessageWatch watch;
        std::unique_ptr<QDialog> dialog = dialogOf(generation, app);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        auto *v3 = qobject_cast<VxCorvaneDlgV3 *>(dialog.get());
        if (way == QLatin1String("switch"))
            QTest::mouseClick(dialog->findChild<QWidget *>(QLatin1String(v3 ? "pushButton_protect" : "applyAccountEncryptBtn")),
                              Qt::LeftButton);
        else if (v3)
            v3->applyAccountEncryptCore(chosenRights());
        else
            static_cast<VxCorvaneDlgV2 *>(dialog.get())->applyAccountEncryption(chosenRights());
        // After its own button the dialog shows the open document, which never holds the copy's
        // protection. (The page's rights come back through a road that refreshes the display later.)
        m_shownProtected = way == QLatin1String("switch") && shown(dialog.get(), v3 ? "owner_widget" : "accountDecrypt");
        if (seen)
            *seen = watch.seen();
        return watch.saw(QLatin1String(kCopyTold));
    }

    // The open document is its untouched file; told success: the copy is protected with the
    // chosen rights and known to the rights server; told failure: there is no copy.
    void verifyRun(const SweepFault &fault, bool told, const QString &app, const QString &way)
    {
        const QString row = fault.label() + QStringLiteral(": ");
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row + QStringLiteral("the document was closed")));
        QVERIFY2(QFileInfo(m_doc->filePath()) == QFileInfo(m_path), qPrintable(row + m_doc->filePath()));
        QVERIFY2(fileBytes(m_path) == m_bytes, qPrintable(row + QStringLiteral("the file changed")));
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + difference));
        QVERIFY2(!m_doc->isModified(), qPrintable(row + QStringLiteral("the document is marked modified")));
        QVERIFY2(!m_shownProtected, qPrintable(row + QStringLiteral("the dialog shows the document protected")));
        if (!told) {
            QVERIFY2(!QFile::exists(copyPath(app)), qPrintable(row + QStringLiteral("a copy was saved, the user was not told")));
            return;
        }
        VHostDocumentData copy;
        const QString unread = readDocumentFile(copyPath(app), &copy);
        QVERIFY2(unread.isEmpty(), qPrintable(row + unread));
        QVERIFY2(copy.isProtected(), qPrintable(row + QStringLiteral("the copy is not protected")));
        // The switch protects for the signed-in creator alone, as it does a writable document.
        QCOMPARE(copy.creatorId, qint64(10001));
        const QStringList chosen = way == QLatin1String("switch")
                                       ? QStringList()
                                       : QStringList{QStringLiteral("10007/2/%1").arg(rights::Read, 0, 16),
                                                     QStringLiteral("3003/3/%1").arg(rights::Read | rights::Edit, 0, 16)};
        QVERIFY2(principalTexts(copy) == chosen, qPrintable(row + principalTexts(copy).join(' ')));
        QStringList held;
        bool known = false;
        QVERIFY(m_services.keptRights(copy.docGuid, &held, &known));
        QVERIFY2(known, qPrintable(row + QStringLiteral("the rights server does not know the copy")));
    }

    SweepRoad road(const QString &generation, const QString &app, const QString &way)
    {
        useApp(app);
        SweepRoad road;
        road.name = QStringLiteral("%1 %2 read-only protect, %3")
                        .arg(app,
                             generation == QLatin1String("v2") ? QStringLiteral("second generation")
                                                               : QStringLiteral("compact dialog"),
                             way);
        road.prepare = [this, app] { prepare(app); };
        road.run = [this, generation, app, way] { return runRoad(generation, app, way); };
        road.verify = [this, app, way](const SweepFault &fault, bool told) { verifyRun(fault, told, app, way); };
        return road;
    }

    static void addRoads(bool selected)
    {
        QTest::addColumn<QString>("generation");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("way");
        // One road per run when CORVANE_SWEEP_ROAD names it ("v3 zel rights"), so they run side by side.
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
        for (const char *generation : {"v3", "v2"}) {
            for (const char *app : {"zel", "vok", "ux"}) {
                for (const char *way : {"rights", "switch"}) {
                    const QString name = QStringLiteral("%1 %2 %3").arg(QLatin1String(generation), QLatin1String(app),
                                                                        QLatin1String(way));
                    if (!selected || only.isEmpty() || only == name)
                        QTest::newRow(qPrintable(name)) << QString::fromLatin1(generation) << QString::fromLatin1(app)
                                                        << QString::fromLatin1(way);
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        startHost();
        signInAlice(m_services);
        if (QTest::currentTestFailed())
            return;
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
    }

    void cleanupTestCase()
    {
        stopHost();
        SecDocServerHelper::setDomain(QString());
    }

    // Every road once, without a fault (with the first sweep's test).
    void copyLeavesTheDocument_data() { addRoads(false); }

    void copyLeavesTheDocument()
    {
        const QString only = qEnvironmentVariable("CORVANE_SWEEP_ROAD");
        if (!only.isEmpty() && only != QLatin1String("v3 zel rights"))
            QSKIP("runs with the first sweep");
        QFETCH(QString, generation);
        QFETCH(QString, app);
        QFETCH(QString, way);
        const SweepRoad sweepRoad = road(generation, app, way);
        prepare(app);
        QStringList seen;
        const bool told = runRoad(generation, app, way, &seen);
        QVERIFY2(told, qPrintable(seen.join('\n')));
        verifyRun(SweepFault(), told, app, way);
    }

    void roads_data() { addRoads(true); }

    void roads()
    {
        QFETCH(QString, generation);
        QFETCH(QString, app);
        QFETCH(QString, way);
        FaultSweep sweep(road(generation, app, way));
        sweep.run();
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepReadOnlyProtect test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepreadonlyprotect.moc"
