// The compact permission dialog's specify-persons action in the word processor, the
// presentation program and the spreadsheet, with each host call failing in turn: naming persons
// on an unprotected document (it is protected with them) and changing the persons of a
// protected one. The dialog shows the persons only when the document and its file hold them
// with their rights, the open document is what its file holds, and the rights server keeps
// every principal the change left alone.

#include <memory>

#include <QtTest>
#include <QtWidgets>

#include "applicationfixture.h"
#include "dialogsweep.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "faultsweep.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

const char kOwner[] = "petra.personal";
const char kOwnerId[] = "20001";

// What the page hands back. Specify: two accounts and a group with read and edit. Modify: the
// owner's entry and 10002 kept as they were, 20003 raised to read and edit, the group dropped.
const char kSpecifyChosen[] = "{\"docrights\":["
                              "{\"principalid\":\"20003\",\"principaltype\":2,\"operationids\":[3,4]},"
                              "{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[3,4]},"
                              "{\"principalid\":\"3003\",\"principaltype\":3,\"operationids\":[3,4]}]}";
const char kModifyChosen[] = "{\"docrights\":["
                             "{\"principalid\":\"20001\",\"principaltype\":2,\"operationids\":[1]},"
                             "{\"principalid\":\"10002\",\"principaltype\":2,\"operationids\":[3,4]},"
                             "{\"principalid\":\"20003\",\"principaltype\":2,\"operationids\":[3,4]}]}";

// "id/type/rights" of each principal but the owner's entry, sorted.
QStringList namedPrincipals(const VHostDocumentData &data)
{
    return dialogsweep::principalTexts(data, QLatin1String(kOwnerId));
}

QStringList idsOfServerList(const QStringList &serverList)
{
    QStringList out;
    for (const QString &entry : serverList)
        out << entry.section(QLatin1Char('='), 0, 0);
    out.sort();
    return out;
}

// Answers the advanced dialog the specify action opens, as the owner does on its personal list
// page: the chosen rights handed back and confirmed. When the dialog brings no page (its title
// or page could not read the document), the owner closes it with the title's close button.
class AdvancedPageAnswer : public QObject
{
public:
    explicit AdvancedPageAnswer(QString chosen) : m_chosen(std::move(chosen)) { qApp->installEventFilter(this); }
    ~AdvancedPageAnswer() override { qApp->removeEventFilter(this); }

    bool opened() const { return m_opened; }
    bool answered() const { return m_answered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *advanced = qobject_cast<VxAdvancedPermissionDlg *>(watched)) {
                m_opened = true;
                // Queued behind the title bar's start-up, which builds the page or gives up.
                QPointer<VxAdvancedPermissionDlg> dialog(advanced);
                QTimer::singleShot(0, this, [this, dialog] {
                    if (dialog)
                        answer(dialog);
                });
            }
        }
        return false;
    }

private:
    void answer(VxAdvancedPermissionDlg *dialog)
    {
        VxPersonalRightsWebView *view = dialog->personalListView();
        // The page's load ends with its overlay gone, or with the load error shown.
        const auto loaded = [view] { return view->loadingWidget()->isHidden() || !view->loadErrWidget()->isHidden(); };
        const auto bridged = [view] {
            return view->evaluateJavaScript(QStringLiteral("!!(window.fixtureState && window.fixtureState.bridge)")).toBool();
        };
        if (!view || !QTest::qWaitFor(loaded, 20000) || !bridged()) {
            dialog->onTitleButtonClose();
            return;
        }
        m_answered = true;
        const QString chosen = QString::fromUtf8(QJsonDocument(QJsonArray{m_chosen}).toJson(QJsonDocument::Compact));
        view->evaluateJavaScript(
            QStringLiteral("zelJsObject.setRetData(%1); zelJsObject.accept();").arg(chosen.mid(1).chopped(1)));
        // A confirmation the dialog did not take leaves it open: the owner closes it.
        if (dialog->isVisible())
            dialog->onTitleButtonClose();
    }

    QString m_chosen;
    bool m_opened = false;
    bool m_answered = false;
};

} // namespace

using namespace dialogsweep;

class TstFaultSweepSpecifyPersons : public QObject
{
    Q_OBJECT

private:
    applyfixture::Services m_services;
    QTemporaryDir m_dir;
    VHostDocument *m_doc = nullptr;
    std::unique_ptr<QDialog> m_dialog;
    QStringList m_fileBefore;
    VHostCore *core() { return VHostCore::instance(); }

