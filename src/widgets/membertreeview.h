#pragma once
// The member tree as a flat-looking list: group rows that open and close, member rows with
// tri-state check boxes in pick mode, and a search filter.

#include <QStringList>
#include <QTreeView>

#include "service/memberitem.h"

class MemberTreeItemDelegate;
class MemberTreeModel;
class QStyle;
class TreeNode;
class VxTreeviewFilterModel;

class MemberTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit MemberTreeView(QWidget *parent = nullptr);
    ~MemberTreeView() override;

    void setListMode(int mode);
    void setFilterText(const QString &text);
    TreeNode *nodeFromIndex(const QModelIndex &sourceIndex) const;

    void clear();
    void addGroups(const QStringList &names);
    void pinGroup(const QString &name);
    void addGroupMembers(const QString &name, const MemberItemVector &members);
    void addMemberToGroup(const QString &name, const MemberItem &member);
    // addGroupMembers off the GUI thread, the rows landing in slices of the event loop; the
    // model's fillFinished tells when they are all in.
    void addGroupMembersAsync(const QString &name, const MemberItemVector &members);
    QStringList groups() const;
    int memberCount() const;
    void setMemberCheckState(const MemberItem &member, bool checked);
    bool isMemberChecked(const MemberItem &member) const;
    // Distinct members of the groups the filter shows, in display order.
    MemberItemVector shownMembers() const;

    MemberTreeModel *treeModel() const { return m_model; }
    VxTreeviewFilterModel *filterModel() const { return m_proxy; }

signals:
    void itemCountChange(bool hasMembers);
    void itemBtnClicked(const QModelIndex &sourceIndex, bool wasUnchecked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    MemberTreeModel *m_model = nullptr;
    VxTreeviewFilterModel *m_proxy = nullptr;
    MemberTreeItemDelegate *m_delegate = nullptr;
    QStyle *m_scrollBarStyle = nullptr;
};
