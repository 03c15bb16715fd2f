// Applying for a right end to end: zelhost with the module and the stand-in services, each
// run under the road fixture (its longest GUI stall printed, past the request limit a
// failure).
// - In the no-permission tip: the document still lists bob with edit, but the rights server
//   gives him read only: the server refuses his save (the host hands its answer, code 400004,
//   to the save export), he applies for edit in the tip, and the document's owner finds the
//   request at the rights server; a second application is answered "already applied".
// - In the apply-for-more dialog: bob, who reads the document, opens the compact permission
//   dialog, applies there for edit, and the rights server takes the request the module sent.

#include <QtTest>

#include "applicationfixture.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "zelhostroad.h"

namespace {

const QString kPlan = QLatin1String(applyfixture::kPlan); // alice's; bob (10002) reads

} // namespace

class TestApplyPermissionHost : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readerAppliesForEdit();
    void readerAppliesInApplyForMoreDialog();

private:
    QList<QJsonObject> telemetry(const QString &name) const;
    // The plan as its owner alice saved it at path, bob listed with `bobRights`.
    bool writePlan(const QString &path, unsigned int bobRights);

    QString m_root;
    // Fresh services for each case: no application of another case is pending.
    std::unique_ptr<applyfixture::Services> m_services;
    ZelhostRoad m_road;
};

void TestApplyPermissionHost::init()
{
    m_root = ZelServicesProcess::rootFolder();
    m_services = std::make_unique<applyfixture::Services>();
    QVERIFY2(m_services->start(), qPrintable(m_services->process().errorOutput()));
    m_road.useServices(&m_services->process());
    QFile::remove(m_root + QStringLiteral("/records/telemetry.jsonl"));
}

bool TestApplyPermissionHost::writePlan(const QString &path, unsigned int bobRights)
{
    VHostCore *core = VHostCore::instance();
    core->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"));
    VHostDocument *doc = m_services->openDocument(kPlan, 0);
    doc->data().principals.append(
        std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, bobRights, QStringLiteral("Bob")}));
    QString error;
    const bool saved = SUCCEEDED(core->saveAs(doc, path, core->protectionFormatCode(), 0, &error));
    if (!saved)
        qWarning("cannot save %s: %s", qPrintable(path), qPrintable(error));
    core->reset();
    return saved;
}

QList<QJsonObject> TestApplyPermissionHost::telemetry(const QString &name) const
{
    QList<QJsonObject> events;
    QFile file(m_root + QStringLiteral("/records/telemetry.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value(QStringLiteral("name")).toString() == name)
            events << event;
    }
    return events;
}

void TestApplyPermissionHost::readerAppliesForEdit()
{
    // The document as the owner once saved it: alice full control, bob read and edit.
    const QString path = m_root + QStringLiteral("/plan.zdoc");
    QVERIFY(writePlan(path, 0x03));
    // The rights server decides for the host: bob holds read and edit when the document
    // opens; the owner takes edit back while the tip is up (the host keeps what it read
    // until the module refreshes), so that the application asks for a right bob lacks.
    QVERIFY(m_services->putServerRights(kPlan, QStringLiteral("10002"), 0x03));
    QFile::remove(m_root + QStringLiteral("/shots/no-permission.png"));
    QFile::remove(m_root + QStringLiteral("/marks/rights-changed"));

    const QString save = QStringLiteral("call CorvaneDealDocumentSave {\"srcFilePath\": \"%1\", \"ignoreRetry\": false} "
                                        "{\"code\": 400004, \"msg\": \"no right\"}\n")
                             .arg(path);
    const QString script = QStringLiteral("timeout 15000\n"
                                          "expect user 10002\n")
                           + save
                           + QStringLiteral("wait dialog VxNoPermissionTipDlg\n"
                                            "screenshot shots/no-permission.png\n"
                                            "wait file marks/rights-changed\n"
                                            "answer text \"Apply Permission\"\n"
                                            "wait dialog applicationResultTip\n"
                                            "screenshot shots/submitted.png\n"
                                            "answer name btnOK\n"
                                            "expect result 0xFFF40009\n")
                           + save
                           + QStringLiteral("wait dialog VxNoPermissionTipDlg\n"
                                            "answer text \"Apply Permission\"\n"
                                            "wait dialog applicationResultTip\n"
                                            "screenshot shots/already-applied.png\n"
                                            "answer name btnOK\n"
                                            "expect result 0xFFF40009\n"
                                            "expect nodialog\n"
                                            "quit\n");
    const ZelhostRoad::Run run =
        m_road.zelhost(QStringLiteral("apply.zs"), script, m_road.account(QStringLiteral("bob.reader")) << path, 180000,
                       [this](const QProcess &zelhost) {
                           QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_root + QStringLiteral("/shots/no-permission.png"))
                                                        || zelhost.state() == QProcess::NotRunning,
                                                    120000);
                           QVERIFY(m_services->putServerRights(kPlan, QStringLiteral("10002"), 0x01));
                           QVERIFY(QDir().mkpath(m_root + QStringLiteral("/marks")));
                           QFile mark(m_root + QStringLiteral("/marks/rights-changed"));
                           QVERIFY(mark.open(QIODevice::WriteOnly));
                       });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/shots/submitted.png")).size() > 0);

    // The owner's pending requests hold bob's application for read and edit, once.
    int found = 0;
    for (const QJsonValue &request : m_services->pendingRequests(QStringLiteral("alice.owner"))) {
        const QJsonObject r = request.toObject();
        if (r.value(QStringLiteral("docguid")).toString() == kPlan && r.value(QStringLiteral("userid")).toInt() == 10002) {
            ++found;
            QCOMPARE(r.value(QStringLiteral("operation_ids")).toInt(), 0x18);
        }
    }
    QCOMPARE(found, 1);

    // The server answered the second application "already applied", and the tip said so.
    QCOMPARE(m_services->applyRequestCount(kPlan), 2);
    QList<int> statuses;
    for (const QJsonValue &entry : m_services->process().requestLog()) {
        if (entry.toObject().value(QStringLiteral("path")).toString() == QStringLiteral("/wxapi/v2/doc/%1/request").arg(kPlan))
            statuses << entry.toObject().value(QStringLiteral("status")).toInt();
    }
    QCOMPARE(statuses, (QList<int>{200, 400}));
    QStringList actions;
    for (const QJsonObject &event : telemetry(QStringLiteral("tob_security_applypermissionrequest"))) {
        const QJsonObject params = event.value(QStringLiteral("params")).toObject();
        QCOMPARE(params.value(QStringLiteral("type")).toString(), QStringLiteral("6"));
        actions << params.value(QStringLiteral("action")).toString();
    }
    QCOMPARE(actions, (QStringList{"1", "2", "1", "3"}));
}

