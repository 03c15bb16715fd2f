// The text-fit check that every gallery runs: what it reports and what it lets pass.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <QPainter>

#include "../support/showntexts.h"
#include "textfit.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreeview.h"
#include "widgets/vxcorvanetitlebase.h"
#include "widgets/vxpaintedtext.h"
#include "widgettestmain.h"

class TestTextFitCheck : public QObject
{
    Q_OBJECT

private slots:
    void reportsWhatDoesNotFit_data();
    void reportsWhatDoesNotFit();
    void ignoresHiddenWidgets();
    void judgesHeightByTheGlyphs_data();
    void judgesHeightByTheGlyphs();
    void reportsTextCutByItsParent_data();
    void reportsTextCutByItsParent();
    void judgesPaintedTexts_data();
    void judgesPaintedTexts();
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
    QTest::newRow("elided without the whole text as tip") << "elided" << 60 << 30 << false << QString() << true;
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

// A line is taller than its glyphs: a label a little lower than the line still shows every
// glyph whole; one lower than the glyphs cuts them.
void TestTextFitCheck::judgesHeightByTheGlyphs_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("lessThanLine");
    QTest::addColumn<bool>("reported");

    const QFontMetrics metrics(QApplication::font());
    const int spare = metrics.height() - metrics.tightBoundingRect(QStringLiteral("Account")).height();
    QTest::newRow("full line") << false << 0 << false;
    QTest::newRow("lower than the line, glyphs inside") << false << qMax(0, spare / 2 - 1) << false;
    QTest::newRow("lower than the glyphs") << false << spare + 4 << true;
    QTest::newRow("check box lower than the line, glyphs inside") << true << qMax(0, spare / 2 - 1) << false;
    QTest::newRow("check box lower than the glyphs") << true << spare + 4 << true;
}

void TestTextFitCheck::judgesHeightByTheGlyphs()
{
    QFETCH(bool, checkBox);
    QFETCH(int, lessThanLine);
    QFETCH(bool, reported);

    QWidget top;
    QWidget *probe = checkBox ? static_cast<QWidget *>(new QCheckBox(QStringLiteral("Account"), &top))
                              : new QLabel(QStringLiteral("Account"), &top);
    probe->setObjectName(QStringLiteral("probe"));
    probe->setGeometry(0, 0, 300, probe->fontMetrics().height() - lessThanLine);
    top.resize(400, 100);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QCOMPARE(TextFit::clippedTexts(&top).size(), reported ? 1 : 0);
}

void TestTextFitCheck::reportsTextCutByItsParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<bool>("reported");

    QTest::newRow("label past its parent's edge") << "label" << 120 << true;
    QTest::newRow("label inside its parent") << "label" << 600 << false;
    QTest::newRow("button past its parent's edge") << "button" << 120 << true;
    QTest::newRow("button inside its parent") << "button" << 600 << false;
    // Rows scrolled out of a scroll area's viewport are hidden on purpose.
    QTest::newRow("label scrolled in a viewport") << "scrolled" << 120 << false;
}

