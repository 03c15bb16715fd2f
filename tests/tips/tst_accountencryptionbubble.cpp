// The account-encryption bubble below a ribbon widget: the answer each end writes, the check
// box that every showing starts unchecked, the folded ribbon that ends it, and its place under
// the anchor.

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/vxcorvanesettings.h"
#include "tips/accountencryptionbubble.h"
#include "tips/bubbleclock.h"
#include "modalanswerer.h"
#include "vapplication.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vxmainwindow.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

// The tests fix the bubble's clock to this moment, so the time stamp in a saved answer is known
// beforehand.
const QDateTime kNow(QDate(2026, 7, 1), QTime(8, 0), Qt::LocalTime);

// Returns the answer saved for user 7001, the account that init() signs in. The setting holds a
// JSON object keyed by user id; a missing setting, text that is no JSON or a missing id comes back
// as an empty string, so it fails the comparison instead of crashing.
QString answer()
{
    const QString text = VxCorvaneSettings().value(QStringLiteral("account_encryption_bubble_conf_v4")).toString();
    return QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("7001")).toString();
}

} // namespace

class TstAccountEncryptionBubble : public QObject
{
    Q_OBJECT

private slots:
    // Set once for the whole run, before init() builds the first bubble.
    void initTestCase() { setBubbleClock([] { return kNow; }); }

    // Builds a fresh window, anchor and bubble for each case and for each data row.
    void init()
    {
        VHostCore::instance()->reset();
        VHostCore::instance()->signIn(QStringLiteral("7001"), QStringLiteral("Ines"));
        // The setting outlasts the object that wrote it, so the answer of the row before is
        // removed here; otherwise answer() could return a stale value.
        VxCorvaneSettings().remove(QStringLiteral("account_encryption_bubble_conf_v4"));
        m_window = std::make_unique<VxMainWindow>();
        m_window->setGeometry(50, 50, 900, 600);
        m_anchor = new QPushButton(QStringLiteral("Protect"), m_window->headerBar());
        m_anchor->setGeometry(300, 10, 80, 40);
        m_window->show();
        // Positions and visibility are only meaningful once the window is on screen, so the bubble
        // is created after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_bubble = new AccountEncryptionBubble(m_window.get(), m_anchor);
    }

    void cleanup()
    {
        // The window goes before the host is reset. m_anchor and m_bubble keep their old values
        // until init() assigns new ones, so nothing may use them in between.
        m_window.reset();
        VHostCore::instance()->reset();
    }

