/*
 * Shows groups and their members as a tree whose rows pass from the model through a filtering
 * proxy to the delegate. Calls that build, check or query the tree go straight to the model, while
 * painting, hit testing and the list of shown members work on proxy rows. An index taken from the
 * view must therefore go through mapToSource before the model can use it. Mouse presses are turned
 * here into either a check request or a group opening or closing.
 */
#include "widgets/membertreeview.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

#include "vxtranslucentscrollbarstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/membertreeitemdelegate.h"
#include "widgets/membertreemodel.h"
#include "widgets/memberviewsetup.h"
#include "widgets/treenode.h"
#include "widgets/vxtreeviewfiltermodel.h"

MemberTreeView::MemberTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_model(new MemberTreeModel)
    , m_proxy(new VxTreeviewFilterModel(this))
    , m_delegate(new MemberTreeItemDelegate(this))
    , m_scrollBarStyle(new VxTranslucentScrollBarStyle(nullptr, 8))
{
    // The model has no parent, so the destructor deletes it; the proxy and the delegate are
    // children of the view.
    setUpMemberView(this, m_model, m_proxy, m_delegate, m_scrollBarStyle);
    setAnimated(true);
    setIndentation(0);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // A press already opens or closes a group, so the built-in double-click expansion would undo
    // it.
    setExpandsOnDoubleClick(false);
    connect(m_model, &MemberTreeModel::itemCountChange, this, &MemberTreeView::itemCountChange);
}

MemberTreeView::~MemberTreeView()
{
    // The order matters: view and proxy let go of the model before it is deleted, because the
    // proxy, a child, outlives this body. The scroll bar likewise drops its style first, as
    // setStyle takes no ownership.
    setModel(nullptr);
    m_proxy->setSourceModel(nullptr);
    delete m_model;
    verticalScrollBar()->setStyle(nullptr);
    delete m_scrollBarStyle;
}

void MemberTreeView::setListMode(int mode)
{
    m_model->setListMode(mode);
}

void MemberTreeView::setFilterText(const QString &text)
{
    m_proxy->setFilterText(text);
}

TreeNode *MemberTreeView::nodeFromIndex(const QModelIndex &sourceIndex) const
{
    return m_model->nodeFromIndex(sourceIndex);
}

void MemberTreeView::clear()
{
    m_model->clear();
}

void MemberTreeView::addGroups(const QStringList &names)
{
    m_model->addGroups(names);
}

void MemberTreeView::pinGroup(const QString &name)
{
    m_model->pinGroup(name);
}

void MemberTreeView::addGroupMembers(const QString &name, const MemberItemVector &members)
{
    m_model->addGroupMembers(name, members);
}

void MemberTreeView::addGroupMembersAsync(const QString &name, const MemberItemVector &members)
{
    m_model->addGroupMembersAsync(name, members);
}

void MemberTreeView::addMemberToGroup(const QString &name, const MemberItem &member)
{
    m_model->addMemberToGroup(name, member);
}

QStringList MemberTreeView::groups() const
{
    return m_model->groups();
}

int MemberTreeView::memberCount() const
{
    return m_model->memberCount();
}

void MemberTreeView::setMemberCheckState(const MemberItem &member, bool checked)
{
    m_model->setMemberCheckState(member, checked);
}

bool MemberTreeView::isMemberChecked(const MemberItem &member) const
{
    return m_model->isMemberChecked(member);
}

// Walks the proxy, so filtered-out rows are skipped but members of collapsed groups count. A user
// in two groups is returned once, at the first position.
MemberItemVector MemberTreeView::shownMembers() const
{
    MemberItemVector shown;
    QSet<QString> taken;
    const int groupCount = m_proxy->rowCount();
    for (int g = 0; g < groupCount; ++g) {
        const QModelIndex group = m_proxy->index(g, 0);
        const int children = m_proxy->rowCount(group);
        for (int c = 0; c < children; ++c) {
            const TreeNode *node = m_model->nodeFromIndex(m_proxy->mapToSource(m_proxy->index(c, 0, group)));
            if (node->type() != TreeNode::MemberNode)
                continue;
            const MemberItem member = node->memberItem();
            if (taken.contains(member.userid))
                continue;
            taken.insert(member.userid);
            shown.append(member);
        }
    }
    return shown;
}

void MemberTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const bool inButton = memberItemRect(8, visualRect(index)).contains(event->pos());
    const QModelIndex source = m_proxy->mapToSource(index);
    TreeNode *node = m_model->nodeFromIndex(source);
    const bool group = node->isGroup();
    if (group && node->childCount() == 0)
        return;
    if (inButton || !group) {
        // Read before toggleCheck can change it: the signal carries the requested state, so
        // unchecked or partially checked gives true and checked gives false.
        const int state = source.data(Qt::CheckStateRole).toInt();
        if (m_model->listMode() == 1)
            m_model->toggleCheck(source);
        emit itemBtnClicked(source, state != Qt::Checked);
        return;
    }
    if (isExpanded(index))
        collapse(index);
    else
        expand(index);
    // Asks the view again, so the model records the state after the change.
    m_model->setGroupExpanded(source, isExpanded(index));
}

void MemberTreeView::showEvent(QShowEvent *event)
{
    m_model->setRowWidth(width());
    QTreeView::showEvent(event);
}

void MemberTreeView::drawBranches(QPainter *, const QRect &, const QModelIndex &) const
{
}
