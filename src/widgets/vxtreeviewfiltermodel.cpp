#include "widgets/vxtreeviewfiltermodel.h"

#include "widgets/membertreemodel.h"
#include "widgets/treenode.h"

VxTreeviewFilterModel::VxTreeviewFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Connected first, so it runs as soon as the mappings of the last search are gone.
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { m_verdictsAhead = false; });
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
    if (!m_matcher.setPattern(text))
        return;
    m_verdictsAhead = true;
    invalidate();
}

bool VxTreeviewFilterModel::hasMatchingMember(const TreeNode *group) const
{
    return m_matcher.acceptsCached(group->m_childMatch, [&] {
        for (const TreeNode *child : group->m_children)
            if (m_matcher.accepts(child->m_searchKey))
                return true;
        return false;
    });
}

bool VxTreeviewFilterModel::hasChildren(const QModelIndex &parent) const
{
    // Until the mappings are rebuilt for a new search, they still show the last one.
    if (!m_tree || !parent.isValid() || m_verdictsAhead)
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex source = mapToSource(parent);
    if (!source.isValid())
        return false;
    const TreeNode *node = m_tree->nodeFromIndex(source);
    if (node->type() != TreeNode::GroupNode)
        return QSortFilterProxyModel::hasChildren(parent);
    return node->childCount() > 0 && (m_matcher.isEmpty() || hasMatchingMember(node));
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
    return node->type() == TreeNode::GroupNode && hasMatchingMember(node);
}
