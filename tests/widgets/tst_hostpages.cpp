// Widgets that ask the host about the active document: the load-error page and the rights summary.

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxpermissionspecifyrightstipwidget.h"
#include "widgets/vxpermissionspecifyrightswidget.h"
#include "widgettestmain.h"

namespace {

// Sets up an active document in the host with chosen user and group counts, and compares what the
// widgets derive from it with literal texts and sizes. The load-error page builds its message from
// the network state and the document's protection. The rights summary turns a list of avatars into
// a strip of overlapping labels and a tip list, with a mark when there are too many to show. The
// host is shared, so it is reset after each test and each data row.
const QString kProtected = QStringLiteral("The document had opened private document protecion");
// Compared character for character with the widget's message, so a change here has to go together
// with one in the widget.
const QString kNetwork = QStringLiteral(
    "Because of network connection exception, you can not add specific person, please check you network and try again.");
const QString kServer
    = QStringLiteral("Because of server connection exception, you can not add specific person, please try it latter.");

QPixmap colourPixmap(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return pixmap;
}

// Groups come first so that persons mode has to filter by the item's user flag and cannot simply
// take the leading items. Group ids start at 100 and user ids at 0, which keeps them apart in
// these small lists.
QVector<AvatarItem> avatars(int users, int groups)
{
    QVector<AvatarItem> items;
    for (int i = 0; i < groups; ++i)
        items.append({QStringLiteral("g%1").arg(i), QString::number(100 + i), QStringLiteral("Group %1").arg(i), false,
                      colourPixmap(Qt::green)});
    for (int i = 0; i < users; ++i)
        items.append({QStringLiteral("u%1").arg(i), QString::number(i), QStringLiteral("User %1").arg(i), true,
                      colourPixmap(Qt::blue)});
    return items;
}

} // namespace

class TestHostPages : public QObject
{
    Q_OBJECT

private:
    // Set by makeActiveDocument() and valid until the host is reset, which is why cleanup() clears
    // it too.
    VHostDocument *m_doc = nullptr;

    // The document counts as protected once it has a guid; the value itself does not matter. A
    // failing check in here returns only from this helper, and the calling test goes on.
    void makeActiveDocument(bool protectedDoc, int users, int groups)
    {
        VHostCore *core = VHostCore::instance();
        m_doc = core->newDocument();
        QVERIFY(m_doc);
        if (protectedDoc)
            m_doc->data().docGuid = QStringLiteral("7f3c2a10-guid");
        core->setActiveDocument(m_doc);
        IVSecurityDocument *security = m_doc->comDocument()->securityDocument();
        QVERIFY(security);
        QCOMPARE(security->setPrincipalCounts(users, groups), S_OK);
    }

private slots:
    // Runs after each test function and data row, even a failed one, so neither the document nor a
    // changed network flag reaches the next.
    void cleanup()
    {
        VHostCore::instance()->reset();
        m_doc = nullptr;
    }

    void composedMessage_data()
    {
        QTest::addColumn<bool>("networkDown");
        QTest::addColumn<bool>("protectedDoc");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server, unprotected") << false << false << QStringLiteral("<span>%1</span>").arg(kServer);
        QTest::newRow("network, unprotected") << true << false << QStringLiteral("<span>%1</span>").arg(kNetwork);
        // The protection sentence comes first, joined to the connection sentence by the full-width
        // comma U+FF0C inside a single span.
        QTest::newRow("server, protected") << false << true
                                           << QStringLiteral("<span>%1\uFF0C%2</span>").arg(kProtected, kServer);
        QTest::newRow("network, protected") << true << true
                                            << QStringLiteral("<span>%1\uFF0C%2</span>").arg(kProtected, kNetwork);
    }
    void composedMessage()
    {
        QFETCH(bool, networkDown);
        QFETCH(bool, protectedDoc);
        QFETCH(QString, expected);
        // The text is checked twice: composed from explicit flags, then taken from a page that
        // asks the host for the same two facts.
        QCOMPARE(VxCorvaneLoadErrWidget::composeMessage(networkDown, protectedDoc), expected);

        makeActiveDocument(protectedDoc, 0, 0);
        // Has to be set before the page is built, since the message is composed in its
        // constructor.
        VHostCore::instance()->setLocalNetworkDisconnected(networkDown);
        VxCorvaneLoadErrWidget page;
        QCOMPARE(page.messageText(), expected);
        // Fixed at construction.
        VHostCore::instance()->setLocalNetworkDisconnected(!networkDown);
        QCOMPARE(page.messageText(), expected);
        QVERIFY(page.refreshLinkLabel()->text().contains(QStringLiteral("<a href=kk>refresh the page</a>")));
    }

