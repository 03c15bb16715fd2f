#pragma once
// Search filter of the member tree: a group shows when its name or any of its members
// matches, and inside it only the matching members.

#include <QSortFilterProxyModel>

#include "widgets/memberfiltermatcher.h"

class MemberTreeModel;

class VxTreeviewFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VxTreeviewFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;

    QString filterText() const { return m_matcher.pattern(); }

public slots:
    // Case-insensitive fixed-string search; the rows are re-filtered in one pass.
    void setFilterText(const QString &text);
    void setFilterFixedString(const QString &pattern) { setFilterText(pattern); }

protected:
    // A row whose texts match, or a group with a matching member.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void onSourceRowsInserted(const QModelIndex &parent, int first, int last);

    MemberTreeModel *m_tree = nullptr;
    MemberFilterMatcher m_matcher;
};
