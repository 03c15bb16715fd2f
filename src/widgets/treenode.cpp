/*
 * Holds the tree's data and its ordering. Each node stores a member or group record together with
 * a search key derived from it, and the setters rebuild that key only when the texts behind it
 * change. Sorting compares these keys and then renumbers the children, so that row can normally
 * answer from the cached position.
 */
#include "widgets/treenode.h"

#include <algorithm>

#include <QtAlgorithms>

TreeNode::TreeNode(int type, TreeNode *parent)
    : m_type(type)
    , m_parent(parent)
{
}

TreeNode::~TreeNode()
{
    // Takes the whole subtree along. The parent's list is not touched, so whoever deletes a single
    // node must unlist it first.
    qDeleteAll(m_children);
}

TreeNode *TreeNode::child(int i) const
{
    return i >= 0 && i < m_children.size() ? m_children.at(i) : nullptr;
}

void TreeNode::setMember(const MemberItem &member)
{
    // Compared before the old record is overwritten. The null test makes the first call build a
    // key even if the new texts equal the default ones; a change of check state alone skips the
    // folding.
    const bool textsChanged = member.nickname != m_member.nickname || member.email != m_member.email
                              || member.phonenumber != m_member.phonenumber || m_searchKey.text.isNull();
    m_member = member;
    if (textsChanged && m_type == MemberNode)
        m_searchKey = MemberSearchKey::forMember(m_member);
}

void TreeNode::setGroupInfo(const GroupInfo &group)
{
    const bool nameChanged = group.name != m_group.name || m_searchKey.text.isNull();
    m_group = group;
    if (nameChanged && m_type == GroupNode)
        m_searchKey = MemberSearchKey::forName(m_group.name);
}

int TreeNode::row() const
{
    if (!m_parent)
        return 0;
    // The cache counts only if that slot really holds this node; value() gives null for -1 or a
    // position past the end. Otherwise a linear search answers: a node cached at 5 whose first
    // sibling was removed is found at 4.
    if (m_parent->m_children.value(m_row) == this)
        return m_row;
    return m_parent->m_children.indexOf(const_cast<TreeNode *>(this));
}

bool TreeNode::indexOfMember(const MemberItem &member, int *row) const
{
    if (m_type != GroupNode)
        return false;
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->m_member == member) {
            if (row)
                *row = i;
            return true;
        }
    }
    return false;
}

// Nodes of different types count as equal. For groups the sortMail key was built from the group
// name.
bool TreeNode::lessThan(const TreeNode *a, const TreeNode *b)
{
    if (a->m_type != b->m_type)
        return false;
    if (a->m_type == GroupNode) {
        if (a->m_group.pinned != b->m_group.pinned)
            return a->m_group.pinned;
        return a->m_searchKey.sortMail < b->m_searchKey.sortMail;
    }
    if (a->m_type == MemberNode)
        return a->m_searchKey.sortMail < b->m_searchKey.sortMail;
    return false;
}

void TreeNode::sortChildren()
{
    std::stable_sort(m_children.begin(), m_children.end(), &TreeNode::lessThan);
    renumberFrom(0);
}

// Must follow any change of order or position, starting at the first child affected.
void TreeNode::renumberFrom(int position)
{
    for (int i = position; i < m_children.size(); ++i)
        m_children.at(i)->m_row = i;
}
