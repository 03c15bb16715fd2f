// Wrapping and measuring of the flow layout.

#include <QTest>
#include <QWidget>

#include "widgets/qflowlayout.h"
#include "widgettestmain.h"

using Geometries = QVector<QRect>;
// Feeds fixed-size widgets to a QFlowLayout and compares the height it predicts and the rectangles
// it assigns with numbers worked out by hand. A data-driven test covers wrapping and spacing; two
// more cover margins and out-of-range indices. Geometry is applied straight through setGeometry,
// so no window is shown.
Q_DECLARE_METATYPE(Geometries)

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QVector<QSize>>("items");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Geometries>("expected");
        const QVector<QSize> three(3, QSize(40, 20));
        QTest::newRow("third wraps") << three << 0 << 100 << 40
                                     << Geometries{{0, 0, 40, 20}, {40, 0, 40, 20}, {0, 20, 40, 20}};
        // The three items end at x = 120, but the last column of a 120 px wide QRect is 119, so
        // the third wraps; at 121 px it stays.
        QTest::newRow("end on the last column wraps") << three << 0 << 120 << 40
                                                      << Geometries{{0, 0, 40, 20}, {40, 0, 40, 20}, {0, 20, 40, 20}};
        QTest::newRow("one pixel more fits") << three << 0 << 121 << 20
                                             << Geometries{{0, 0, 40, 20}, {40, 0, 40, 20}, {80, 0, 40, 20}};
        // An item wider than the line still gets a line, and no empty line precedes the first one.
        QTest::newRow("narrow: one per line") << three << 0 << 30 << 60
                                              << Geometries{{0, 0, 40, 20}, {0, 20, 40, 20}, {0, 40, 40, 20}};
        // The third item would end at 90 + 40 = 130, so it wraps to y = 20 + 5; no gap follows the
        // last line, hence height 45.
        QTest::newRow("spacing") << three << 5 << 100 << 45
                                 << Geometries{{0, 0, 40, 20}, {45, 0, 40, 20}, {0, 25, 40, 20}};
        // The tallest item sets the line's height: the second line starts at 30 and the total is
        // 30 + 15.
        QTest::newRow("mixed heights") << QVector<QSize>{{60, 10}, {30, 30}, {50, 15}} << 0 << 100 << 45
                                       << Geometries{{0, 0, 60, 10}, {60, 0, 30, 30}, {0, 30, 50, 15}};
        // The third item starts at 120, beyond the width, because a line wraps only once it has
        // some height.
        QTest::newRow("zero-height line never wraps") << QVector<QSize>{{60, 0}, {60, 0}, {60, 10}} << 0 << 100 << 10
                                                      << Geometries{{0, 0, 60, 0}, {60, 0, 60, 0}, {120, 0, 60, 10}};
    }
    void placement()
    {
        QFETCH(QVector<QSize>, items);
        QFETCH(int, spacing);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Geometries, expected);

        QWidget host;
        auto *layout = new QFlowLayout(&host, 0, spacing, spacing);
        QVector<QWidget *> widgets;
        for (const QSize &size : items) {
            auto *w = new QWidget(&host);
            w->setFixedSize(size);
            layout->addWidget(w);
            widgets.append(w);
        }
        // Measured before any placement, so the height must not depend on an earlier setGeometry.
        QCOMPARE(layout->heightForWidth(width), height);
        // The rectangle's own height does not matter.
        layout->setGeometry(QRect(0, 0, width, 7));
        for (int i = 0; i < widgets.size(); ++i)
            QCOMPARE(widgets.at(i)->geometry(), expected.at(i));
    }

    void margins()
    {
        QWidget host;
        auto *layout = new QFlowLayout(&host, 3, 0, 0);
        // The empty layout starts from the invalid size (-1, -1); 3 px on each side adds 6.
        QCOMPARE(layout->minimumSize(), QSize(5, 5));
        auto *w = new QWidget(&host);
        w->setFixedSize(40, 20);
        layout->addWidget(w);
        QCOMPARE(layout->heightForWidth(100), 26);
        layout->setGeometry(QRect(10, 10, 100, 50));
        QCOMPARE(w->geometry(), QRect(13, 13, 40, 20));
        layout->setContentsMargins(1, 2, 3, 4);
        QCOMPARE(layout->minimumSize(), QSize(38, 18));
    }

    void indices()
    {
        QWidget host;
        auto *layout = new QFlowLayout(&host, 0, 0, 0);
        QCOMPARE(layout->minimumSize(), QSize(-1, -1));
        layout->addWidget(new QWidget(&host));
        // An index outside 0..count-1 yields null and must leave the one item in place.
        QVERIFY(!layout->takeAt(-1));
        QVERIFY(!layout->takeAt(1));
        QVERIFY(!layout->itemAt(1));
        QCOMPARE(layout->count(), 1);
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());
    }
};

CORVANE_WIDGET_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
