// The text-fit check that every gallery runs: what it reports and what it lets pass.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWebView>

#include <QPainter>

#include "textfit.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreeview.h"
#include "widgets/vxcorvanetitlebase.h"
#include "widgets/vxpaintedtext.h"
#include "widgettestmain.h"

// Builds small windows that hold one known defect or none, runs TextFit::clippedTexts over them
// and compares the number and wording of the findings. Nearly all tests are table-driven: a _data
// slot fills named rows, and the slot of the same stem fetches one row, builds the widget, shows
// the window and waits until it is exposed before asking for findings. That wait matters because
// the painting helpers hand over their text only from paintEvent. Most widgets under test are
// named "probe", so that a finding can be tied to its widget. Rows share no state, since each run
// builds its own window on the stack and the children go with it.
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
    void reportsNamesElidedToAStump_data();
    void reportsNamesElidedToAStump();
    void reportsControlsCutOrCovered_data();
    void reportsControlsCutOrCovered();
    void reportsBrokenPagePictures_data();
    void reportsBrokenPagePictures();
};

namespace {
// The widths in the tables are chosen against this text: 60 to 150 pixels must be too narrow for
// it and 600 wide enough. After changing the text, check those widths again.
const QString LongText = QStringLiteral("Permissions cannot be retrieved after they are cleared");
}

void TestTextFitCheck::reportsWhatDoesNotFit_data()
{
    // QFETCH finds a column by this name and type, so both must match the fetches in the test. The
    // values of a row are streamed in the order in which the columns are added.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("reported");

    QTest::newRow("label cut sideways") << "label" << 60 << 30 << false << QString() << true;
    QTest::newRow("label wide enough") << "label" << 600 << 30 << false << QString() << false;
    // At 120 pixels the text wraps to several lines, and 18 pixels have no room for them; the next
    // row gives the same wrapped text 200 pixels, so only the height differs.
    QTest::newRow("wrapped label too short") << "label" << 120 << 18 << true << QString() << true;
    QTest::newRow("wrapped label tall enough") << "label" << 120 << 200 << true << QString() << false;
    QTest::newRow("rich label cut") << "rich" << 60 << 30 << false << QString() << true;
    // Passing takes both the whole text as tool tip and enough of the text left to read. At 120
    // pixels the elided text gets 116, while the row below has 60 and no tip.
    QTest::newRow("elided with whole text as tip") << "elided" << 120 << 30 << false << LongText << false;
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
        // Plain, rich, wrapped and elided rows all use a QLabel; any kind that is not matched by
        // name ends up as a plain label with the full text.
        auto label = new QLabel(&top);
        label->setWordWrap(wrap);
        // QLabel's default text format takes the <b> markup for rich text, so its text() also
        // holds tags that are not on screen. The elided text is made 4 pixels narrower than the
        // label, for example 116 for 120, so it fits by itself and only the missing tool tip can
        // cause the finding.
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
    // No layout is involved, so nothing enlarges the widget to its size hint and the cut stays as
    // the row asks. The window, 700 by 300, is larger than the largest probe in the table, so its
    // edges add no finding of their own.
    probe->setGeometry(0, 0, width, height);
    top.resize(700, 300);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QStringList clipped = TextFit::clippedTexts(&top);
    // QCOMPARE leaves the function when it fails, so first() below is reached only with exactly
    // one finding in the list.
    QCOMPARE(clipped.size(), reported ? 1 : 0);
    // The message has to open with the object name followed by a parenthesis; a change to that
    // format in the check breaks this line.
    if (reported)
        QVERIFY2(clipped.first().startsWith(QStringLiteral("probe (")), qPrintable(clipped.first()));
}

