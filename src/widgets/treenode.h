#pragma once
// A node of the member tree: the root, a group (department, team, "Recent") or a member.

#include <QString>
#include <QVector>

#include "service/memberitem.h"
#include "widgets/memberfiltermatcher.h"

struct GroupInfo
{
    QString id;
    QString name;
    int value = 0;
    int checkedCount = 0;   // member children whose check state is 2
    int checkState = 0;     // 0, 1 partly, 2
    bool expanded = false;
    bool pinned = false;    // sorts before unpinned groups
};

class TreeNode
{
public:
    enum Type { RootNode = 0, GroupNode = 1, MemberNode = 2 };

    // The node is not listed among the parent's children until the model places it; a node
    // deletes the children it lists. Plain objects: a company tree holds some 150,000.
    TreeNode(int type, TreeNode *parent);
    ~TreeNode();
    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;

    int type() const { return m_type; }
    TreeNode *parentNode() const { return m_parent; }
    bool isGroup() const { return m_type == GroupNode; }
    MemberItem memberItem() const { return m_member; }
    GroupInfo groupInfo() const { return m_group; }
    int childCount() const { return m_children.size(); }
    TreeNode *child(int i) const;
    void setMember(const MemberItem &member);
    void setGroupInfo(const GroupInfo &group);
    // Position among the parent's children; 0 without a parent, -1 when the parent does not
    // list this node.
    int row() const;
    // Group nodes only: whether a child holds a member with that user id, and where.
    bool indexOfMember(const MemberItem &member, int *row) const;
    // Stable sort: pinned groups first, then groups by name and members by e-mail, ignoring case.
    void sortChildren();

    static bool lessThan(const TreeNode *a, const TreeNode *b);

private:
    friend class MemberTreeModel;
    friend class VxTreeviewFilterModel;

    void renumberFrom(int position);

    int m_type;
    TreeNode *m_parent;
    QVector<TreeNode *> m_children;
    GroupInfo m_group;
    MemberItem m_member;
    int m_row = -1;                 // cached position among the parent's children
    MemberSearchKey m_searchKey;    // folded texts of roles 33 to 35
    MemberMatchCache m_childMatch;  // groups: whether a member child matches the search
};