void TestApplyPermissionHost::readerAppliesInApplyForMoreDialog()
{
    // Bob reads the plan, in the file and at the rights server.
    const QString path = m_root + QStringLiteral("/plan-reader.zdoc");
    QVERIFY(writePlan(path, 0x01));
    QVERIFY(m_services->putServerRights(kPlan, QStringLiteral("10002"), 0x01));
    const qint64 before = m_road.lastRequest();

    // The suite's way in: the protection command's compact dialog, whose button for a reader
    // opens the apply-for-more dialog; the held right is locked there, edit is asked for.
    const ZelhostRoad::Run run = m_road.zelhost(QStringLiteral("applymore.zs"),
                                                QStringLiteral("timeout 30000\n"
                                                               "expect user 10002\n"
                                                               "expect protected\n"
                                                               "trigger AccountEncyption\n"
                                                               "wait dialog CorvaneDlgV3\n"
                                                               "answer name pushButton_apply4more\n"
                                                               "wait dialog ApplyForMorePermissionDlg\n"
                                                               "answer name checkBox_edit\n"
                                                               "answer name pushButton_apply\n"
                                                               "wait shown applyResultToast\n"
                                                               "screenshot shots/apply-more-sent.png\n"
                                                               "answer name pushButton_close\n"
                                                               "wait dialog CorvaneDlgV3\n"
                                                               "answer name pushButton_close\n"
                                                               "wait idle\n"
                                                               "quit\n"),
                                                m_road.account(QStringLiteral("bob.reader")) << path, 180000);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

    // The module's request reached the rights server once and was taken.
    const QString route = QStringLiteral("/wxapi/v2/doc/%1/request").arg(kPlan);
    QList<int> statuses;
    for (const QJsonValue &entry : m_services->process().requestLog()) {
        const QJsonObject request = entry.toObject();
        if (qint64(request.value(QStringLiteral("seq")).toDouble()) > before
            && request.value(QStringLiteral("method")).toString() == QLatin1String("POST")
            && request.value(QStringLiteral("path")).toString() == route)
            statuses << request.value(QStringLiteral("status")).toInt();
    }
    QCOMPARE(statuses, QList<int>{200});
    // The owner finds it: bob asks for read and edit, the rights of the checked boxes.
    QJsonArray mine;
    for (const QJsonValue &request : m_services->pendingRequests(QStringLiteral("alice.owner"))) {
        if (request.toObject().value(QStringLiteral("docguid")).toString() == kPlan
            && request.toObject().value(QStringLiteral("userid")).toInt() == 10002)
            mine.append(request);
    }
    QCOMPARE(mine.size(), 1);
    QCOMPARE(mine.at(0).toObject().value(QStringLiteral("operation_ids")).toInt(), 0x18);
}

QTEST_GUILESS_MAIN(TestApplyPermissionHost)
#include "tst_applypermissionhost.moc"