    void loadErrorPageIsOpaque()
    {
        VxCorvaneLoadErrWidget page;
        page.resize(300, 300);
        const QImage image = page.grab().toImage();
        // qRgb() carries full alpha, so a transparent corner would fail as well as one of another
        // colour.
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    }

    void strip_data()
    {
        QTest::addColumn<bool>("persons");
        QTest::addColumn<int>("itemUsers");
        QTest::addColumn<int>("itemGroups");
        QTest::addColumn<int>("hostUsers");
        QTest::addColumn<int>("hostGroups");
        QTest::addColumn<int>("labels");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("rows");
        // Three pictures at most, then the mark as a fourth label. Among persons five users bring
        // the mark and four do not; among groups four bring it and three do not. The tip list has
        // a row for each picture and none for the mark.
        QTest::newRow("five accounts") << true << 5 << 2 << 5 << 2 << 4 << true << 3;
        QTest::newRow("four accounts") << true << 4 << 0 << 4 << 0 << 3 << false << 3;
        // The three groups are left out, so two labels and two rows remain of five items.
        QTest::newRow("two accounts, groups skipped") << true << 2 << 3 << 2 << 3 << 2 << false << 2;
        QTest::newRow("four groups") << false << 1 << 4 << 1 << 4 << 4 << true << 3;
        QTest::newRow("three groups") << false << 0 << 3 << 0 << 3 << 3 << false << 3;
    }
    void strip()
    {
        QFETCH(bool, persons);
        QFETCH(int, itemUsers);
        QFETCH(int, itemGroups);
        QFETCH(int, hostUsers);
        QFETCH(int, hostGroups);
        QFETCH(int, labels);
        QFETCH(bool, more);
        QFETCH(int, rows);
        // The counts go to the host and the avatars to the widget, because the widget takes them
        // from different places; each row keeps the two in agreement.
        makeActiveDocument(true, hostUsers, hostGroups);

        VxPermissionSpecifyRightsWidget summary;
        summary.setPersonsMode(persons);
        summary.setAvatars(avatars(itemUsers, itemGroups));
        // Every data row yields at least two labels, so last() below always has one to return.
        const QVector<QLabel *> strip = summary.avatarLabels();
        QCOMPARE(strip.size(), labels);
        // Labels are 18 px wide but start every 10 px, so each covers 8 px of its neighbour.
        for (int i = 0; i < strip.size(); ++i)
            QCOMPARE(strip.at(i)->geometry(), VZELStyle::dpiScaledRect(QRect(10 * i, 0, 18, 18)));
        QCOMPARE(strip.last()->objectName() == QLatin1String("moreAvatar"), more);
        // The last label starts at 10 * (labels - 1) and is 18 wide, which makes 10 * labels + 8:
        // for four labels 30 + 18 = 48.
        QCOMPARE(summary.avatarStrip()->width(), static_cast<int>(VZELStyle::dpiScaled(10 * labels + 8)));

        VxPermissionSpecifyRightsTipWidget *tips = summary.tipsWidget();
        QCOMPARE(tips->listWidget()->count(), rows);
        // The tip widget is not shown here, so the label's own hidden flag is tested rather than
        // its visibility.
        QCOMPARE(tips->moreLabel()->isHidden(), !more);
        const int moreHeight = more ? tips->moreLabel()->height() : 0;
        // 27 for each row plus a fixed 52, and the "more" line if there is one: three rows without
        // it make 133 before scaling.
        QCOMPARE(tips->height(), static_cast<int>(VZELStyle::dpiScaled(27 * rows + moreHeight + 52)));
    }

