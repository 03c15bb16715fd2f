// Renders every widget of the kit into PNG files under $CORVANE_BUILD_DIR/gallery for review,
// and checks that no label or button text is cut.

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "widgets/applypermissionresultwidget.h"
#include "widgets/bubbletipwidget.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreeview.h"
#include "widgets/memberwidget.h"
#include "widgets/userrightslistview.h"
#include "widgets/permissionwidget.h"
#include "widgets/titletipswidget.h"
#include "widgets/userlinelinklabel.h"
#include "widgets/vxbubbletipslabel.h"
#include "widgets/vxcorvaneclearwidget.h"
#include "widgets/vxcorvaneidinvalidwidget.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "widgets/vxcorvanenoresultwidget.h"
#include "widgets/vxcorvanetitlewidget.h"
#include "widgets/vxcorvanetitlewidgetv2.h"
#include "widgets/vxiconbutton.h"
#include "widgets/vxiconlineedit.h"
#include "widgets/vxpermissiondocstattagwidget.h"
#include "widgets/vxpermissioninfolabelwidget.h"
#include "widgets/vxpermissionspecifyrightstipwidget.h"
#include "widgets/vxpermissionspecifyrightswidget.h"
#include "widgets/vxpermissiontitlebasedlg.h"
#include "core/vxcorvaneutils.h"
#include "galleryoutput.h"
#include "textfit.h"
#include "widgettestmain.h"

// Fills sample widgets with Latin and Chinese texts and passes them to save, which shows a widget,
// checks its texts, grabs it and writes the picture. initTestCase must run first: it opens the
// folder kept in m_out and makes a document active for the widgets built later. Those two are the
// only state the slots share. A failed check inside save returns from save alone, so the slot goes
// on to its next picture while the test still counts as failed.
class TestWidgetGallery : public QObject
{
    Q_OBJECT

private:
    // Filled through a pointer by openGalleryFolder; save builds each file path from it.
    QDir m_out;

    // The name is both the file name and the label handed to the text report, so it must be unique
    // across the slots: a second use would overwrite the first picture.
    void save(QWidget *widget, const QString &name, const QSize &size = QSize())
    {
        // A default QSize is invalid, which is how a caller asks for the widget's own preferred
        // size. Pass widget.size() to keep a size the widget already has.
        if (size.isValid())
            widget->resize(size);
        else
            widget->adjustSize();
        widget->show();
        // Exposure belongs to top-level windows, so the wait is on window(), which also covers a
        // widget that is a child of another.
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        // Checked while the widget is on screen and before the grab; a cut text returns here and
        // no picture is written.
        const QString cut = TextFit::report(widget, name);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QPixmap shot = widget->grab();
        QVERIFY2(!shot.isNull(), qPrintable(name));
        const QString file = m_out.filePath(name + QStringLiteral(".png"));
        QVERIFY2(shot.save(file), qPrintable(file));
        QVERIFY(QFileInfo(file).size() > 0);
    }

private slots:
    // Qt Test runs this before the other slots and skips them all if a check in it fails, so no
    // picture is attempted without an output folder.
    void initTestCase()
    {
        QVERIFY(openGalleryFolder(&m_out));
        VHostDocument *doc = VHostCore::instance()->newDocument();
        doc->data().docGuid = QStringLiteral("gallery-guid");
        VHostCore::instance()->setActiveDocument(doc);
        doc->comDocument()->securityDocument()->setPrincipalCounts(6, 2);
    }

    void titleBars()
    {
        VxCorvaneTitleWidget bar;
        bar.setIcon(QIcon(pixmapPathFormat().arg(QStringLiteral("logo_zel"))));
        bar.setTitle(QStringLiteral("Document protection 文档保护"));
        // The height hint is read after the icon and title are set, so it takes them into account;
        // only the width is fixed.
        save(&bar, QStringLiteral("title_widget"), QSize(420, bar.sizeHint().height()));
        VxCorvaneTitleWidgetV2 v2;
        v2.setTitleText(QStringLiteral("Account encryption"));
        save(&v2, QStringLiteral("title_widget_v2"), QSize(560, v2.sizeHint().height()));
    }

    void balloons()
    {
        BubbleTipWidget bubble;
        bubble.setText(QStringLiteral("Only the accounts listed may open this document."));
        save(&bubble, QStringLiteral("bubble_tip"));
        BubbleTipWidget below;
        below.setArrowDirection(1);
        below.setArrowOffset(30);
        // The text says that the arrow is below, which lets a viewer compare it with the picture.
        below.setText(QStringLiteral("箭头在下方"));
        save(&below, QStringLiteral("bubble_tip_arrow_bottom"));
        TitleTipsWidget tip;
        tip.setTipsText(QStringLiteral("Belong to sensitive permission, please grant carefully"));
        tip.setTipsTitle(QStringLiteral("Accounts with this right can change who may read the document."));
        // Passing the current size keeps adjustSize from changing what the widget chose for its
        // two texts.
        save(&tip, QStringLiteral("title_tips"), tip.size());
        VxBubbleTipsLabel label;
        label.setText(QStringLiteral("张伟的文档.docx"));
        save(&label, QStringLiteral("bubble_tips_label"));
    }