    // A saved document of the application, unprotected (specify) or protected by the owner with
    // two accounts and a group beside the owner's entry (modify), and the compact dialog open
    // over it.
    void prepare(const QString &app, bool modify)
    {
        m_dialog.reset();
        const AppFiles files = filesOf(app);
        saveOwnerDocument(m_dir.filePath(QStringLiteral("persons") + files.suffix), files.openFormat, QLatin1String(kOwnerId),
                          modify, &m_doc);
        if (QTest::currentTestFailed())
            return;
        m_fileBefore = namedPrincipals(m_doc->data());
        QStringList held;
        if (modify)
            QVERIFY(m_services.process().keptRights(m_doc->docGuid(), &held) && held.size() == 4);
        m_dialog = compactDialogOf(app);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // The specify button; true when the dialog then shows the document protected with the
    // persons and groups the page chose.
    bool runRoad(bool modify)
    {
        MessageWatch watch;
        AdvancedPageAnswer page(QLatin1String(modify ? kModifyChosen : kSpecifyChosen));
        QTest::mouseClick(m_dialog->findChild<QWidget *>(QStringLiteral("pushButton_specify")), Qt::LeftButton);
        if (!page.opened() || !page.answered())
            return false;
        return shown(m_dialog.get(), "owner_widget") && shown(m_dialog.get(), "specify_person_widget")
               && shown(m_dialog.get(), "specify_group_widget") != modify;
    }

    static QStringList chosenOf(bool modify)
    {
        return modify ? QStringList{"10002/2/3", "20003/2/3"} : QStringList{"10002/2/3", "20003/2/3", "3003/3/3"};
    }

    void verifyRun(const SweepFault &fault, bool told, bool modify)
    {
        const QString row = fault.label();
        QVERIFY2(core()->documents().contains(m_doc), qPrintable(row));
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + QStringLiteral(": ") + difference));
        const QStringList named = namedPrincipals(m_doc->data());
        const bool holdsChosen = m_doc->isProtected() && named == chosenOf(modify);
        QVERIFY2(!told || holdsChosen, qPrintable(row + QStringLiteral(": told success, the file holds ") + named.join(' ')));
        // Told failure: the file holds what it held, or (a save that went through before a later
        // read failed) the chosen persons; never a part of them.
        QVERIFY2(told || holdsChosen || (m_doc->isProtected() == modify && named == m_fileBefore),
                 qPrintable(row + QStringLiteral(": told failure, the file holds ") + named.join(' ')));
        if (modify)
            QVERIFY2(m_doc->data().owner && m_doc->data().owner->id == QLatin1String(kOwnerId), qPrintable(row));
        if (m_doc->isProtected()) {
            QStringList server;
            QVERIFY2(m_services.process().keptRights(m_doc->docGuid(), &server), qPrintable(row));
            QVERIFY2(idsOfServerList(server) == principalIds(m_doc->data().principals),
                     qPrintable(row + QStringLiteral(": server ") + server.join(' ')));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        startHostSignedIn(m_services, QLatin1String(kOwner));
        if (QTest::currentTestFailed())
            return;
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
        settings.setValue(QStringLiteral("old_permissionpage_personal"), 0);
    }

    void cleanupTestCase()
    {
        // The sign-in prompts of runs whose account read failed, still open: cancelled.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits("VxSignInDialog"))
                widget->close();
        m_dialog.reset();
        stopHost();
    }