// The same label is judged twice. The first count of 1 proves that it really is cut, so the empty
// result after hide() can only come from its being hidden.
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
    // The height of a line that the glyphs of "Account" leave free. With a line of 17 pixels and
    // glyphs of 10, spare is 7: the second row lowers the widget by 7 / 2 - 1 = 2, and the third
    // by 11, which leaves 6 pixels for glyphs of 10. This is measured on the application font,
    // while the test measures the probe's own, so the numbers hold as long as the two agree.
    const int spare = metrics.height() - metrics.tightBoundingRect(QStringLiteral("Account")).height();
    QTest::newRow("full line") << false << 0 << false;
    // Half of the spare, because centred text loses room above and below alike. qMax keeps a font
    // with almost no spare height from giving a negative number, which would make the widget
    // taller than its line.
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
    // The two branches have unrelated pointer types, so one must be cast to QWidget * before the
    // conditional expression compiles.
    QWidget *probe = checkBox ? static_cast<QWidget *>(new QCheckBox(QStringLiteral("Account"), &top))
                              : new QLabel(QStringLiteral("Account"), &top);
    probe->setObjectName(QStringLiteral("probe"));
    // 300 pixels are plenty for one short word, so only the height can lead to a finding here.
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

    // The number is the width of the parent and not of the probe, which is sized to hold its whole
    // text in every row.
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
    // box is the widget that gets the row's width, and content is the parent of the probe. They
    // are the same widget except in the scrolled case, where content lies inside the scroll area
    // and may be wider than it.
    QWidget *content = box;
    if (kind == QLatin1String("scrolled")) {
        auto area = new QScrollArea(&top);
        // With a resizable widget the area would fit content to its viewport. Switched off,
        // content keeps its 600 by 60 pixels and reaches far past a viewport of at most 120.
        area->setWidgetResizable(false);
        content = new QWidget;
        content->resize(600, 60);
        // The scroll area takes ownership of content, which was created without a parent.
        area->setWidget(content);
        box = area;
    }
    box->setGeometry(0, 0, parentWidth, 60);
    QWidget *probe = kind == QLatin1String("button") ? static_cast<QWidget *>(new QPushButton(LongText, content))
                                                     : new QLabel(LongText, content);
    probe->setObjectName(QStringLiteral("probe"));
    // The size hint plus 8 pixels gives the text all the room it needs, so a finding can only come
    // from the parent's edge.
    probe->setGeometry(4, 4, probe->sizeHint().width() + 8, probe->sizeHint().height());
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    // A button past the edge also has its frame cut.
    const QStringList clipped = TextFit::clippedTexts(&top);
    // A label past the edge gives one finding and a button two. Only the first is looked at below,
    // so for a button the finding that mentions the edge has to come first in the list.
    QCOMPARE(clipped.size(), reported ? (kind == QLatin1String("button") ? 2 : 1) : 0);
    if (reported)
        QVERIFY2(clipped.first().contains(QStringLiteral("edge")), qPrintable(clipped.first()));
}

namespace {

// Paints one text through the module's drawing hook, elided or not.
class PaintingWidget : public QWidget
{
public:
    // Set it before the window is shown, since paintEvent reads it on every paint.
    bool elide = false;
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Elided anew at each paint to the current width, so the text follows the size the layout
        // gave. Without elide the shown and the whole text are the same string, and a narrow
        // widget simply cuts it.
        const QString shown = elide ? fontMetrics().elidedText(LongText, Qt::ElideRight, width()) : LongText;
        // The hook gets the text on screen, the text it stands for and the tool tip separately; a
        // painted text has no text() that could be read from the widget later.
        vxpaintedtext::draw(&painter, this, rect(), Qt::AlignLeft | Qt::AlignVCenter, shown, LongText, toolTip());
    }
};

// Fills the inherited m_rightWidget with a child of 40 by 30 pixels before any title is set. The
// child belongs to the title bar and is deleted with it.
class Title : public VxCorvaneTitleBase
{
public:
    Title()
    {
        m_rightWidget = new QWidget(this);
        m_rightWidget->setFixedSize(40, 30);
    }
};