    void tagsAndSummary()
    {
        VxPermissionDocStatTagWidget tag;
        save(&tag, QStringLiteral("tag_unprotected"), QSize(90, 22));
        // The same tag goes through all its states, so after the first picture each change reaches
        // a widget that is already visible and must repaint itself.
        tag.setProtected(true);
        save(&tag, QStringLiteral("tag_protected"), QSize(90, 22));
        for (int state = 0; state < 3; ++state) {
            tag.setEvidenceState(state);
            save(&tag, QStringLiteral("tag_evidence_%1").arg(state), QSize(130, 22));
        }

        QVector<AvatarItem> items;
        // Colours and names are paired by index. The loop runs over the names, so adding one needs
        // a further colour or colours.at(i) goes out of range.
        const QList<QColor> colours{QColor("#4586d8"), QColor("#1fbb7d"), QColor("#f6a05e"), QColor("#d9433d"), QColor("#8e6bd8")};
        const QStringList names{QStringLiteral("Ann Example"), QStringLiteral("李娜"), QStringLiteral("Bob Sample"),
                                QStringLiteral("A very long display name of somebody"), QStringLiteral("王芳")};
        for (int i = 0; i < names.size(); ++i) {
            QPixmap avatar(32, 32);
            avatar.fill(colours.at(i));
            items.append({QString(), QString::number(i), names.at(i), true, avatar});
        }
        VxPermissionSpecifyRightsWidget summary;
        summary.setCounts(6);
        summary.setAvatars(items);
        // Puts the summary into its hovered look without a real mouse. sendEvent delivers at once
        // and does not take ownership, so an event on the stack is fine.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&summary, &enter);
        save(&summary, QStringLiteral("rights_summary_hovered"));
        // Taken from the summary after its avatars are set, and used while the summary is still
        // alive. The picture is made at the widest the list may become, with its present height.
        VxPermissionSpecifyRightsTipWidget *list = summary.tipsWidget();
        save(list, QStringLiteral("rights_list_balloon"), QSize(list->maximumWidth(), list->height()));
    }

    void rowsAndToast()
    {
        VxPermissionInfoLabelWidget row;
        row.addTextLabel(QStringLiteral("This document is protected by "), QStringLiteral("color: #666666;"));
        row.addTextLabel(QStringLiteral("李娜"), QStringLiteral("color: #333333; font-weight: bold;"));
        auto *link = new UserLineLinkLabel;
        link->setText(QStringLiteral("View rights"));
        link->setUnderline(true);
        link->setStyleSheet(QStringLiteral("color: #4586d8;"));
        row.addWidget(link);
        // heightForWidth gives -1 when a widget's height does not depend on its width; the row
        // then gets 40 pixels. A result of 36 would give 220 by 36.
        row.resize(220, row.heightForWidth(220) > 0 ? row.heightForWidth(220) : 40);
        save(&row, QStringLiteral("info_label_row"), row.size());
        ApplyPermissionResultWidget toast;
        toast.setText(QStringLiteral("Request sent"));
        save(&toast, QStringLiteral("result_toast"));
    }

    void inputs()
    {
        VxIconLineEdit edit;
        edit.setIconName(QStringLiteral("icon_serach"));
        edit.setText(QStringLiteral("name@example.com"));
        // Written as unscaled pixels and put through dpiScaledSize, so the room for the text
        // follows the display scale.
        save(&edit, QStringLiteral("icon_line_edit"), VZELStyle::dpiScaledSize(QSize(240, 30)));
        VxIconButton button;
        button.setText(QStringLiteral("Refresh List"));
        button.setBorderWidth(0);
        button.setTextColors(QStringLiteral("#444444;#4586d8;#4586d8;#c5c5c5"));
        button.setIconPixmaps(QStringLiteral("more"), QString(), QString(), QString());
        save(&button, QStringLiteral("icon_button"), VZELStyle::dpiScaledSize(QSize(130, 28)));
        // As with Qt's own buttons, checkable comes first, since setChecked has no effect on a
        // button that is not checkable.
        button.setCheckable(true);
        button.setChecked(true);
        save(&button, QStringLiteral("icon_button_checked"), VZELStyle::dpiScaledSize(QSize(130, 28)));
    }

