#pragma once
// Search filter of the member tree: a group shows when its name or any of its members
// matches, and inside it only the matching members.

#include <QSortFilterProxyModel>

#include "widgets/memberfiltermatcher.h"

class MemberTreeModel;
class TreeNode;

class VxTreeviewFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VxTreeviewFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;
    // Answered from the group's search verdict, without filtering its members into a mapping
    // (the tree view asks this of every group it lays out).
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;

    QString filterText() const { return m_matcher.pattern(); }

public slots:
    // Case-insensitive fixed-string search; the rows are re-filtered in one pass.
    void setFilterText(const QString &text);
    void setFilterFixedString(const QString &pattern) { setFilterText(pattern); }

protected:
    // A row whose texts match, or a group with a matching member.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Whether a member of the group matches the search; remembered per pattern.
    bool hasMatchingMember(const TreeNode *group) const;
    void onSourceRowsInserted(const QModelIndex &parent, int first, int last);

    MemberTreeModel *m_tree = nullptr;
    MemberFilterMatcher m_matcher;
    bool m_verdictsAhead = false;   // the matcher holds a search the mappings do not show yet
};
