// The shadow band drawn along the edges of a frameless widget.

#include "vliteshadowborder.h"

#include <QLabel>
#include <QtTest>

class TestVLiteShadowBorder : public QObject
{
    Q_OBJECT

private slots:
    void followsTargetInsideIt()
    {
        QWidget dialog;
        dialog.resize(200, 120);
        auto *content = new QLabel(QStringLiteral("content"), &dialog);
        auto *shadow = new VLiteShadowBorder(&dialog, &dialog, false, 10);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(shadow->geometry(), dialog.rect());
        QCOMPARE(dialog.children().first(), shadow); // below the content
        QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));

        dialog.resize(300, 150);
        QCOMPARE(shadow->geometry(), QRect(0, 0, 300, 150));

        auto *later = new QLabel(QStringLiteral("later"), &dialog);
        shadow->setAboveContent(true);
        QCOMPARE(dialog.children().last(), shadow);
        Q_UNUSED(content)
        Q_UNUSED(later)
    }

    void followsTargetAroundIt()
    {
        QWidget window;
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setGeometry(50, 40, 100, 80);
        auto *shadow = new VLiteShadowBorder(panel, &window, false, 6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(shadow->geometry(), QRect(44, 34, 112, 92));
        panel->move(60, 60);
        QCOMPARE(shadow->geometry(), QRect(54, 54, 112, 92));
    }

    void multiplierDarkensTheBand()
    {
        QWidget dialog;
        VLiteShadowBorder shadow(&dialog, nullptr, false, 8);
        QCOMPARE(shadow.ringAlpha(-1), 0);
        QCOMPARE(shadow.ringAlpha(8), 0);
        QVERIFY(shadow.ringAlpha(0) > 0);
        QVERIFY(shadow.ringAlpha(7) > shadow.ringAlpha(0));
        const int inner = shadow.ringAlpha(7);
        shadow.setColorMultiplier(2.0f);
        QCOMPARE(shadow.colorMultiplier(), 2.0f);
        QCOMPARE(shadow.ringAlpha(7), std::min(255, inner * 2));
        shadow.setColorMultiplier(100.0f);
        QCOMPARE(shadow.ringAlpha(7), 255);
    }

    void paintsOnlyTheBand()
    {
        QWidget dialog;
        dialog.resize(120, 80);
        auto *shadow = new VLiteShadowBorder(&dialog, &dialog, false, 10);
        shadow->setRadius(4);
        shadow->setColorMultiplier(2.0f);
        QImage image(shadow->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        shadow->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QVERIFY(qAlpha(image.pixel(9, 40)) > 0);       // in the band, left edge
        QVERIFY(qAlpha(image.pixel(60, 9)) > 0);       // in the band, top edge
        QCOMPARE(qAlpha(image.pixel(60, 40)), 0);      // the content area stays clear
        QVERIFY(qAlpha(image.pixel(9, 40)) > qAlpha(image.pixel(1, 40))); // darker towards the edge
    }
};

QTEST_MAIN(TestVLiteShadowBorder)
#include "tst_vliteshadowborder.moc"