// Name and address are both far wider than the 200 to 260 pixels of the list and tree rows, so
// each view has to shorten them.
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
    // Holds a piece of the expected message; an empty string means that no finding may appear.
    QTest::addColumn<QString>("reported");

    QTest::newRow("painted text cut") << "paint" << 60 << QString() << "painted";
    QTest::newRow("painted text fits") << "paint" << 600 << QString() << "";
    QTest::newRow("painted, elided, whole text as tip") << "elide" << 120 << LongText << "";
    QTest::newRow("painted, elided, no tip") << "elide" << 60 << QString() << "without the whole text";
    // LongText cannot fit into 150 pixels, yet no finding is expected: the title bar has to supply
    // the whole text as its tool tip, which the end of the test compares.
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
        // The widgets under test are created without a parent and pass to the window when the
        // layout takes them in.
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
        // The group must exist before members go into it, and its key is read back through
        // groups(). Without expandAll the member row would stay collapsed and unpainted, and its
        // long texts would go unchecked.
        tree->addGroups({QStringLiteral("Department of Regional Planning and Infrastructure Development")});
        tree->addGroupMembers(tree->groups().first(), {longMember()});
        tree->expandAll();
        probe = tree;
    }
    probe->setObjectName(QStringLiteral("probe"));
    // This runs after setTitle and, in the title rows, clears the tip. The tip compared at the end
    // must therefore have been set by the title bar itself after this point.
    probe->setToolTip(toolTip);
    // The list in pick mode and the tree get 200 pixels of height; the other kinds, the compact
    // list among them, get 30. The fixed size also keeps the layout from stretching the probe.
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
    // 300 merely separates the two title rows: at 150 pixels the whole text must be the tip, at
    // 700 there must be none.
    if (kind == QLatin1String("title"))
        QCOMPARE(probe->toolTip(), width < 300 ? LongText : QString());
}

// An elided name with its whole text as tool tip passes only while it keeps its first word,
// or six characters of a longer one.
void TestTextFitCheck::reportsNamesElidedToAStump_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("reported");

    // The single ellipsis character. The shortened names are written out by hand instead of being
    // elided, so the letters that remain do not depend on the font.
    const QString e(QChar(0x2026));
    QTest::newRow("label, two letters of the first word") << "label" << "Alice Marsh" << "Al" + e << true;
    // "Alice" has five letters, fewer than six, so it has to stay whole: four letters are reported
    // and all five pass in the next row.
    QTest::newRow("label, first word less a letter") << "label" << "Alice Marsh" << "Alic" + e << true;
    QTest::newRow("label, first word kept") << "label" << "Alice Marsh" << "Alice" + e << false;
    QTest::newRow("label, into the second word") << "label" << "Bob Lindqvist" << "Bob Lind" + e << false;
    // The word has 17 letters, so six are enough and the three of the next row are not.
    QTest::newRow("label, six letters of a long word") << "label" << "Konstantinopoulou" << "Konsta" + e << false;
    QTest::newRow("label, three letters of a long word") << "label" << "Konstantinopoulou" << "Kon" + e << true;
    // These names have no spaces, so the whole name counts as one word. One character of three is
    // reported; of the eight-character name three are enough and two are not, so the limit is
    // lower than the six Latin letters.
    QTest::newRow("label, a Chinese name cut") << "label" << QString::fromUtf8("张三丰") << QString::fromUtf8("张") + e << true;
    QTest::newRow("label, three characters of a long Chinese name")
        << "label" << QString::fromUtf8("欧阳明月星辰海洋") << QString::fromUtf8("欧阳明") + e << false;
    QTest::newRow("label, two characters of a long Chinese name")
        << "label" << QString::fromUtf8("欧阳明月星辰海洋") << QString::fromUtf8("欧阳") + e << true;
    // Five letters of "Bartholomew" would be a stump. It passes because designTextWidth says that
    // the design has room for just this much; the next row claims 200 pixels and is reported.
    QTest::newRow("label, a stump where its design leaves no room") << "fixed" << "Bartholomew Marsh" << "Barth" + e << false;
    QTest::newRow("label, a stump where its design leaves room") << "roomy" << "Alice Marsh" << "Alic" + e << true;
    // The cut is at the front, so the first word is gone altogether; what stays readable is the
    // end of the file name, and that passes.
    QTest::newRow("label, front cut, end kept") << "label" << "report-2026-final.zdoc" << e + "-final.zdoc" << false;
    QTest::newRow("button, a stump") << "button" << "Alice Marsh" << "A" + e << true;
    QTest::newRow("painted, a stump") << "paint" << "Alice Marsh" << "Al" + e << true;
    QTest::newRow("painted, first word kept") << "paint" << "Alice Marsh" << "Alice M" + e << false;
}

