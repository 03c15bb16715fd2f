// Pictures of the module's own pages at this display factor, in the view size of the advanced
// dialog: each page must fit the view (the dialog's views show no scroll bars) and no text
// may be cut off.

#include <QDir>
#include <QJsonArray>
#include <QTest>

#include "pagedriver.h"
#include "vzelstyle.h"
#include "widgettestmain.h"

using namespace pagetest;

namespace {

// The title also serves as the account, so the two are equal in all entries built here.
QJsonObject entry(const QString &id, int type, const QString &title, const QJsonArray &rights)
{
    return QJsonObject{{"principalid", id}, {"principaltype", type}, {"principaltitle", title},
                       {"principalaccount", title}, {"operationids", rights}};
}

// Goes into the page parameters as userinfo. It has no principalaccount, unlike the objects made
// by entry().
QJsonObject owner()
{
    return QJsonObject{{"principalid", "10001"}, {"principaltype", 2}, {"principaltitle", "Alice Marsh"},
                       {"operationids", QJsonArray{2, 3, 4, 5, 6, 7, 0}}};
}

// The number and order of entries matter to the callers: showRightsList waits for exactly 4 table
// rows, and targetSelector replaces the entry at index 1.
QJsonArray someRights()
{
    return QJsonArray{entry("0", 4, "ZEL个人用户", {3}), entry("10002", 2, "Bob Stone", {3, 4, 6}),
                      entry("10003", 2, "欧阳娜娜 (ouyang.nana@example.org)", {3, 4, 6, 7, 5}), entry("30", 3, "市场部项目组", {3})};
}

// Elements of the page that stick out of the view, and texts cut off without an ellipsis.
const char *kFitScript = R"(
(function () {
    var out = [];
    var w = window.innerWidth, h = window.innerHeight;
    $('body *:visible').each(function () {
        var r = this.getBoundingClientRect();
        if (!r.width || !r.height || $(this).closest('.tooltips, .table-area, .select-list, .chosen-area').length)
            return;
        if (r.right > w + 0.5 || r.bottom > h + 0.5)
            out.push((this.id || this.className || this.tagName) + ' leaves the view at ' + Math.round(r.right) + 'x' + Math.round(r.bottom));
    });
    $('button, th, .tabs-item, a, .header-text, .right-title, .collapse-title').filter(':visible').each(function () {
        if (this.scrollWidth > this.clientWidth + 1 && $(this).css('text-overflow') !== 'ellipsis')
            out.push('"' + $.trim($(this).text()) + '" needs ' + this.scrollWidth + ' px, has ' + this.clientWidth);
    });
    return out.join('; ');
})()
)";

} // namespace

// Each test brings one page into a certain state and hands it to shot, which checks it and saves
// the picture. initTestCase has to succeed first, because it points m_gallery at the output
// folder.
class TestPageGallery : public QObject
{
    Q_OBJECT

    QDir m_gallery;

    // The checks come before the picture, so a page that does not fit leaves no new file. A
    // failing check returns only from this helper: the test counts as failed, but the caller runs
    // on.
    void shot(PageDriver &page, const QString &name)
    {
        // An empty text means that all fits. Rounding is allowed for: in a view 950 wide a right
        // edge at 950.5 passes and 951 does not, and a text needing 101 px in 100 passes while 102
        // is reported. The script is read as Latin-1, so it must not contain other characters.
        const QString problems = page.evalText(QString::fromLatin1(kFitScript));
        QVERIFY2(problems.isEmpty(), qPrintable(name + QStringLiteral(": ") + problems));
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
        const QString file = m_gallery.filePath(name + QStringLiteral(".png"));
        QVERIFY2(page.view().grab().save(file), qPrintable(file));
    }

