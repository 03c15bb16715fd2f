// A document's authentication is broken when its content changed after the evidence record
// was stamped: the host's answer through saves, reopening and a record put back, and the
// authentication label's notice (once per document) and tampered look for it.

#include <QtTest>

#include <QLabel>

#include "core/comref.h"
#include "core/vstatusauthenticatelabelcommand.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "vcommands.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

class TstBrokenAuthentication : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    VxMainWindow *m_window = nullptr;

    VStatusAuthenticateLabelCommand *authLabel() const
    {
        return qobject_cast<VStatusAuthenticateLabelCommand *>(
            m_window->commands()->command(QStringLiteral("StatusAuthenticateLabelCommand")));
    }

    // A protected document saved with an auth number: the host stamps its evidence record.
    VHostDocument *authenticatedDocument(const QString &name, const QString &authNo)
    {
        VHostCore *core = VHostCore::instance();
        const QString path = m_dir.filePath(name);
        VHostDocument *doc = core->newDocument(path);
        doc->setContent(QStringLiteral("first words"));
        doc->data().authNo = authNo;
        if (FAILED(core->saveAs(doc, path, core->protectionFormatCode())))
            return nullptr;
        doc->data().authNo.clear();
        return doc;
    }

    static bool broken(VHostDocument *doc) { return doc->comDocument()->isAuthenticationBroken() != 0; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName("zel");
        VxApplication::instance()->initCore();
        VHostCore::instance()->signIn("1001", "Owner", QString(), "88");
    }

    void cleanupTestCase() { delete m_window; }

    void hostAnswersFromTheContentAtStamping()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = authenticatedDocument("stamped.zel", "AUTH-1");
        QVERIFY(doc);
        QVERIFY(doc->data().evidence);
        QVERIFY(!broken(doc));

        // A save without an edit keeps it whole; an edit breaks it, saved or not.
        QVERIFY(SUCCEEDED(core->save(doc)));
        QVERIFY(!broken(doc));
        doc->setContent(QStringLiteral("other words"));
        QVERIFY(broken(doc));
        QVERIFY(SUCCEEDED(core->save(doc)));
        QVERIFY(broken(doc));

        // The file keeps what the content was at stamping.
        const QString path = doc->filePath();
        core->closeDocument(doc);
        VHostDocument *reopened = core->openDocument(path);
        QVERIFY(reopened);
        QVERIFY(broken(reopened));
        // Putting the words back makes it whole again.
        reopened->setContent(QStringLiteral("first words"));
        QVERIFY(!broken(reopened));
        core->closeDocument(reopened);
    }

    void recordPutBackKeepsWhatItCovers()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = authenticatedDocument("putback.zel", "AUTH-2");
        QVERIFY(doc);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        QVERIFY(sec);
        ComRef<IUnknown> record;
        QCOMPARE(sec->evidence(record.put()), S_OK);
        QVERIFY(SUCCEEDED(sec->setEvidence(nullptr)));
        doc->setContent(QStringLiteral("edited while the record was away"));
        QVERIFY(!broken(doc)); // no record, nothing to break
        QVERIFY(SUCCEEDED(sec->setEvidence(record.get())));
        QVERIFY(broken(doc));

        // A new stamp covers the content of its own save.
        doc->data().authNo = QStringLiteral("AUTH-3");
        QVERIFY(SUCCEEDED(core->save(doc)));
        QCOMPARE(doc->data().evidence->id, QStringLiteral("AUTH-3"));
        QVERIFY(!broken(doc));
        core->closeDocument(doc);
    }

    void labelShowsTheNoticeOncePerDocument()
    {
        VHostCore *core = VHostCore::instance();
        VxEvidenceDocInstance *evidence = VxEvidenceDocInstance::instance();
        // The window refreshes its labels on every change of the documents from now on.
        m_window = new VxMainWindow;
        m_window->show();
        VStatusAuthenticateLabelCommand *label = authLabel();
        QVERIFY(label);
        VHostDocument *first = authenticatedDocument("label-first.zel", "AUTH-L1");
        VHostDocument *second = authenticatedDocument("label-second.zel", "AUTH-L2");
        QVERIFY(first && second);
        evidence->setEvidenceState(QStringLiteral("AUTH-L1"), EvidenceAuthenticated);
        evidence->setEvidenceState(QStringLiteral("AUTH-L2"), EvidenceAuthenticated);

        // Whole: the authenticated look, no notice.
        core->setActiveDocument(second);
        label->update();
        QCOMPARE(label->state(), int(EvidenceAuthenticated));
        QCOMPARE(VStatusAuthenticateLabelCommand::sharedEvidenceId(), QStringLiteral("AUTH-L2"));

        first->setContent(QStringLiteral("changed"));
        // Switching to the edited document refreshes the label: the notice comes up.
        ModalAnswerer answerer;
        QString noticeTitle;
        answerer.run([&](QWidget *dialog) {
            if (QLabel *title = dialog->findChild<QLabel *>(QStringLiteral("labelTitle")))
                noticeTitle = title->text();
            ModalAnswerer::pressNow(QStringLiteral("i know"));
        });
        core->setActiveDocument(first);
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(noticeTitle, QStringLiteral("again authenticate"));
        QCOMPARE(label->state(), int(EvidenceTampered));
        QCOMPARE(label->text(), QStringLiteral("document tampered"));
        QCOMPARE(label->detail(), QStringLiteral("Document content has been modified."));
        QVERIFY(label->isVisible());
        // The mark goes to the edited document's record, not to the one read before.
        QCOMPARE(VStatusAuthenticateLabelCommand::sharedEvidenceId(), QStringLiteral("AUTH-L1"));
        QCOMPARE(evidence->evidenceState(QStringLiteral("AUTH-L1")), int(EvidenceTampered));
        QCOMPARE(evidence->evidenceState(QStringLiteral("AUTH-L2")), int(EvidenceAuthenticated));

        // Later updates: the tampered look without a second notice.
        // A notice would run its event loop inside update, where the answerer closes it.
        ModalAnswerer again;
        again.pressText(QStringLiteral("i know"));
        label->update();
        QCOMPARE(label->state(), int(EvidenceTampered));
        QVERIFY(!again.answered());

        core->closeDocument(first);
        core->closeDocument(second);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstBrokenAuthentication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brokenauthentication.moc"