namespace {

// Paints the two strings of the row as they are, unlike PaintingWidget, which elides by its own
// width. Both strings must be set before the first paint.
class ShownPainting : public QWidget
{
public:
    QString shown;
    QString whole;
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        vxpaintedtext::draw(&painter, this, rect(), Qt::AlignLeft | Qt::AlignVCenter, shown, whole, toolTip());
    }
};

} // namespace

void TestTextFitCheck::reportsNamesElidedToAStump()
{
    QFETCH(QString, kind);
    QFETCH(QString, whole);
    QFETCH(QString, shown);
    QFETCH(bool, reported);

    QWidget top;
    QWidget *probe = nullptr;
    if (kind == QLatin1String("button")) {
        probe = new QPushButton(shown, &top);
    } else if (kind == QLatin1String("paint")) {
        auto painting = new ShownPainting;
        painting->setParent(&top);
        painting->shown = shown;
        painting->whole = whole;
        probe = painting;
    } else {
        probe = new QLabel(shown, &top);
        // The dynamic property tells the check how much width the design grants the text. "fixed"
        // grants the shown text plus 2 pixels, so no more of the name could be shown; "roomy"
        // grants 200, so more of it could.
        if (kind == QLatin1String("fixed"))
            probe->setProperty("designTextWidth", probe->fontMetrics().horizontalAdvance(shown) + 2);
        else if (kind == QLatin1String("roomy"))
            probe->setProperty("designTextWidth", 200);
    }
    probe->setObjectName(QStringLiteral("probe"));
    // Every row has the whole name as its tip, which rules out the finding about a missing tip and
    // leaves only the length of the remainder to be judged.
    probe->setToolTip(whole);
    // 40 pixels beyond the shown text leave room for a button's frame, so the text is not cut as
    // well.
    probe->setGeometry(0, 0, probe->fontMetrics().horizontalAdvance(shown) + 40, 30);
    top.resize(400, 100);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QStringList clipped = TextFit::clippedTexts(&top);
    if (reported) {
        QCOMPARE(clipped.size(), 1);
        QVERIFY2(clipped.first().contains(QStringLiteral("stump")) && clipped.first().startsWith(QStringLiteral("probe")),
                 qPrintable(clipped.first()));
    } else {
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
}

// A control must show its whole frame inside its window and lie over no other control; what a
// control holds itself (a line field's clear button) and rows scrolled out of a viewport pass.
void TestTextFitCheck::reportsControlsCutOrCovered_data()
{
    QTest::addColumn<QString>("kind");
    // As in judgesPaintedTexts, a piece of the expected message, or empty for no finding.
    QTest::addColumn<QString>("reported");

    QTest::newRow("button inside its window") << "inside" << "";
    QTest::newRow("button past the window's lower edge") << "pastWindow" << "cut by its window";
    QTest::newRow("button cut by its parent") << "pastParent" << "cut by its window";
    QTest::newRow("line field cut by its parent") << "fieldPastParent" << "cut by its window";
    QTest::newRow("button over a line field") << "overField" << "over one another";
    QTest::newRow("buttons side by side") << "sideBySide" << "";
    QTest::newRow("line field with its own button") << "fieldWithButton" << "";
    QTest::newRow("button scrolled in a viewport") << "scrolled" << "";
}

void TestTextFitCheck::reportsControlsCutOrCovered()
{
    QFETCH(QString, kind);
    QFETCH(QString, reported);

    QWidget top;
    top.resize(300, 120);
    auto box = new QWidget(&top);
    // The box leaves a margin of 10 pixels on every side of the 300 by 120 window. The positions
    // below are relative to the box.
    box->setGeometry(10, 10, 280, 100);
    auto button = new QPushButton(QStringLiteral("Add"), box);
    button->setObjectName(QStringLiteral("probe"));
    button->setGeometry(10, 10, 80, 28);
    // The button then ends at 80 + 28 = 108 in a box 100 pixels high, so its lowest 8 pixels are
    // cut.
    if (kind == QLatin1String("pastWindow")) {
        button->move(10, 80);
    } else if (kind == QLatin1String("pastParent")) {
        // The button reaches from 10 to 38, so a box 30 pixels high cuts 8 pixels off it.
        box->setFixedHeight(30);
    } else if (kind == QLatin1String("fieldPastParent")) {
        // The field takes the button's place and name. If the button stayed, the two would overlap
        // and add a second finding.
        delete button;
        auto field = new QLineEdit(box);
        field->setObjectName(QStringLiteral("probe"));
        // The field would end at 310 in a box 280 pixels wide.
        field->setGeometry(10, 10, 300, 28);
    } else if (kind == QLatin1String("overField") || kind == QLatin1String("sideBySide")) {
        auto field = new QLineEdit(box);
        // The button covers 10 to 90 across. A field starting at 60 shares 30 pixels with it; one
        // starting at 100 leaves a gap of 10.
        field->setGeometry(kind == QLatin1String("overField") ? 60 : 100, 10, 150, 28);
    } else if (kind == QLatin1String("fieldWithButton")) {
        delete button;
        // The small button made below is a child of the field and lies wholly inside its 200 by 28
        // pixels, so the overlap of the two is no finding.
        auto field = new QLineEdit(box);
        field->setObjectName(QStringLiteral("probe"));
        field->setGeometry(10, 10, 200, 28);
        (new QPushButton(field))->setGeometry(170, 2, 24, 24);
    } else if (kind == QLatin1String("scrolled")) {
        auto area = new QScrollArea(box);
        area->setGeometry(0, 0, 280, 60);
        auto content = new QWidget;
        content->resize(260, 200);
        button->setParent(content);
        // The move follows setParent, which puts a widget at the corner of its new parent. The
        // button now spans 50 to 78 in a scroll area only 60 pixels high and is partly scrolled
        // out of view.
        button->move(10, 50);
        area->setWidget(content);
    }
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
}

void TestTextFitCheck::reportsBrokenPagePictures_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("reported");

    QTest::newRow("picture there") << true << false << false;
    QTest::newRow("picture missing") << false << false << true;
    QTest::newRow("picture missing, not shown") << false << true << false;
}

