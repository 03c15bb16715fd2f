#pragma once
// Panel with two header lines over a pick-mode member list of the accounts a search found.

#include <QModelIndex>
#include <QWidget>

#include "service/memberitem.h"

class MemberListView;
class QLabel;

class VxMemberItemSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxMemberItemSearchWidget(QWidget *parent = nullptr);
    ~VxMemberItemSearchWidget() override;

    // Adds the members not listed yet and re-sorts.
    void mergeMembers(const MemberItemVector &members);
    void addMember(const MemberItem &item);
    void clearMembers();
    // Only while the list is in pick mode.
    void setMemberChecked(const MemberItem &item, const bool &on);
    MemberItem memberAt(const QModelIndex &index);
    void setSearchResultLabelVisible(bool visible);
    void setValidAccountsLabelVisible(bool visible);

    MemberListView *memberList() const { return m_memberList; }

signals:
    void itemBtnClicked(QModelIndex index, bool wasUnchecked);

private:
    QLabel *m_searchResultLabel;
    QLabel *m_validAccountsLabel;
    MemberListView *m_memberList;
};