    void showRightsList(PageDriver &page, const QString &file)
    {
        // Must be set before the load, as the page asks for the rights by itself. With true it
        // waits for the module's answer; without it, it would end the task with empty text.
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        QVERIFY(page.load(file, QJsonObject{{"docguid", "guid-1"}, {"userinfo", owner()}, {"autoEncrypt", true}}));
        page.view().show();
        // The rights request is the first task of the page, hence id 1.
        page.answerTask(QStringLiteral("1"), QJsonObject{{"docrights", someRights()}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")), 4);
    }

private slots:
    void initTestCase()
    {
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
        // A factor of 1 writes to gallery/pages and a factor of 1.5 to gallery/dpi-1.5/pages, so
        // runs at different factors do not overwrite each other's pictures.
        const QString sub = VZELStyle::dpi() == 1.0 ? QStringLiteral("gallery/pages")
                                                     : QStringLiteral("gallery/dpi-%1/pages").arg(VZELStyle::dpi());
        m_gallery = QDir(build);
        // cd fails for a folder that does not exist, so the path is created first.
        QVERIFY(m_gallery.mkpath(sub));
        QVERIFY(m_gallery.cd(sub));
    }

    void rightsList()
    {
        PageDriver page;
        showRightsList(page, QStringLiteral("rightlist.html"));
        // Triggers the page's hover handler without a real pointer. Elements inside .tooltips are
        // left out of the view check in kFitScript, though not out of its text check.
        page.eval(QStringLiteral("$('.cancel-permission').trigger('mouseenter')"));
        shot(page, QStringLiteral("rightlist"));
    }

    void rightsListLoading()
    {
        PageDriver page;
        // The request is accepted but never answered, which keeps the page in its waiting state
        // for the picture.
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        QVERIFY(page.load(QStringLiteral("rightlist.html"), QJsonObject{{"docguid", "guid-1"}, {"userinfo", owner()}}));
        page.view().show();
        shot(page, QStringLiteral("rightlist_loading"));
    }

    void pdfRightsList()
    {
        PageDriver page;
        showRightsList(page, QStringLiteral("rightlist_pdf.html"));
        shot(page, QStringLiteral("rightlist_pdf"));
    }

    void targetSelector()
    {
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetUsers"), true);
        page.bridge().answers.insert(QStringLiteral("asycGetJoinGroups"), true);
        QJsonArray docrights = someRights();
        // Puts the owner in place of the second entry, so the rights list names someone who is
        // also the first of the members sent below.
        docrights.replace(1, entry("10001", 2, "Alice Marsh", {2, 3, 4, 5, 6, 7, 0}));
        QVERIFY(page.load(QStringLiteral("targetselector.html"), QJsonObject{{"userinfo", owner()}, {"docrights", docrights}}));
        page.view().show();
        // Task 1 exists only once the page has sent its request; an answer given earlier would
        // find no call-back.
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 1);
        QJsonArray members;
        const QStringList names{"Alice Marsh", "Bob Stone", "欧阳娜娜", "Chen Wei", "Dora Lind", "李娜", "Emil Roth"};
        // Ids run from 10001 to 10007. Entries with an odd i get a phone number and the others an
        // empty one, so both forms appear in the list.
        for (int i = 0; i < names.size(); ++i)
            members.append(QJsonObject{{"userid", QString::number(10001 + i)}, {"nickname", names.at(i)}, {"pic", ""},
                                       {"phonenumber", i % 2 ? "1380000000" + QString::number(i) : QString()},
                                       {"email", QStringLiteral("user%1@example.org").arg(i)}, {"account", "u" + QString::number(i)}});
        page.answerTask(QStringLiteral("1"), QJsonObject{{"members", members}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), names.size());
        // The key joins principal type and id: 2-10004 is the member with i = 3, Chen Wei, who is
        // not yet in docrights.
        page.click(QStringLiteral(".tabs-pane .list-item[data-key=\"2-10004\"] input"));
        shot(page, QStringLiteral("targetselector_users"));
        page.eval(QStringLiteral("$('.permission-tips .close').trigger('click')"));
        page.click(QStringLiteral(".tabs-item:nth-child(2)"));
        // The request for the groups follows the switch to the second tab and is the page's second
        // task, so it is answered under id 2.
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).size(), 1);
        // Group 30 is already in docrights, group 31 is not. The second one also has no helper
        // text, so the list must cope with the field being absent.
        page.answerTask(QStringLiteral("2"), QJsonObject{{"groups", QJsonArray{
            QJsonObject{{"groupid", "30"}, {"name", "市场部项目组"}, {"helper", "12 位成员"}},
            QJsonObject{{"groupid", "31"}, {"name", "Design review"}}}}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#groupList .list-item').length")), 2);
        shot(page, QStringLiteral("targetselector_teams"));
    }

    void emptyContacts()
    {
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetUsers"), true);
        QVERIFY(page.load(QStringLiteral("targetselector.html"), QJsonObject{{"userinfo", owner()}}));
        page.view().show();
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 1);
        // Here members is null and not an empty array, and the page must still show its single
        // .empty-user element.
        page.answerTask(QStringLiteral("1"), QStringLiteral("{\"members\":null}"));
        PAGE_TRY_VERIFY(page.evalInt(QStringLiteral("$('#userList .empty-user').length")) == 1);
        shot(page, QStringLiteral("targetselector_empty"));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestPageGallery)
#include "tst_pagegallery.moc"
