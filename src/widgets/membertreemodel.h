#pragma once
// Groups with their members as a two-level tree with tri-state check boxes: checking a
// group checks its members, and a group's state follows its members.

#include <QAbstractItemModel>
#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

#include "service/memberitem.h"
#include "widgets/memberavatarcache.h"
#include "widgets/memberfillwork.h"

class TreeNode;

class MemberTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        AvatarRole = 32,
        NameRole = 33,
        EmailRole = 34,
        PhoneRole = 35,
        ListModeRole = 37,
        ExpandedRole = 43,
        NodeTypeRole = 44,
        ChildCountRole = 45,
    };

    explicit MemberTreeModel(QObject *parent = nullptr);
    ~MemberTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int listMode() const { return m_listMode; }
    void setListMode(int mode) { m_listMode = mode; }
    void setRowWidth(int width) { m_rowWidth = width; }

    void clear();
    void addGroups(const QStringList &names);
    void pinGroup(const QString &name);
    void addGroupMembers(const QString &name, const MemberItemVector &members);
    void addMemberToGroup(const QString &name, const MemberItem &member);
    // addGroupMembers with the folding, ordering and node building on a worker thread and
    // the rows inserted in slices of the event loop, each well under a frame; fillFinished
    // when every fill is in. The groups are those named at the call. Calls made before the
    // event loop comes round share one worker; they land in call order; what changes the groups or a check state (the building operations,
    // role 10) finishes the fills first, clear() drops them, so the tree always ends as the
    // synchronous calls would have left it.
    void addGroupMembersAsync(const QString &name, const MemberItemVector &members);
    bool isFilling() const { return !m_fills.isEmpty() || m_openFill; }
    // Inserts what is left of every fill now.
    void finishFill();
    QStringList groups() const;
    int memberCount() const { return m_memberCount; }
    void setMemberCheckState(const MemberItem &member, bool checked);
    bool isMemberChecked(const MemberItem &member) const;
    void toggleCheck(const QModelIndex &index);
    void setGroupExpanded(const QModelIndex &index, bool expanded);
    TreeNode *nodeFromIndex(const QModelIndex &index) const;
    QModelIndex indexOfNode(TreeNode *node) const;

signals:
    void itemCountChange(bool hasMembers);
    void fillFinished();

private:
    struct Fill;
    int applyFillBatch(Fill &fill, int maxRows);
    // Hands the calls gathered so far to a worker.
    void closeOpenFill();
    void onIconSaved(const QString &userId);
    // Places fresh children of parent in node order, in as few insertions as it takes.
    void insertChildren(TreeNode *parent, QVector<TreeNode *> fresh);
    void sortChildrenInLayout(TreeNode *parent);
    void reindexGroups();
    bool setMemberState(TreeNode *member, int state);
    void setGroupState(TreeNode *group, int state);

    // The user id index. Placed member rows wait in m_unindexed until a lookup needs them or
    // the building is done; a large batch is then indexed on a worker thread (the index moved
    // there and back), so that a company-sized fill leaves the GUI thread quickly.
    struct IndexBuild;
    using UserIdEntries = QVector<QPair<QString, TreeNode *>>;
    QList<TreeNode *> nodesOf(const QString &userId) const;
    void ensureIndexed() const;
    void addUnindexed(UserIdEntries entries) const;
    void adoptIndex() const;
    void indexLater();
    void onIndexBuilt();
    void dropIndexBuild();

    QString m_avatarPattern;
    int m_rowWidth = 0;
    TreeNode *m_root = nullptr;
    int m_listMode = 0;
    int m_memberCount = 0;
    QHash<QString, QVector<TreeNode *>> m_groupsByName;     // in row order
    mutable QMultiHash<QString, TreeNode *> m_membersByUserId;   // a member row per group holding it
    mutable QVector<UserIdEntries> m_unindexed;                // placed, not yet in the index
    mutable int m_unindexedCount = 0;
    mutable std::shared_ptr<IndexBuild> m_indexBuild;          // the index while a worker adds to it
    QFutureWatcher<void> m_indexWatcher;
    QSet<QString> m_iconsAfterIndex;                           // saved while the index was away
    MemberAvatarCache m_avatars;
    MemberFillQueue m_fills;
    std::shared_ptr<Fill> m_openFill;   // gathering calls; not in m_fills yet
    Fill *m_placing = nullptr;          // the fill whose rows are landing, in m_fills
};
