#pragma once
// A list of accounts in one of the member list modes (pick, compact add, removable, rights
// grid), with the operations the permission dialogs call.

#include <QListView>
#include <QMap>

#include "service/memberitem.h"

class MemberListItemDelegate;
class MemberListModel;
class QStyle;
class VxPermissionFilterModel;

class MemberListView : public QListView
{
    Q_OBJECT

public:
    explicit MemberListView(QWidget *parent = nullptr);
    ~MemberListView() override;

    void setListMode(int mode);
    MemberItemVector members() const;
    int memberCount() const;
    QMap<int, int> rightCounters() const;
    bool containsMember(const MemberItem &member) const;
    MemberItem memberAt(const QModelIndex &index) const;
    MemberItem memberByUserId(const QString &userId) const;
    QModelIndex indexOfMember(const MemberItem &member) const;

    void addMember(const MemberItem &member);
    void mergeMembers(const MemberItemVector &list);
    // mergeMembers with the work off the GUI thread and the rows landing in slices of the
    // event loop; the view stays usable and its filter applies to rows as they land. The
    // model's fillFinished tells when they are all in.
    void mergeMembersAsync(const MemberItemVector &list);
    bool replaceMembers(MemberListView *source, bool unused);
    void removeMember(const MemberItem &member);
    void clearMembers();
    void sortMembers();
    void setExtraText(const QString &text);
    void setMemberChecked(const MemberItem &member, bool checked);
    void setMemberButtonEnabled(const MemberItem &member, bool enabled);
    void setMemberRightsEditable(const MemberItem &member, bool editable);
    void setMemberRights(const MemberItem &member, int rights);
    int grantRightToAll(int right);
    int revokeRightFromAll(int right);
    // Copies the rights of the rows that source lists too; the signed-in account's row only
    // with includeCurrentUser.
    bool syncRightsFrom(MemberListView *source, bool includeCurrentUser);
    static int memberRowHeight();

    MemberListModel *memberModel() const { return m_model; }
    VxPermissionFilterModel *filterModel() const { return m_proxy; }

signals:
    void itemClicked(const QModelIndex &index);
    void itemBtnClicked(const QModelIndex &index, bool wasUnchecked);
    void itemBtnAboutToClicked(const QModelIndex &index, bool wasUnchecked);
    void itemCountChange(int count);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    MemberListItemDelegate *m_delegate = nullptr;
    MemberListModel *m_model = nullptr;
    VxPermissionFilterModel *m_proxy = nullptr;
    QStyle *m_scrollBarStyle = nullptr;
    QString m_extraText;
    bool m_extraTextAfterFill = false;
};
