#include "widgets/vxtreeviewfiltermodel.h"

#include "widgets/membertreemodel.h"
#include "widgets/treenode.h"

VxTreeviewFilterModel::VxTreeviewFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void VxTreeviewFilterModel::setSourceModel(QAbstractItemModel *model)
{
    if (m_tree)
        disconnect(m_tree, nullptr, this, nullptr);
    m_tree = qobject_cast<MemberTreeModel *>(model);
    QSortFilterProxyModel::setSourceModel(model);
    if (m_tree)
        connect(m_tree, &QAbstractItemModel::rowsInserted, this, &VxTreeviewFilterModel::onSourceRowsInserted);
}

void VxTreeviewFilterModel::onSourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    // A matching member added to a group the search hides must bring the group back.
    if (m_matcher.isEmpty() || !parent.isValid() || mapFromSource(parent).isValid())
        return;
    const TreeNode *group = m_tree->nodeFromIndex(parent);
    for (int row = first; row <= last; ++row) {
        const TreeNode *node = group->child(row);
        if (node && m_matcher.accepts(node->m_searchKey)) {
            invalidate();
            return;
        }
    }
}

void VxTreeviewFilterModel::setFilterText(const QString &text)
{
    if (m_matcher.setPattern(text))
        invalidate();
}

bool VxTreeviewFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_matcher.isEmpty() || !m_tree)
        return true;
    const TreeNode *node = m_tree->nodeFromIndex(sourceParent)->child(sourceRow);
    if (!node)
        return true;
    if (m_matcher.accepts(node->m_searchKey))
        return true;
    // A group also shows for any matching member.
    for (const TreeNode *child : node->m_children)
        if (m_matcher.accepts(child->m_searchKey))
            return true;
    return false;
}