    void roads_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("road");
        // One road per run when CORVANE_SWEEP_ROAD names it ("zel specify"), so they run side by side.
        for (const char *app : {"zel", "vok", "ux"}) {
            for (const char *road : {"specify", "modify"}) {
                const QString name = QStringLiteral("%1 %2").arg(QLatin1String(app), QLatin1String(road));
                if (roadSelected(name))
                    QTest::newRow(qPrintable(name)) << QString::fromLatin1(app) << QString::fromLatin1(road);
            }
        }
    }

    void roads()
    {
        QFETCH(QString, app);
        QFETCH(QString, road);
        useApp(app);
        const bool modify = road == QLatin1String("modify");
        SweepRoad sweepRoad;
        sweepRoad.name = QStringLiteral("%1 compact dialog %2").arg(app, road);
        sweepRoad.prepare = [&] { prepare(app, modify); };
        sweepRoad.run = [&] { return runRoad(modify); };
        sweepRoad.verify = [&](const SweepFault &fault, bool told) { verifyRun(fault, told, modify); };
        sweepRoad.services = &m_services.process();
        sweepRoad.docGuid = [this] { return core()->documents().contains(m_doc) ? m_doc->docGuid() : QString(); };
        // A protect gives the document its list; a change may touch only the two it changes.
        sweepRoad.serverMayChange = [modify] {
            return modify ? QStringList{QStringLiteral("20003/2"), QStringLiteral("3003/3")} : QStringList{QStringLiteral("*")};
        };
        // The page's entries are added one by one, each handed out by the host.
        sweepRoad.emptyAnswers = QStringList{QStringLiteral("addPrincipal")};
        FaultSweep sweep(sweepRoad);
        sweep.run();
    }

    // Each request of the two roads answered in each way a server fails, then the road without
    // a fault; CORVANE_SWEEP_PART=requests runs them (as tests of their own).
    void requests_data() { roads_data(); }

    void requests()
    {
        if (qEnvironmentVariable("CORVANE_SWEEP_PART") != QLatin1String("requests"))
            QSKIP("the requests run in tests of their own");
        QFETCH(QString, app);
        QFETCH(QString, road);
        QCoreApplication::setApplicationName(app);
        core()->setAppName(app);
        const bool modify = road == QLatin1String("modify");
        NoticeLog notices;
        SweepRoad sweepRoad;
        sweepRoad.name = QStringLiteral("%1 compact dialog %2 requests").arg(app, road);
        sweepRoad.prepare = [&] { prepare(app, modify); };
        // A file protected with rights the server never took is no success.
        sweepRoad.run = [&] {
            notices.clear();
            return runRoad(modify) && !notices.saw(QStringLiteral("the rights server did not receive"));
        };
        sweepRoad.verify = [&](const SweepFault &fault, bool told) {
            const QString row = fault.label();
            verifyRun(fault, told, modify);
            // Told success: the rights server knows the document and holds the chosen rights.
            if (told) {
                QStringList server;
                bool known = false;
                QVERIFY(m_services.process().keptRights(m_doc->docGuid(), &server, &known));
                QVERIFY2(known, qPrintable(row + QStringLiteral(": told success, the rights server does not know the document")));
                QStringList named;
                for (const QString &entry : server)
                    if (!entry.startsWith(QLatin1String(kOwnerId) + QLatin1Char('/')))
                        named << entry;
                QVERIFY2(named == serverChosenOf(modify), qPrintable(row + QStringLiteral(": server ") + server.join(' ')));
            }
            // A road that did not go through says so. Not yet for the page itself, its script or
            // style: a page answered with an error still counts as loaded.
            const QString path = fault.request.value(QStringLiteral("path")).toString();
            const bool pageAsset = path.startsWith(QLatin1String("/pagekit/")) || path.startsWith(QLatin1String("/newdlg/"));
            QVERIFY2(told || pageAsset || !notices.isEmpty(), qPrintable(row + QStringLiteral(": failed without a notice")));
        };
        sweepRoad.services = &m_services.process();
        sweepRoad.docGuid = [this] { return core()->documents().contains(m_doc) ? m_doc->docGuid() : QString(); };
        sweepRoad.serverMayChange = [modify] {
            return modify ? QStringList{QStringLiteral("20003/2"), QStringLiteral("3003/3")} : QStringList{QStringLiteral("*")};
        };
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        const auto restore = qScopeGuard([] { tlv::testing::setServicesTimeoutMs(0); });
        FaultSweep sweep(sweepRoad);
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }

private:
    // The server's entries of the chosen principals ("id/type=operation ids"), sorted.
    static QStringList serverChosenOf(bool modify)
    {
        return modify ? QStringList{"10002/2=3,4", "20003/2=3,4"} : QStringList{"10002/2=3,4", "20003/2=3,4", "3003/3=3,4"};
    }

    // What the user was shown while it lives, beside the advanced dialog itself: each message
    // (its class and texts, read as it comes up) and the page's load error.
    class NoticeLog : public QObject
    {
    public:
        NoticeLog() { qApp->installEventFilter(this); }
        ~NoticeLog() override { qApp->removeEventFilter(this); }

        void clear() { m_notices.clear(); }
        bool isEmpty() const { return m_notices.isEmpty(); }
        bool saw(const QString &text) const { return m_notices.join('\n').contains(text); }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Show || !watched->isWidgetType())
                return false;
            auto *widget = static_cast<QWidget *>(watched);
            if (qobject_cast<VxCorvaneLoadErrWidget *>(widget)) {
                m_notices << QStringLiteral("load error");
            } else if (widget->isWindow() && widget->isModal() && !qobject_cast<VxAdvancedPermissionDlg *>(widget)) {
                QStringList texts{QString::fromLatin1(widget->metaObject()->className())};
                for (const QLabel *label : widget->findChildren<QLabel *>())
                    if (!label->text().isEmpty())
                        texts << label->text();
                m_notices << texts.join(QStringLiteral(": "));
            }
            return false;
        }

    private:
        QStringList m_notices;
    };
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstFaultSweepSpecifyPersons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepspecifypersons.moc"