    void popups()
    {
        VxCorvaneClearWidget clear;
        save(&clear, QStringLiteral("clear_popup"), clear.size());
        UserLineLinkLabel link;
        link.setText(QStringLiteral("Advanced permission"));
        link.setUnderline(true);
        // No size is given, so the label shrinks to its text.
        save(&link, QStringLiteral("link_label"));
    }

    void pages()
    {
        const QSize page = VZELStyle::dpiScaledSize(QSize(360, 360));
        VxCorvaneLoadingWidget loading;
        save(&loading, QStringLiteral("page_loading"), page);
        VxCorvaneLoadErrWidget error;
        // The error page gets 900 pixels of width where the other pages have 360.
        save(&error, QStringLiteral("page_load_error"), VZELStyle::dpiScaledSize(QSize(900, 360)));
        VxCorvaneNoResultWidget noResult;
        save(&noResult, QStringLiteral("page_no_result"), page);
        VxCorvaneIdInvalidWidget invalid;
        save(&invalid, QStringLiteral("page_id_invalid"), page);
        // No members are added, so the picture shows the page in its empty state; the same goes
        // for the permission page below.
        MemberWidget members;
        save(&members, QStringLiteral("page_no_member"), VZELStyle::dpiScaledSize(QSize(360, 420)));
        PermissionWidget permissions;
        save(&permissions, QStringLiteral("page_no_permission"), page);
    }

    // Member rows in each list mode, the member tree with its groups and the rights grid; a
    // long name is elided by the row and shown whole in its tool tip.
    void memberRows()
    {
        MemberItemVector members;
        const QStringList names{QStringLiteral("Ann Example"), QStringLiteral("李娜"),
                                QStringLiteral("A very long display name of somebody in the sales department")};
        // Every member gets its own id, 20001 to 20003, and its own address, so merging has no
        // duplicates to join and the views hold three rows.
        for (int i = 0; i < names.size(); ++i) {
            MemberItem item;
            item.userid = QString::number(20001 + i);
            item.nickname = names.at(i);
            item.email = QStringLiteral("user%1@example.com").arg(i);
            item.rights = 0x03;
            members.append(item);
        }
        const QSize size = VZELStyle::dpiScaledSize(QSize(320, 160));
        const struct
        {
            int mode;
            const char *name;
        } modes[] = {
            {MemberListModel::PickMode, "member_list_pick"},
            {MemberListModel::CompactAddMode, "member_list_compact"},
            {MemberListModel::RemovableMode, "member_list_removable"},
        };
        for (const auto &mode : modes) {
            // A new view for each mode, so nothing carries over from the one before. The mode is
            // set before the members come in.
            MemberListView list;
            list.setListMode(mode.mode);
            list.mergeMembers(members);
            save(&list, QLatin1String(mode.name), size);
            // Row 2, the one with the long name, is the row whose tip matters. This relies on the
            // model keeping the order of names; a missing row would give an empty tip and fail the
            // check.
            const QModelIndex last = list.model()->index(names.size() - 1, 0);
            // The tip leads with the whole name (compact rows: the whole of "name (address)").
            QVERIFY(last.data(Qt::ToolTipRole).toString().startsWith(names.last()));
        }
        UserRightsListView grid;
        grid.setListMode(MemberListModel::RightsGridMode);
        grid.mergeMembers(members);
        save(&grid, QStringLiteral("member_rights_grid"), VZELStyle::dpiScaledSize(QSize(480, 160)));

        MemberTreeView tree;
        tree.addGroups({QStringLiteral("Sales"), QStringLiteral("研发部")});
        // The members go in under the group's name, so the group has to be added first. expandAll
        // then opens the groups, or the picture would show only their headings.
        tree.addGroupMembers(QStringLiteral("Sales"), members);
        tree.expandAll();
        save(&tree, QStringLiteral("member_tree"), VZELStyle::dpiScaledSize(QSize(320, 240)));
    }

    void frameless()
    {
        VxPermissionTitleBaseDlg dialog;
        // Set before save shows the dialog, because changing the window flags hides a widget that
        // is already visible.
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&dialog);
        // Without margins the title bar reaches the edges of the dialog, as a window's own title
        // bar would.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new VxCorvaneTitleWidget(&dialog));
        layout->addWidget(new QLabel(QStringLiteral("Drag me by the top band."), &dialog));
        save(&dialog, QStringLiteral("frameless_dialog"), QSize(320, 160));
    }
};

// This test uses the host variant of the main macro, unlike tst_textfitcheck; its slots work with
// VHostCore and an active document.
CORVANE_HOST_TEST_MAIN(TestWidgetGallery)
#include "tst_widgetgallery.moc"