    void endsWriteTheAnswer_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("expected");
        // Computed from kNow instead of written as a number, because the seconds since the epoch
        // of 8:00 local time depend on the machine's time zone.
        const QString dismissed = QStringLiteral("0-%1").arg(kNow.toSecsSinceEpoch());
        // A checked box or the protect button leads to "*"; the other ends, chosen by the user or
        // not, lead to "0-" and the time.
        QTest::newRow("close") << "close" << false << dismissed;
        QTest::newRow("close, never remind") << "close" << true << "*";
        QTest::newRow("protect button") << "protect" << false << "*";
        QTest::newRow("ribbon folded") << "fold" << false << dismissed;
        QTest::newRow("anchor hidden, never remind") << "hideAnchor" << true << "*";
        QTest::newRow("window disabled") << "disable" << false << dismissed;
    }

    void endsWriteTheAnswer()
    {
        QFETCH(QString, end);
        QFETCH(bool, checked);
        QFETCH(QString, expected);
        m_bubble->show();
        QVERIFY(m_bubble->isVisible());
        // A check box reacts only to clicks on its indicator and text, so the click goes near the
        // left edge, scaled like the widget, and not to its centre.
        if (checked)
            QTest::mouseClick(m_bubble->findChild<QCheckBox *>(QStringLiteral("checkBox")), Qt::LeftButton,
                              Qt::NoModifier, QPoint(vxscale::px(8), vxscale::px(8)));
        // Confirms that the click landed, so that a missed box is not mistaken for a wrong answer
        // below.
        QCOMPARE(m_bubble->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked(), checked);
        // The first two ends click a button in the bubble. The other three only change its
        // surroundings, and the bubble has to notice that by itself.
        if (end == "close")
            QTest::mouseClick(m_bubble->findChild<QPushButton *>(QStringLiteral("pushButton_close")), Qt::LeftButton);
        else if (end == "protect")
            QTest::mouseClick(m_bubble->findChild<QPushButton *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
        else if (end == "fold")
            m_window->headerBar()->subTabBar()->setProperty("status", 0);
        else if (end == "hideAnchor")
            m_anchor->hide();
        else if (end == "disable")
            m_window->setEnabled(false);
        // Polls for up to 300 ms, since the bubble need not hide at once. A misspelt end in the
        // table would also fail here, because nothing would close the bubble.
        QTRY_VERIFY_WITH_TIMEOUT(!m_bubble->isVisible(), 300);
        QCOMPARE(answer(), expected);
    }

    void showingStartsUnchecked()
    {
        m_bubble->show();
        auto *box = m_bubble->findChild<QCheckBox *>(QStringLiteral("checkBox"));
        // Set directly, without a click: only the state left for the next showing of the same
        // bubble matters.
        box->setChecked(true);
        m_bubble->hide();
        m_bubble->show();
        QVERIFY(!box->isChecked());
    }

    void hangsBelowTheAnchor()
    {
        m_bubble->show();
        // The middle of the anchor's bottom edge: for the 80 by 40 button this is its local point
        // (40, 39).
        const QPoint bottom = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height() - 1));
        // The arrow's tip has to meet that point, so the bubble's corner lies to the left by the
        // arrow's offset and 13 scaled pixels, and 10 scaled pixels higher.
        const QPoint expected(bottom.x() - m_bubble->arrowOffset() - vxscale::px(13), bottom.y() - vxscale::px(10));
        QCOMPARE(m_bubble->pos(), expected);
        // Moved by hand, it stays while the anchor's point stays, and follows when it moves.
        m_bubble->move(expected + QPoint(40, 0));
        QTest::qWait(250); // nothing is to happen: several of the bubble's position checks pass
        QCOMPARE(m_bubble->pos(), expected + QPoint(40, 0));
        m_anchor->move(m_anchor->pos() + QPoint(30, 0));
        // The result is 30 and not 70 pixels to the right: following the anchor drops the 40
        // pixels moved by hand.
        QTRY_COMPARE(m_bubble->pos(), expected + QPoint(30, 0));
    }

    // "experience" opens the permission dialog through the host's command with the bubble's
    // entrance flag "KeyWoardBubble".
    void experienceOpensWithItsEntrance()
    {
        VApplication::instance()->setCurrentMainWindow(m_window.get());
        QTemporaryDir dir;
        VHostDocument *doc = VHostCore::instance()->newDocument(dir.filePath(QStringLiteral("offer.docx")));
        QVERIFY(SUCCEEDED(VHostCore::instance()->save(doc)));
        VHostCore::instance()->setActiveDocument(doc);
        VCommand *target = m_window->commands()->command(QStringLiteral("AccountEncyption"));
        QVERIFY(target);
        // Whatever the command opens is closed; what counts is the flag it runs with.
        ModalAnswerer permission;
        permission.setTimeout(3000);
        permission.closeWindow();
        QString flag;
        int runs = 0;
        // The flag is read while the command runs, because it is no longer on the command
        // afterwards, as the last check shows. The lambda refers to locals, so the command must
        // not fire after this method has returned.
        connect(target, &VCommand::triggered, this, [&] {
            ++runs;
            flag = target->property("security_documents_flag").toString();
        });
        // Called by name through the meta-object system; the check fails if no such slot or
        // invokable method exists.
        QVERIFY(QMetaObject::invokeMethod(m_bubble, "onExperience"));
        QCOMPARE(runs, 1);
        QCOMPARE(flag, QStringLiteral("KeyWoardBubble"));
        QVERIFY(target->property("security_documents_flag").toString() != QLatin1String("KeyWoardBubble"));
    }

    void textsFit()
    {
        m_bubble->show();
        // Measures labels and push buttons as one line of text. A QCheckBox is neither, so its
        // text is not measured.
        for (QWidget *widget : m_bubble->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                text = button->text();
            if (text.isEmpty() || !widget->isVisibleTo(m_bubble))
                continue;
            QVERIFY2(widget->width() >= widget->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
    }

private:
    // Owns the window, which is replaced for each case; the two pointers below are plain
    // references into the current case.
    std::unique_ptr<VxMainWindow> m_window;
    QPushButton *m_anchor = nullptr;
    AccountEncryptionBubble *m_bubble = nullptr;
};

CORVANE_HOST_TEST_MAIN(TstAccountEncryptionBubble)
#include "tst_accountencryptionbubble.moc"