    void stripWithoutDocument()
    {
        makeActiveDocument(true, 5, 0);
        VxPermissionSpecifyRightsWidget summary;
        summary.setAvatars(avatars(5, 0));
        const int width = summary.avatarStrip()->width();
        // From here on there is no active document to ask for counts. The labels still follow the
        // new list, but the strip's width and the tip rows keep their values from the five users.
        VHostCore::instance()->reset();
        summary.setAvatars(avatars(1, 0));
        QCOMPARE(summary.avatarLabels().size(), 1);
        QCOMPARE(summary.avatarStrip()->width(), width);
        QCOMPARE(summary.tipsWidget()->listWidget()->count(), 3);
    }

    // The number and its word apart, the word singular for one.
    void countTexts_data()
    {
        QTest::addColumn<bool>("persons");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("header");
        // The strip says "persons" where the tip's header says "users"; groups are called the same
        // in both. Zero takes the plural.
        QTest::newRow("no persons") << true << 0 << "0 persons" << "0 users";
        QTest::newRow("one person") << true << 1 << "1 person" << "1 user";
        QTest::newRow("two persons") << true << 2 << "2 persons" << "2 users";
        QTest::newRow("one group") << false << 1 << "1 group" << "1 group";
        QTest::newRow("three groups") << false << 3 << "3 groups" << "3 groups";
    }

    void countTexts()
    {
        QFETCH(bool, persons);
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QString, header);
        VxPermissionSpecifyRightsWidget summary;
        summary.setPersonsMode(persons);
        summary.setCounts(count);
        QCOMPARE(summary.countLabel()->text(), text);
        QCOMPARE(summary.tipsWidget()->headerLabel()->text(), header);
    }

    void longNamesElided()
    {
        VxPermissionSpecifyRightsTipWidget tips;
        QLabel shortName;
        tips.setElidedText(&shortName, QStringLiteral("Li"));
        QCOMPARE(shortName.text(), QStringLiteral("Li"));
        QLabel longName;
        const QString name = QStringLiteral("A very long display name of somebody important");
        // Guards the test itself: with a font in which the name fits into 148 px, nothing would be
        // elided and the checks below would say nothing.
        QVERIFY(longName.fontMetrics().horizontalAdvance(name) >= 148);
        tips.setElidedText(&longName, name);
        QCOMPARE(longName.width(), static_cast<int>(VZELStyle::dpiScaled(148)));
        // U+2026 is the single ellipsis character, not three dots.
        QVERIFY(longName.text().endsWith(QChar(0x2026)));
    }

    void hoverRestyleAndTips()
    {
        VxPermissionSpecifyRightsWidget summary;
        QVERIFY(summary.styleSheet().isEmpty());
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers at once and needs no real pointer, so the new style can be checked
        // on the next line.
        QCoreApplication::sendEvent(&summary, &enter);
        QVERIFY(summary.styleSheet().contains(QStringLiteral("rgba(233, 233, 233, 255)")));
        QVERIFY(summary.countLabel()->styleSheet().contains(QStringLiteral("#333333")));
        // Entering only restyles the widget; it takes a mouse move to bring up the tips, and they
        // may appear with a delay, hence the retrying check.
        QVERIFY(!summary.isTipsShown());
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&summary, &move);
        QTRY_VERIFY(summary.isTipsShown());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&summary, &leave);
        // Leaving sets a resting style rather than restoring the empty style sheet the widget
        // began with.
        QVERIFY(summary.styleSheet().contains(QStringLiteral("rgba(252, 252, 252, 255)")));
        QVERIFY(summary.countLabel()->styleSheet().contains(QStringLiteral("#808080")));

        VxPermissionSpecifyRightsWidget off;
        // With tips disabled the hover styling is off as well: the same enter event leaves the
        // style sheet empty.
        off.setTipsEnabled(false);
        QCoreApplication::sendEvent(&off, &enter);
        QVERIFY(off.styleSheet().isEmpty());
    }
};

CORVANE_HOST_TEST_MAIN(TestHostPages)
#include "tst_hostpages.moc"
