// Applying for a right end to end: zelhost with the module and the stand-in services. The
// document still lists bob with edit, but the rights server gives him read only: the
// server refuses his save (the host hands its answer, code 400004, to the save export), he
// applies for edit in the no-permission tip, and the document's owner finds the request at
// the rights server; a second application is answered "already applied".

#include <QtTest>

#include "applicationfixture.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"

namespace {

const QString kPlan = QLatin1String(applyfixture::kPlan); // alice's; bob (10002) reads

} // namespace

class TestApplyPermissionHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readerAppliesForEdit();

private:
    QList<QJsonObject> telemetry(const QString &name) const;

    QString m_zelhost;
    QString m_root;
    applyfixture::Services m_services;
};

void TestApplyPermissionHost::initTestCase()
{
    const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY2(!build.isEmpty(), "CORVANE_BUILD_DIR is not set");
    m_zelhost = build + QStringLiteral("/bin/zelhost");
    QVERIFY2(QFileInfo(m_zelhost).isExecutable(), qPrintable(m_zelhost));
    m_root = ZelServicesProcess::rootFolder();
    QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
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
    VHostCore *core = VHostCore::instance();
    core->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"));
    VHostDocument *doc = core->newDocument(path);
    VHostDocumentData &data = doc->data();
    data.docGuid = kPlan;
    data.creatorId = 10001;
    data.companyId = 5001;
    data.owner = VPrincipal{QStringLiteral("10001"), 2, 0xDF, QStringLiteral("Alice Marsh")};
    data.principals.append(std::make_shared<VPrincipal>(*data.owner));
    data.principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("10002"), 2, 0x03, QStringLiteral("Bob")}));
    data.rightsEnabled = true;
    QString error;
    QVERIFY2(SUCCEEDED(core->saveAs(doc, path, core->protectionFormatCode(), 0, &error)), qPrintable(error));
    core->reset();
    // The rights server decides for the host: bob holds read and edit when the document
    // opens; the owner takes edit back while the tip is up (the host keeps what it read
    // until the module refreshes), so that the application asks for a right bob lacks.
    QVERIFY(m_services.putServerRights(kPlan, QStringLiteral("10002"), 0x03));
    QFile::remove(m_root + QStringLiteral("/shots/no-permission.png"));

    const QString save = QStringLiteral("call CorvaneDealDocumentSave {\"srcFilePath\": \"%1\", \"ignoreRetry\": false} "
                                        "{\"code\": 400004, \"msg\": \"no right\"}\n")
                             .arg(path);
    const QString script = QStringLiteral("timeout 15000\n"
                                          "expect user 10002\n")
                           + save
                           + QStringLiteral("wait dialog VxNoPermissionTipDlg\n"
                                            "screenshot shots/no-permission.png\n"
                                            "wait 2000\n"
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
    QFile file(m_root + QStringLiteral("/apply.zs"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script.toUtf8());
    file.close();

    QProcess zelhost;
    zelhost.setWorkingDirectory(m_root);
    zelhost.start(m_zelhost, {QStringLiteral("--root"), m_root, QStringLiteral("--services"), m_services.process().baseUrl(),
                              QStringLiteral("--user"), QStringLiteral("bob.reader"), QStringLiteral("--script"),
                              file.fileName(), path});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_root + QStringLiteral("/shots/no-permission.png"))
                                 || zelhost.state() == QProcess::NotRunning, 120000);
    QVERIFY(m_services.putServerRights(kPlan, QStringLiteral("10002"), 0x01));
    QVERIFY(zelhost.waitForFinished(180000));
    const QString err = QString::fromUtf8(zelhost.readAllStandardError());
    QVERIFY2(zelhost.exitStatus() == QProcess::NormalExit && zelhost.exitCode() == 0, qPrintable(err));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/shots/submitted.png")).size() > 0);

    // The owner's pending requests hold bob's application for read and edit, once.
    int found = 0;
    for (const QJsonValue &request : m_services.pendingRequests(QStringLiteral("alice.owner"))) {
        const QJsonObject r = request.toObject();
        if (r.value(QStringLiteral("docguid")).toString() == kPlan && r.value(QStringLiteral("userid")).toInt() == 10002) {
            ++found;
            QCOMPARE(r.value(QStringLiteral("operation_ids")).toInt(), 0x18);
        }
    }
    QCOMPARE(found, 1);

    // The server answered the second application "already applied", and the tip said so.
    QCOMPARE(m_services.applyRequestCount(kPlan), 2);
    QList<int> statuses;
    for (const QJsonValue &entry : m_services.process().requestLog()) {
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

QTEST_GUILESS_MAIN(TestApplyPermissionHost)
#include "tst_applypermissionhost.moc"