void TestTextFitCheck::reportsTextCutByItsParent()
{
    QFETCH(QString, kind);
    QFETCH(int, parentWidth);
    QFETCH(bool, reported);

    QWidget top;
    top.resize(700, 300);
    QWidget *box = new QWidget(&top);
    QWidget *content = box;
    if (kind == QLatin1String("scrolled")) {
        auto area = new QScrollArea(&top);
        area->setWidgetResizable(false);
        content = new QWidget;
        content->resize(600, 60);
        area->setWidget(content);
        box = area;
    }
    box->setGeometry(0, 0, parentWidth, 60);
    QWidget *probe = kind == QLatin1String("button") ? static_cast<QWidget *>(new QPushButton(LongText, content))
                                                     : new QLabel(LongText, content);
    probe->setObjectName(QStringLiteral("probe"));
    probe->setGeometry(4, 4, probe->sizeHint().width() + 8, probe->sizeHint().height());
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QStringList clipped = TextFit::clippedTexts(&top);
    QCOMPARE(clipped.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY2(clipped.first().contains(QStringLiteral("edge")), qPrintable(clipped.first()));
}

namespace {

// Paints one text through the module's drawing hook, elided or not.
class PaintingWidget : public QWidget
{
public:
    bool elide = false;
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QString shown = elide ? fontMetrics().elidedText(LongText, Qt::ElideRight, width()) : LongText;
        vxpaintedtext::draw(&painter, this, rect(), Qt::AlignLeft | Qt::AlignVCenter, shown, LongText, toolTip());
    }
};

class Title : public VxCorvaneTitleBase
{
public:
    Title()
    {
        m_rightWidget = new QWidget(this);
        m_rightWidget->setFixedSize(40, 30);
    }
};

MemberItem longMember()
{
    MemberItem m;
    m.userid = QStringLiteral("1");
    m.nickname = QStringLiteral("Alexandra Konstantinopoulou-Whitfield of the Regional Office");
    m.email = QStringLiteral("alexandra.konstantinopoulou-whitfield@regional-office.corp.example");
    return m;
}

} // namespace

void TestTextFitCheck::judgesPaintedTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("reported");

    QTest::newRow("painted text cut") << "paint" << 60 << QString() << "painted";
    QTest::newRow("painted text fits") << "paint" << 600 << QString() << "";
    QTest::newRow("painted, elided, whole text as tip") << "elide" << 60 << LongText << "";
    QTest::newRow("painted, elided, no tip") << "elide" << 60 << QString() << "without the whole text";
    QTest::newRow("long title") << "title" << 150 << QString() << "";
    QTest::newRow("short title") << "title" << 700 << QString() << "";
    QTest::newRow("member list rows, long name and address") << "list" << 260 << QString() << "";
    QTest::newRow("compact list rows") << "compact" << 200 << QString() << "";
    QTest::newRow("member tree rows, long names and address") << "tree" << 260 << QString() << "";
}

void TestTextFitCheck::judgesPaintedTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(QString, toolTip);
    QFETCH(QString, reported);

    QWidget top;
    auto layout = new QVBoxLayout(&top);
    QWidget *probe = nullptr;
    if (kind == QLatin1String("paint") || kind == QLatin1String("elide")) {
        auto painting = new PaintingWidget;
        painting->elide = kind == QLatin1String("elide");
        probe = painting;
    } else if (kind == QLatin1String("title")) {
        auto title = new Title;
        title->setTitle(LongText);
        probe = title;
    } else if (kind == QLatin1String("list") || kind == QLatin1String("compact")) {
        auto list = new MemberListView;
        list->setListMode(kind == QLatin1String("list") ? MemberListModel::PickMode : MemberListModel::CompactAddMode);
        list->addMember(longMember());
        probe = list;
    } else {
        auto tree = new MemberTreeView;
        tree->setListMode(1);
        tree->addGroups({QStringLiteral("Department of Regional Planning and Infrastructure Development")});
        tree->addGroupMembers(tree->groups().first(), {longMember()});
        tree->expandAll();
        probe = tree;
    }
    probe->setObjectName(QStringLiteral("probe"));
    probe->setToolTip(toolTip);
    probe->setFixedSize(width, kind == QLatin1String("list") || kind == QLatin1String("tree") ? 200 : 30);
    layout->addWidget(probe);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QStringList clipped = TextFit::clippedTexts(&top);
    if (reported.isEmpty()) {
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    } else {
        QCOMPARE(clipped.size(), 1);
        QVERIFY2(clipped.first().contains(reported) && clipped.first().contains(QStringLiteral("probe")),
                 qPrintable(clipped.first()));
    }
    if (kind == QLatin1String("title"))
        QCOMPARE(shownToolTip(probe->toolTip()), width < 300 ? LongText : QString());
}

CORVANE_WIDGET_TEST_MAIN(TestTextFitCheck)
#include "tst_textfitcheck.moc"
