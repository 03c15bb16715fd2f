// The permission dialogs' export through zelhost scripts: the save-as retry opens the dialog
// only to add people to the copy being written; taking the protection off there exports an
// ordinary copy through the host's save-as. The word processor writes it; the PDF viewer has
// no export, so nothing is written.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "zelhostroad.h"

using Run = ZelhostRoad::Run;

class TstExportRoad : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;
    QString m_root;

    // The host's save log of the root, oldest first.
    QList<QJsonObject> saveLog() const
    {
        QList<QJsonObject> entries;
        QFile log(m_root + QStringLiteral("/logs/savelog.jsonl"));
        if (!log.open(QIODevice::ReadOnly))
            return entries;
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                entries << QJsonDocument::fromJson(line).object();
        }
        return entries;
    }

    void removeFiles(const QStringList &names)
    {
        for (const QString &name : names)
            QFile::remove(m_root + QLatin1Char('/') + name);
        QFile::remove(m_root + QStringLiteral("/logs/savelog.jsonl"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_road.start(), qPrintable(m_road.services().errorOutput()));
        m_root = m_road.root();
    }

    void cleanupTestCase() { m_road.stop(); }

    void wordProcessorExportsAnOrdinaryCopy()
    {
        removeFiles({"plan.docx", "plan-copy.docx", "plan-export.docx"});
        const Run run = m_road.zelhost("export.zs",
                                       "timeout 20000\n"
                                       "new plan.docx\n"
                                       "edit \"the plan\"\n"
                                       "trigger AccountEncyption\n"
                                       "wait dialog CorvaneDlgV3\n"
                                       "answer name pushButton_protect\n"
                                       "answer name pushButton_close\n"
                                       "wait idle\n"
                                       "expect protected\n"
                                       "retrysaveas AccountEncyption plan-copy.docx\n"
                                       "wait dialog CorvaneDlgV3\n"
                                       // Only adding people: the protection goes without a question.
                                       "answer name pushButton_protect\n"
                                       "wait dialog saveAsDialog\n"
                                       "answer file plan-export.docx\n"
                                       // The save as is retried once the dialog has closed.
                                       "wait dialog saveAsDialog\n"
                                       "answer text Cancel\n"
                                       "wait idle\n"
                                       "expect nodialog\n"
                                       "expect document plan-export.docx\n"
                                       "expect unprotected\n"
                                       "quit\n",
                                       m_road.account("alice.owner"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        const QJsonObject exported = ZelhostRoad::readEnvelope(m_root + "/plan-export.docx");
        QVERIFY2(exported.contains("protection"), qPrintable(QJsonDocument(exported).toJson()));
        QVERIFY(exported.value("protection").isNull());
        QCOMPARE(exported.value("content").toString(), QStringLiteral("the plan"));
        // The copy the retry wrote and the original stay protected.
        for (const char *name : {"/plan-copy.docx", "/plan.docx"}) {
            const QJsonObject envelope = ZelhostRoad::readEnvelope(m_root + name);
            QVERIFY2(!envelope.value("protection").toObject().value("docguid").toString().isEmpty(), name);
        }

        const QList<QJsonObject> log = saveLog();
        int copy = -1;
        for (int i = 0; i < log.size(); ++i) {
            if (log.at(i).value("op").toString() == QLatin1String("saveAs"))
                copy = i;
        }
        // The copy, the export and the retried save as, the last three saves.
        QVERIFY2(copy >= 0 && copy + 3 == log.size(), qPrintable(QString::number(log.size())));
        QCOMPARE(QFileInfo(log.at(copy).value("path").toString()), QFileInfo(m_root + "/plan-copy.docx"));
        QVERIFY(log.at(copy).value("protected").toBool());
        const QJsonObject save = log.at(copy + 1);
        QCOMPARE(save.value("op").toString(), QStringLiteral("saveAsDefault"));
        QCOMPARE(save.value("result").toString(), QStringLiteral("0x00000000"));
        QCOMPARE(QFileInfo(save.value("path").toString()), QFileInfo(m_root + "/plan-export.docx"));
        QVERIFY(!save.value("protected").toBool());
        const QJsonObject retry = log.at(copy + 2);
        QCOMPARE(retry.value("op").toString(), QStringLiteral("saveAsDefault"));
        QCOMPARE(retry.value("result").toString(), QStringLiteral("0x80004004"));
    }

    // The PDF viewer's dialog asks for the export too, but the module has none for it: the
    // dialog closes, no save-as is shown and nothing is written after the copy.
    void pdfViewerWritesNothing()
    {
        removeFiles({"scan.pdf", "scan-copy.pdf"});
        const Run run = m_road.zelhost("export-pdf.zs",
                                       "timeout 20000\n"
                                       "new scan.pdf\n"
                                       "trigger AccountEncyption\n"
                                       "wait dialog DlgDocSecurityV2\n"
                                       "answer name applyAccountEncryptBtn\n"
                                       "expect protected\n"
                                       "answer name closeButton\n"
                                       "wait idle\n"
                                       "retrysaveas AccountEncyption scan-copy.pdf\n"
                                       "wait dialog DlgDocSecurityV2\n"
                                       "answer link accountDecrypt\n"
                                       "wait idle\n"
                                       "expect nodialog\n"
                                       "expect document scan-copy.pdf\n"
                                       "expect protected\n"
                                       "quit\n",
                                       QStringList{"--app", "pdf"} + m_road.account("alice.owner"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        const QList<QJsonObject> log = saveLog();
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.constLast().value("op").toString(), QStringLiteral("saveAs"));
        QCOMPARE(QFileInfo(log.constLast().value("path").toString()), QFileInfo(m_root + "/scan-copy.pdf"));
        QVERIFY(!ZelhostRoad::readEnvelope(m_root + "/scan-copy.pdf").value("protection").isNull());
    }
};

QTEST_GUILESS_MAIN(TstExportRoad)

#include "tst_exportroad.moc"
