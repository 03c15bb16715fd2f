// The text-fit check that every gallery runs: what it reports and what it lets pass.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "textfit.h"
#include "widgettestmain.h"

class TestTextFitCheck : public QObject
{
    Q_OBJECT

private slots:
    void reportsWhatDoesNotFit_data();
    void reportsWhatDoesNotFit();
    void ignoresHiddenWidgets();
};

namespace {
const QString LongText = QStringLiteral("Permissions cannot be retrieved after they are cleared");
}

void TestTextFitCheck::reportsWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("reported");

    QTest::newRow("label cut sideways") << "label" << 60 << 30 << false << QString() << true;
    QTest::newRow("label wide enough") << "label" << 600 << 30 << false << QString() << false;
    QTest::newRow("wrapped label too short") << "label" << 120 << 18 << true << QString() << true;
    QTest::newRow("wrapped label tall enough") << "label" << 120 << 200 << true << QString() << false;
    QTest::newRow("rich label cut") << "rich" << 60 << 30 << false << QString() << true;
    QTest::newRow("elided with whole text as tip") << "elided" << 60 << 30 << false << LongText << false;
    QTest::newRow("elided text that fits") << "elided" << 60 << 30 << false << QString() << false;
    QTest::newRow("button cut") << "button" << 50 << 30 << false << QString() << true;
    QTest::newRow("button wide enough") << "button" << 600 << 30 << false << QString() << false;
    QTest::newRow("check box cut") << "check" << 60 << 30 << false << QString() << true;
    QTest::newRow("check box wide enough") << "check" << 600 << 30 << false << QString() << false;
}

void TestTextFitCheck::reportsWhatDoesNotFit()
{
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, wrap);
    QFETCH(QString, toolTip);
    QFETCH(bool, reported);

    QWidget top;
    QWidget *probe = nullptr;
    if (kind == QLatin1String("button")) {
        probe = new QPushButton(LongText, &top);
    } else if (kind == QLatin1String("check")) {
        probe = new QCheckBox(LongText, &top);
    } else {
        auto label = new QLabel(&top);
        label->setWordWrap(wrap);
        if (kind == QLatin1String("rich"))
            label->setText(QStringLiteral("<b>%1</b>").arg(LongText));
        else if (kind == QLatin1String("elided"))
            label->setText(label->fontMetrics().elidedText(LongText, Qt::ElideRight, width - 4));
        else
            label->setText(LongText);
        probe = label;
    }
    probe->setObjectName(QStringLiteral("probe"));
    probe->setToolTip(toolTip);
    probe->setGeometry(0, 0, width, height);
    top.resize(700, 300);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QStringList clipped = TextFit::clippedTexts(&top);
    QCOMPARE(clipped.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY2(clipped.first().startsWith(QStringLiteral("probe (")), qPrintable(clipped.first()));
}

void TestTextFitCheck::ignoresHiddenWidgets()
{
    QWidget top;
    auto label = new QLabel(LongText, &top);
    label->setGeometry(0, 0, 40, 20);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QCOMPARE(TextFit::clippedTexts(&top).size(), 1);
    label->hide();
    QVERIFY(TextFit::clippedTexts(&top).isEmpty());
}

CORVANE_WIDGET_TEST_MAIN(TestTextFitCheck)
#include "tst_textfitcheck.moc"
