// The window, text, image and link helpers: avatar composition sizes and tiles, elision with a
// fixed font, the process memories, link refusal, and the WeChat permission request against the
// stand-in services.

#include <QtTest>

#include <QFontDatabase>
#include <QPainter>

#include "core/vxcorvaneutils.h"
#include "service/wechatpermissionrequest.h"
#include "vhostcore.h"
#include "vrtshell.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {
// The tile is 10x10 and opaque, smaller than the avatars built from it, so the composition has to
// scale it and a sampled pixel shows which picture was drawn there.
QPixmap solid(const QColor &color)
{
    QPixmap p(10, 10);
    p.fill(color);
    return p;
}

// A pixel size, unlike a point size, keeps the glyph widths independent of the screen's DPI.
QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    return font;
}
} // namespace

// Qt Test runs the private slots in declaration order within one process, taking rows from the
// slot of the same name ending in _data. The host sign-in, the server domain and the remembered
// strings therefore outlive a single test, and each test sets up the state it depends on.
class TstCorvaneHelpers : public QObject
{
    Q_OBJECT

private slots:
    void avatarComposition_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("none") << 0 << 24 << true;
        QTest::newRow("one") << 1 << 24 << false;
        QTest::newRow("two") << 2 << 24 << false;
        QTest::newRow("three") << 3 << 24 << false;
        // The smaller size shows that the tile layout follows the size argument: 16 must give a
        // 32x32 result, where the other rows with pictures give 48x48.
        QTest::newRow("four") << 4 << 16 << false;
        QTest::newRow("five") << 5 << 24 << false;
    }

    void avatarComposition()
    {
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(bool, isNull);
        const QVector<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
        QVector<QPixmap> pictures;
        // The count may not exceed the five colours, because at() does not allow an index past the
        // end.
        for (int i = 0; i < count; ++i)
            pictures.append(solid(colors.at(i)));
        const QPixmap result = roundedAvatarPixmap(pictures, size);
        QCOMPARE(result.isNull(), isNull);
        // A null image has no pixels to read, so the row without pictures ends here.
        if (isNull)
            return;
        // The size argument is half the side of the result, which makes it the radius of the
        // circle.
        QCOMPARE(result.size(), QSize(2 * size, 2 * size));
        const QImage image = result.toImage();
        // Round: the corners stay transparent, the centre is painted.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(2 * size - 1, 2 * size - 1)), 0);
        QVERIFY(qAlpha(image.pixel(size, size)) > 0);
        if (count >= 4) {
            // Tiles in picture order; a fifth picture is not drawn.
            const int q = size / 2;
            // The samples lie diagonally off the centre, clear of the seams between tiles and of
            // the round edge. With size 16, q is 8 and the points fall at 12 and 20 around the
            // centre 16; with size 24 they fall at 18 and 30 around 24.
            QCOMPARE(QColor(image.pixel(size - q / 2, size - q / 2)), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(size + q / 2, size - q / 2)), QColor(Qt::green));
            QCOMPARE(QColor(image.pixel(size - q / 2, size + q / 2)), QColor(Qt::blue));
            QCOMPARE(QColor(image.pixel(size + q / 2, size + q / 2)), QColor(Qt::yellow));
            // The full scan is needed because a fifth picture could show up anywhere. Transparent
            // pixels read as black here, so they cannot match magenta.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY(QColor(image.pixel(x, y)).rgb() != QColor(Qt::magenta).rgb());
        }
        if (count == 2) {
            // Two pictures side by side in the middle band; the band above stays empty.
            QCOMPARE(QColor(image.pixel(size / 2, size)), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(size + size / 2, size)), QColor(Qt::green));
            // For size 24 this is the point (24, 6), 18 pixels from the centre and so inside the
            // circle of radius 24. Its transparency comes from the layout and not from the round
            // clip.
            QCOMPARE(qAlpha(image.pixel(size, size / 4)), 0);
        }
    }

    void roundClipOfNull()
    {
        QVERIFY(roundClippedPixmap(QPixmap(), 10).isNull());
        // A 10-pixel source with radius 10 must grow to 20x20, so the clip also scales its input
        // up.
        QCOMPARE(roundClippedPixmap(solid(Qt::red), 10).size(), QSize(20, 20));
    }

    void truncateWithEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits exactly") << "0123456789" << 10 << "0123456789";
        // The limit counts the characters kept, not the dots: ten characters cut at 9 become
        // twelve, longer than the input.
        QTest::newRow("one too many") << "0123456789" << 9 << "012345678...";
        QTest::newRow("zero") << "abc" << 0 << "...";
        QTest::newRow("empty") << "" << 3 << "";
    }

    void truncateWithEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(QString, expected);
        // The global qualifier is required, since this slot has the same name as the function
        // under test and would hide it.
        QCOMPARE(::truncateWithEllipsis(text, maxChars), expected);
    }

    void elisionWithFixedFont()
    {
        const QFontMetrics metrics(fixedFont());
        const QString prefix = QStringLiteral("To: ");
        const QString text = QStringLiteral("alice.owner@corvane.test");
        const int exact = metrics.horizontalAdvance(prefix) + metrics.horizontalAdvance(text);

        QString out = QStringLiteral("untouched");
        // Text that fits to the exact pixel is not elided: the call returns false and leaves the
        // output string alone.
        QVERIFY(!truncatedElidedText(metrics, exact, prefix, text, &out));
        QCOMPARE(out, QStringLiteral("untouched"));

        // Taking away the width of four characters forces an elision while leaving room for most
        // of the text.
        const int narrow = exact - metrics.horizontalAdvance(QStringLiteral("test"));
        QVERIFY(truncatedElidedText(metrics, narrow, prefix, text, &out));
        QVERIFY(out != text);
        QVERIFY(out.endsWith(QChar(0x2026)));
        // The output holds the text without the prefix, so it must fit in what remains after the
        // prefix is subtracted.
        QVERIFY(metrics.horizontalAdvance(out) <= narrow - metrics.horizontalAdvance(prefix));
    }

    void processMemories()
    {
        // A key is new only once per process, so no earlier test may use these strings. Keys are
        // case-sensitive, and a null string is never remembered.
        QVERIFY(isFirstOccurrence(QStringLiteral("tip-a")));
        QVERIFY(!isFirstOccurrence(QStringLiteral("tip-a")));
        QVERIFY(isFirstOccurrence(QStringLiteral("Tip-a")));
        QVERIFY(isFirstOccurrence(QString()));
        QVERIFY(isFirstOccurrence(QString()));

        QString value;
        // The second argument works both ways. A null value stores nothing, so the next call with
        // "kept" still returns true and stores it; the third call returns false and overwrites the
        // caller's "other" with the stored value.
        QVERIFY(lookupOrStoreDocumentValue(QStringLiteral("g1"), value));
        value = QStringLiteral("kept");
        QVERIFY(lookupOrStoreDocumentValue(QStringLiteral("g1"), value));
        QString back = QStringLiteral("other");
        QVERIFY(!lookupOrStoreDocumentValue(QStringLiteral("g1"), back));
        QCOMPARE(back, QStringLiteral("kept"));

        // Order does not matter but case does, and a shorter first list fails. A repeated x is
        // accepted against x and y, so this is not a strict comparison of sets.
        QVERIFY(teamMemberIdsContain({"x", "x"}, {"x", "y"}));
        QVERIFY(teamMemberIdsContain({"b", "a"}, {"a", "b"}));
        QVERIFY(!teamMemberIdsContain({"a"}, {"a", "b"}));
        QVERIFY(!teamMemberIdsContain({"A", "b"}, {"a", "b"}));
    }

    void linksOpenOnlyForWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://corvane.test/help?a=1&b=2" << true;
        QTest::newRow("http") << "http://corvane.test/" << true;
        QTest::newRow("HTTP upper case") << "HTTP://corvane.test/x" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "corvane.test/help" << false;
        // The third slash starts the path, which leaves the host empty even though the scheme is
        // allowed.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }

    void linksOpenOnlyForWebAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        vrt::shell::setScripted(true);
        // The record of opened addresses would otherwise carry over from the previous row and
        // spoil the count below.
        vrt::shell::clearOpenedUrls();
        QCOMPARE(openUrlInBrowser(url), opens);
        QCOMPARE(openInPageBrowser(url), opens);
        // Both openers are called with the same address, so an accepted one is recorded twice and
        // a refused one not at all.
        QCOMPARE(vrt::shell::openedUrls().size(), opens ? 2 : 0);
        vrt::shell::setScripted(false);
    }

    void wechatPermissionRequest()
    {
        VxApplication::instance()->initCore();
        ZelServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorOutput()));
        // The session comes from the running service and is then handed to the host, so start,
        // service sign-in and host sign-in must keep this order.
        const QString session = services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("5001"), session);
        SecDocServerHelper::setDomain(services.baseUrl());

        const QString guid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
        QVERIFY(requestWechatPermission(guid, {3, 4}));
        const QJsonArray log = services.requestLog();
        QJsonObject sent;
        // The log also holds other traffic, so the entry is picked by path. The last match wins,
        // and without one the object stays empty and the path comparison fails.
        for (const QJsonValue &entry : log) {
            if (entry.toObject().value("path").toString().startsWith("/wxapi/"))
                sent = entry.toObject();
        }
        QCOMPARE(sent.value("path").toString(), QStringLiteral("/wxapi/v1/doc/%1/request").arg(guid));
        QCOMPARE(sent.value("method").toString(), QStringLiteral("POST"));
        // The server checks the session, the guid and the integral operation ids.
        QCOMPARE(sent.value("status").toInt(), 200);
        QVERIFY(sent.value("headers").toObject().value("Cookie").toString().contains("zel_sid=" + session));
        // The body is built again from the guid alone, so these checks cover the builder and not
        // the logged bytes. The operation ids must be one integer: toInt() would give 0 for an
        // array.
        const QJsonObject body = QJsonDocument::fromJson(wechatPermissionRequestBody(guid)).object();
        QCOMPARE(body.value("doc_guid").toString(), guid);
        QCOMPARE(body.value("operation_ids").toInt(), 24);

        // Transport failure: nothing listens any more.
        QVERIFY(services.stop());
        QVERIFY(!requestWechatPermission(guid, {}));
    }

    // Sent when the server answers with a 2xx, whatever the body; any other status is a
    // failure.
    void wechatRequestNeedsTheServersYes_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("sent");
        QTest::newRow("accepted") << QJsonObject() << true << true;
        // The request still goes out when signed out, as the count of one at the end of the test
        // requires; the refusal is the server's answer.
        QTest::newRow("signed out: refused") << QJsonObject() << false << false;
        QTest::newRow("server error") << QJsonObject{{"status", 500}} << true << false;
        QTest::newRow("not found") << QJsonObject{{"status", 404}, {"body", "empty"}} << true << false;
        QTest::newRow("2xx, not JSON") << QJsonObject{{"body", "malformed"}} << true << true;
        QTest::newRow("2xx, empty body") << QJsonObject{{"body", "empty"}} << true << true;
        QTest::newRow("202, an error code in the body") << QJsonObject{{"status", 202}} << true << true;
    }

    void wechatRequestNeedsTheServersYes()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, signedIn);
        QFETCH(bool, sent);
        VxApplication::instance()->initCore();
        // A new service for each row starts with its own log and faults, so the count below covers
        // this row alone.
        ZelServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorOutput()));
        const QString guid = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
        // Both branches set the host state explicitly, because the sign-in made by the previous
        // row would otherwise still hold.
        if (signedIn)
            VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                          QStringLiteral("5001"), services.signIn(QStringLiteral("alice.owner")));
        else
            VHostCore::instance()->signOut();
        SecDocServerHelper::setDomain(services.baseUrl());
        if (!fault.isEmpty()) {
            // The fault is tied to the request's path. Rows that name only a body get status 200,
            // which makes them 2xx answers with an unusual body.
            fault.insert("path", QStringLiteral("/wxapi/v1/doc/%1/request").arg(guid));
            fault.insert("status", fault.value("status").toInt(200));
            QVERIFY(services.addFault(fault));
        }
        QCOMPARE(requestWechatPermission(guid, {3}), sent);
        int requests = 0;
        for (const QJsonValue &entry : services.requestLog())
            requests += entry.toObject().value("path").toString().startsWith("/wxapi/");
        // Exactly one request is expected in each row, so a failure such as the 500 must not
        // trigger a retry.
        QCOMPARE(requests, 1);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any slot runs, since pixmaps and fonts need a GUI
    // application and the WeChat tests reach it through instance().
    VxApplication app(argc, argv);
    TstCorvaneHelpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanehelpers.moc"