void TestTextFitCheck::reportsBrokenPagePictures()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, hidden);
    QFETCH(bool, reported);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only a path so far; the file is written just for the rows that want it, and before the page
    // that refers to it is loaded.
    const QString picture = dir.filePath(QStringLiteral("avatar.png"));
    if (fileThere) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
    }
    QWidget top;
    auto layout = new QVBoxLayout(&top);
    auto view = new QWebView;
    view->setObjectName(QStringLiteral("probe"));
    layout->addWidget(view);
    top.resize(300, 200);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // The spy must be listening before setHtml starts the load, or a quick loadFinished could be
    // missed.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    // %1 takes the style that hides the picture, or nothing. The base address needs its closing
    // slash: without it "avatar.png" would be looked up beside the temporary folder and not in it,
    // and the row with the picture in place would fail.
    view->setHtml(QStringLiteral("<html><body><img src=\"avatar.png\" width=\"24\" height=\"24\"%1></body></html>")
                      .arg(hidden ? QStringLiteral(" style=\"display:none\"") : QString()),
                  QUrl::fromLocalFile(dir.path() + QLatin1Char('/')));
    // Runs the event loop until the load has finished; a check made earlier would judge a page
    // that is still loading.
    QTRY_COMPARE(loaded.count(), 1);

    const QStringList clipped = TextFit::clippedTexts(&top);
    if (reported) {
        QCOMPARE(clipped.size(), 1);
        QVERIFY2(clipped.first().contains(QStringLiteral("broken image")) && clipped.first().contains(QStringLiteral("avatar.png")),
                 qPrintable(clipped.first()));
    } else {
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
}

// Q_OBJECT stands in a .cpp file here, so the .moc include after the macro has to bring in the
// generated meta-object code.
CORVANE_WIDGET_TEST_MAIN(TestTextFitCheck)
#include "tst_textfitcheck.moc"
