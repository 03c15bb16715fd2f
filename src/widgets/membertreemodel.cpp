/*
 * Keeps a two-level tree of groups and member rows, with a table of groups by name and an index of
 * member nodes by user id. Rows enter at once or through fills, where a worker builds and sorts
 * the nodes and applyFillBatch links them in slices. The index may lag behind the rows: new nodes
 * wait in lists until a look-up or a worker adds them, so look-ups have to go through nodesOf.
 * Adding groups or members and changing check states finish pending fills first, while clear drops
 * them.
 */
#include "widgets/membertreemodel.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <QtAlgorithms>

#include "service/headiconevents.h"
#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/membersortedmerge.h"
#include "widgets/treenode.h"

namespace {

// Member rows of the calls one fill gathers at most.
constexpr int kFillRows = 16384;
// Fewer rows than this waiting for the user id index are indexed on the spot.
constexpr int kIndexOnWorkerRows = 4096;

int derivedGroupState(int checked, int children)
{
    // Tested first so that a group without members, 0 of 0, is unchecked and not checked. Of three
    // members, 2 checked give the partial state and 3 the checked one.
    if (checked == 0)
        return Qt::Unchecked;
    return checked == children ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

MemberTreeModel::MemberTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_avatarPattern(MemberAvatarCache::headIconPattern())
    , m_root(new TreeNode(TreeNode::RootNode, nullptr))
    , m_avatars(m_avatarPattern)
    , m_fills([this] { emit itemCountChange(m_memberCount > 0); },
              [this] {
                  // Calls still gathering are a fill to come.
                  if (m_openFill)
                      return;
                  // indexLater declines while fills are running, so the rows they placed get their
                  // index build from here.
                  indexLater();
                  emit fillFinished();
              })
{
    connect(HeadIconEvents::instance(), &HeadIconEvents::iconSaved, this, &MemberTreeModel::onIconSaved);
    connect(&m_indexWatcher, &QFutureWatcherBase::finished, this, &MemberTreeModel::onIndexBuilt);
}

// While a build exists, the index lives in its data and m_membersByUserId starts out empty;
// adoptIndex brings it back.
struct MemberTreeModel::IndexBuild
{
    // Shared with the worker, which may still run when the model has dropped the build.
    struct Data
    {
        QMultiHash<QString, TreeNode *> index;
        QVector<UserIdEntries> pending;
        int pendingCount = 0;
    };
    std::shared_ptr<Data> data = std::make_shared<Data>();
    std::unique_ptr<MemberFillWork> work;
};

// The calls of addGroupMembersAsync in a row, up to kFillRows member rows: one worker builds
// the nodes of them all.
struct MemberTreeModel::Fill : MemberFillQueue::Fill
{
    MemberTreeModel *model = nullptr;
    QVector<TreeNode *> groups;            // each group of the names at the calls, in call order
    QVector<int> callOf;                   // per group: its call in inputs
    QVector<MemberItemVector> inputs;      // per call
    QVector<int> checked;                  // per call: records whose check state is 2
    QVector<QVector<TreeNode *>> nodes;    // per group, in node order; built by the worker
    UserIdEntries entries;                 // every node of nodes in placing order; by the worker
    int rows = 0;                          // member rows the calls ask for
    int group = 0;                         // position in groups and in nodes
    // Position within the current group's node list; it returns to 0 when group moves on.
    int next = 0;
    bool intoEmpty = false;                // the group at `group` had no rows when it began
    int placed = 0;                        // nodes placed: a prefix of entries
    int indexed = 0;                       // entries in the user id index already

    int placeBatch(int maxRows) override { return model->applyFillBatch(*this, maxRows); }
    bool isComplete() const override { return group >= nodes.size(); }
    // The worker's part.
    void build();

    ~Fill() override
    {
        // Nodes not placed yet belong to the fill.
        for (int g = group; g < nodes.size(); ++g)
            qDeleteAll(nodes.at(g).cbegin() + (g == group ? next : 0), nodes.at(g).cend());
    }
};

// Creates the nodes without linking them into the groups' child lists, which is left to
// applyFillBatch. A call whose name matches two groups has two entries in groups with the same
// callOf, and each group gets nodes of its own from the one input list.
void MemberTreeModel::Fill::build()
{
    QVector<QVector<MemberSearchKey>> keys(inputs.size());
    checked.fill(0, inputs.size());
    for (int call = 0; call < inputs.size(); ++call) {
        keys[call] = MemberSearchKey::forMembers(inputs.at(call));
        for (const MemberItem &m : qAsConst(inputs.at(call)))
            if (m.checkState == Qt::Checked)
                ++checked[call];
    }
    nodes.resize(groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        const MemberItemVector &input = inputs.at(callOf.at(g));
        const QVector<MemberSearchKey> &inputKeys = keys.at(callOf.at(g));
        QVector<TreeNode *> &list = nodes[g];
        list.reserve(input.size());
        for (int i = 0; i < input.size(); ++i) {
            auto *node = new TreeNode(TreeNode::MemberNode, groups.at(g));
            node->m_member = input.at(i);
            node->m_searchKey = inputKeys.at(i);
            list.append(node);
        }
        // Stable, so members that compare equal keep the order of the call, as they do in
        // insertChildren.
        std::stable_sort(list.begin(), list.end(), &TreeNode::lessThan);
        // Parent and row as they will be in a group without rows: placing there touches no node.
        for (int i = 0; i < list.size(); ++i)
            list.at(i)->m_row = i;
    }
    entries.reserve(std::accumulate(nodes.cbegin(), nodes.cend(), 0,
                                    [](int n, const QVector<TreeNode *> &list) { return n + list.size(); }));
    // The order has to match the placing order, because placed is used as a prefix length. With
    // groups of 3 and 2 nodes, after 4 placed nodes entries 0 to 3 are in the model.
    for (const QVector<TreeNode *> &list : qAsConst(nodes))
        for (TreeNode *node : list)
            entries.append({node->m_member.userid, node});
    inputs = QVector<MemberItemVector>();
}

void MemberTreeModel::onIconSaved(const QString &userId)
{
    // Forgotten before any dataChanged, since a view may ask for the avatar again as soon as it
    // hears of the change.
    m_avatars.forget(userId);
    // Its rows are told once the index is back rather than waiting for it here.
    if (m_indexBuild) {
        m_iconsAfterIndex.insert(userId);
        return;
    }
    for (TreeNode *node : nodesOf(userId)) {
        const QModelIndex changed = indexOfNode(node);
        if (changed.isValid())
            emit dataChanged(changed, changed, {AvatarRole});
    }
}

MemberTreeModel::~MemberTreeModel()
{
    m_openFill.reset();
    // Points into a fill that the queue is about to release, so it is cleared first. Nodes not yet
    // placed are deleted by their fill, not through the tree.
    m_placing = nullptr;
    m_fills.drop();
    dropIndexBuild();
    delete m_root;
}

QList<TreeNode *> MemberTreeModel::nodesOf(const QString &userId) const
{
    ensureIndexed();
    // QMultiHash returns the values of a key with the latest insertion first, so the order says
    // nothing about rows.
    return m_membersByUserId.values(userId);
}

void MemberTreeModel::ensureIndexed() const
{
    // Comes first because adopting assigns the whole hash; entries inserted before it would be
    // lost.
    adoptIndex();
    // The rows a fill has placed so far.
    if (m_placing) {
        // Only the part placed since the last look-up is added. With indexed at 200 and placed at
        // 500, entries 200 to 499 go in, and the next look-up goes on from 500.
        for (int i = m_placing->indexed; i < m_placing->placed; ++i)
            m_membersByUserId.insert(m_placing->entries.at(i).first, m_placing->entries.at(i).second);
        m_placing->indexed = m_placing->placed;
    }
    if (m_unindexed.isEmpty())
        return;
    m_membersByUserId.reserve(m_membersByUserId.size() + m_unindexedCount);
    for (const UserIdEntries &entries : qAsConst(m_unindexed))
        for (const auto &entry : entries)
            m_membersByUserId.insert(entry.first, entry.second);
    m_unindexed.clear();
    m_unindexedCount = 0;
}

void MemberTreeModel::addUnindexed(UserIdEntries entries) const
{
    m_unindexedCount += entries.size();
    m_unindexed.append(std::move(entries));
}

void MemberTreeModel::adoptIndex() const
{
    if (!m_indexBuild)
        return;
    // Runs the build here unless a worker has taken it, then waits for it.
    m_indexBuild->work->finishHere();
    m_membersByUserId = std::move(m_indexBuild->data->index);
    m_indexBuild.reset();
}

void MemberTreeModel::indexLater()
{
    // A single build runs at a time, and none during fills. Entries that are turned away stay in
    // m_unindexed for the call at the end of the fills or of the build.
    if (m_indexBuild || m_unindexed.isEmpty() || isFilling())
        return;
    // 3000 waiting entries are inserted right here, while 10000 go to a worker.
    if (m_unindexedCount < kIndexOnWorkerRows) {
        ensureIndexed();
        return;
    }
    auto build = std::make_shared<IndexBuild>();
    build->data->index = std::move(m_membersByUserId);
    build->data->pending = std::move(m_unindexed);
    build->data->pendingCount = m_unindexedCount;
    // A container that was moved from has an unspecified content, so both are emptied explicitly
    // before new entries go into them.
    m_membersByUserId.clear();
    m_unindexed.clear();
    m_unindexedCount = 0;
    // The worker stores the nodes and never reads them: they may go with clear() meanwhile.
    build->work.reset(new MemberFillWork([data = build->data] {
        data->index.reserve(data->index.size() + data->pendingCount);
        for (const UserIdEntries &entries : qAsConst(data->pending))
            for (const auto &entry : entries)
                data->index.insert(entry.first, entry.second);
        data->pending = QVector<UserIdEntries>();
    }));
    m_indexBuild = build;
    m_indexWatcher.setFuture(build->work->future());
}

void MemberTreeModel::onIndexBuilt()
{
    // The signal may come from a build that a look-up has adopted already, while a newer one is
    // still running; that one sends its own signal.
    if (m_indexBuild && !m_indexBuild->work->isDone())
        return;   // a later build
    adoptIndex();
    // Taken out of the member before the loop, because onIconSaved may add to the set again if a
    // new build has started meanwhile.
    const QSet<QString> icons = std::exchange(m_iconsAfterIndex, QSet<QString>());
    for (const QString &userId : icons)
        onIconSaved(userId);
    // Picks up the rows added while the worker held the index.
    indexLater();
}

// The waiting entries hold raw node pointers, and both callers delete the tree, so they are
// discarded and not indexed. The empty future detaches the watcher from the cancelled build, so
// its end is not reported to onIndexBuilt.
void MemberTreeModel::dropIndexBuild()
{
    if (m_indexBuild)
        m_indexBuild->work->cancel();
    m_indexBuild.reset();
    m_indexWatcher.setFuture(QFuture<void>());
    m_unindexed.clear();
    m_unindexedCount = 0;
    m_iconsAfterIndex.clear();
}

void MemberTreeModel::addGroupMembersAsync(const QString &name, const MemberItemVector &members)
{
    if (!m_openFill) {
        m_openFill = std::make_shared<Fill>();
        m_openFill->model = this;
        // Calls made until the event loop comes round join it.
        QMetaObject::invokeMethod(this, [this] { closeOpenFill(); }, Qt::QueuedConnection);
    }
    Fill &fill = *m_openFill;
    // The groups are looked up at the time of the call, so the fill keeps node pointers and no
    // names. They stay valid because clear(), which deletes the groups, also discards the open
    // fill.
    const QVector<TreeNode *> named = m_groupsByName.value(name);
    // A call without members or without a group of that name changes nothing.
    if (!named.isEmpty() && !members.isEmpty()) {
        const int call = fill.inputs.size();
        fill.inputs.append(members);
        for (TreeNode *group : named) {
            fill.groups.append(group);
            fill.callOf.append(call);
        }
        // Counts nodes and not members: 5000 members for a name that two groups share count as
        // 10000. A second such call reaches 20000, is taken in whole and closes the fill at once.
        fill.rows += members.size() * named.size();
    }
    if (fill.rows >= kFillRows)
        closeOpenFill();
}

void MemberTreeModel::closeOpenFill()
{
    // The queued call may find its fill closed already by the row limit or by finishFill. It then
    // does nothing, or closes a fill opened since, whose own queued call comes to nothing in turn.
    if (!m_openFill)
        return;
    std::shared_ptr<Fill> fill = std::move(m_openFill);
    m_openFill.reset();
    // Groups placed in row order: the view finds each next to the one before. A group named
    // in several calls keeps their order.
    QVector<int> order(fill->groups.size());
    std::iota(order.begin(), order.end(), 0);
    // With groups at rows 2, 0, 2 from calls 0, 1, 2 the order becomes 1, 0, 2: row 0 first, then
    // row 2 with call 0 before call 2. callOf is rearranged along with groups, since the two are
    // read by the same position.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return fill->groups.at(a)->m_row < fill->groups.at(b)->m_row; });
    QVector<TreeNode *> groups;
    QVector<int> callOf;
    groups.reserve(order.size());
    callOf.reserve(order.size());
    for (int i : qAsConst(order)) {
        groups.append(fill->groups.at(i));
        callOf.append(fill->callOf.at(i));
    }
    fill->groups = groups;
    fill->callOf = callOf;
    // The work holds the fill until it has run or is cancelled.
    fill->work.reset(new MemberFillWork([fill] { fill->build(); }));
    m_fills.append(fill);
}

// Places at most maxRows nodes and stays within one group, so a batch can be smaller than allowed.
// Groups of 500 and 20 nodes with maxRows 200 take batches of 200, 200, 100 and 20. The return
// value is the number of rows placed, 0 for a complete fill.
int MemberTreeModel::applyFillBatch(Fill &fill, int maxRows)
{
    if (fill.isComplete())
        return 0;
    m_placing = &fill;
    TreeNode *group = fill.groups.at(fill.group);
    QVector<TreeNode *> &list = fill.nodes[fill.group];
    const int total = list.size();
    const int first = fill.next;
    const int count = std::min(total - first, maxRows);
    if (first == 0) {
        // Added once, with the group's first batch, for all rows of the call. The count therefore
        // runs ahead of the rows until the last batch; setData finishes the fills before it relies
        // on the count.
        group->m_group.checkedCount += fill.checked.at(fill.callOf.at(fill.group));
        // Remembered for the later batches, which find the group filled by the first one and would
        // otherwise take the slower merge.
        fill.intoEmpty = group->childCount() == 0;
    }
    const bool intoEmpty = fill.intoEmpty;
    QVector<TreeNode *> batch = count == total ? std::exchange(list, QVector<TreeNode *>()) : list.mid(first, count);
    // The fill is done with the batch before anyone hears of it: a listener may clear the
    // model or finish the fills.
    fill.next = first + count;
    if (fill.next >= total) {
        ++fill.group;
        fill.next = 0;
    }
    m_memberCount += count;
    fill.placed += count;
    if (fill.isComplete()) {
        // From here on the entries wait in m_unindexed. Were the fill still registered as placing,
        // a look-up would find the same nodes in two places and index them twice.
        m_placing = nullptr;
        // Only what no look-up has indexed yet is handed over: of 1000 entries with 400 indexed,
        // the last 600.
        addUnindexed(fill.indexed == 0 ? std::move(fill.entries) : fill.entries.mid(fill.indexed));
        fill.entries = UserIdEntries();
    }
    // The group had rows of its own, so the batch has to be merged among them and the row numbers
    // set by the worker do not hold.
    if (!intoEmpty) {
        insertChildren(group, batch);
        return count;
    }
    // Sorted, each batch after the one before, parents and rows set by the worker.
    group->m_childMatch = MemberMatchCache();
    // The worker numbered the whole list from 0, so the second batch of 200 carries rows 200 to
    // 399 and is announced as just those.
    beginInsertRows(indexOfNode(group), first, first + count - 1);
    if (first == 0)
        group->m_children = std::move(batch);
    else
        group->m_children += batch;
    endInsertRows();
    return count;
}

void MemberTreeModel::finishFill()
{
    // Calls still being gathered are not in the queue yet; closing first makes them part of what
    // is finished.
    closeOpenFill();
    m_fills.finishAll();
}

TreeNode *MemberTreeModel::nodeFromIndex(const QModelIndex &index) const
{
    // An invalid index or one of another model stands for the root. This makes rowCount of an
    // invalid parent count the groups, but callers that mean a real row have to test the index
    // first.
    if (!index.isValid() || index.model() != this)
        return m_root;
    return static_cast<TreeNode *>(index.internalPointer());
}

QModelIndex MemberTreeModel::indexOfNode(TreeNode *node) const
{
    if (!node || node == m_root)
        return QModelIndex();
    const int row = node->row();
    // A node that reports a negative row has no place among its parent's children, so it gets no
    // index.
    return row < 0 ? QModelIndex() : createIndex(row, 0, node);
}

QModelIndex MemberTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeNode *child = nodeFromIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex MemberTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeNode *parentNode = nodeFromIndex(index)->parentNode();
    if (!parentNode || parentNode == m_root)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int MemberTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return nodeFromIndex(parent)->childCount();
}

int MemberTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant MemberTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeNode *node = nodeFromIndex(index);
    const bool group = node->type() == TreeNode::GroupNode;
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return group ? node->m_group.checkState : node->m_member.checkState;
    case Qt::SizeHintRole:
        return VZELStyle::dpiScaledSize(QSize(m_rowWidth, group ? 30 : 48));
    case AvatarRole:
        return m_avatars.icon(group ? QString() : node->m_member.userid);
    case Qt::ToolTipRole:
        // Rows elide long names; the tip shows them whole, as the member list's rows do.
        return group ? node->m_group.name : memberRowToolTip(node->m_member);
    case NameRole:
        return group ? node->m_group.name : node->m_member.nickname;
    case EmailRole:
        return group ? QString() : node->m_member.email;
    case PhoneRole:
        return group ? QString() : node->m_member.phonenumber;
    case ListModeRole:
        return m_listMode;
    case ExpandedRole:
        return group && node->m_group.expanded;
    case NodeTypeRole:
        return node->type();
    case ChildCountRole:
        return node->childCount();
    default:
        return QVariant();
    }
}

Qt::ItemFlags MemberTreeModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Returns whether anything changed and sends no signal; setData reports the member and its group.
// In a group of three with 2 checked, checking the last gives 3 and the checked state, and
// unchecking one again gives 2 and the partial state. The bound keeps the count between 0 and the
// number of rows.
bool MemberTreeModel::setMemberState(TreeNode *member, int state)
{
    if (member->m_member.checkState == state)
        return false;
    member->m_member.checkState = state;
    TreeNode *group = member->parentNode();
    if (group && group != m_root) {
        const int n = group->childCount();
        const int c = qBound(0, group->m_group.checkedCount + (state == Qt::Checked ? 1 : -1), n);
        group->m_group.checkState = derivedGroupState(c, n);
        group->m_group.checkedCount = c;
    }
    return true;
}

void MemberTreeModel::setGroupState(TreeNode *group, int state)
{
    group->m_group.checkState = state;
    // The partial state, or a group without rows, only stores the state, as there is nothing to
    // pass on to members.
    if (state != Qt::PartiallyChecked && group->childCount() > 0) {
        // One pass over the members and one change notice for them all: the same outcome
        // as setting each member in turn.
        int changed = 0;
        for (TreeNode *member : qAsConst(group->m_children)) {
            if (member->m_member.checkState != state) {
                member->m_member.checkState = state;
                ++changed;
            }
        }
        if (changed > 0) {
            const int n = group->childCount();
            const int c0 = group->m_group.checkedCount;
            // Moves the count by the members that really changed. With 2 of 5 checked, checking
            // the group changes 3 and gives 5; unchecking it changes 2 and gives 0. The state is
            // then derived from the count again.
            const int c = state == Qt::Checked ? qMin(n, c0 + changed) : qMax(0, c0 - changed);
            group->m_group.checkedCount = c;
            group->m_group.checkState = derivedGroupState(c, n);
        }
        const QModelIndex groupIndex = indexOfNode(group);
        emit dataChanged(index(0, 0, groupIndex), index(group->childCount() - 1, 0, groupIndex),
                         {Qt::CheckStateRole});
    }
}

bool MemberTreeModel::setData(const QModelIndex &given, const QVariant &value, int role)
{
    QModelIndex index = given;
    if (!index.isValid() || (role != Qt::CheckStateRole && role != ExpandedRole))
        return false;
    TreeNode *node = nodeFromIndex(index);
    if (role == ExpandedRole) {
        // Expanding touches neither rows nor counts, so running fills go on.
        node->m_group.expanded = value.toBool();
        emit dataChanged(index, index, {ExpandedRole});
        return true;
    }
    // A check changes a group's count against all of its members: the fills land first
    // (rows may move, the node stays).
    if (isFilling()) {
        finishFill();
        index = indexOfNode(node);
    }
    const int state = value.toInt();
    if (node->type() == TreeNode::GroupNode) {
        setGroupState(node, state);
    } else if (setMemberState(node, state)) {
        const QModelIndex parentIndex = index.parent();
        if (parentIndex.isValid())
            emit dataChanged(parentIndex, parentIndex, {Qt::CheckStateRole});
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void MemberTreeModel::clear()
{
    // drop() stands left of the || so that it runs even when calls are still being gathered.
    const bool filling = m_fills.drop() || m_openFill;
    m_openFill.reset();
    m_placing = nullptr;
    beginResetModel();
    delete m_root;
    m_root = new TreeNode(TreeNode::RootNode, nullptr);
    m_groupsByName.clear();
    dropIndexBuild();
    m_membersByUserId.clear();
    m_memberCount = 0;
    m_avatars.clear();
    endResetModel();
    // Sent after the reset has ended, so listeners find a consistent, empty model. Whoever waits
    // for a fill that was dropped still gets fillFinished.
    emit itemCountChange(false);
    if (filling)
        emit fillFinished();
}

void MemberTreeModel::reindexGroups()
{
    m_groupsByName.clear();
    // Names can repeat, so each maps to a list, here in row order; pinGroup relies on it when it
    // takes the first.
    for (TreeNode *group : qAsConst(m_root->m_children))
        m_groupsByName[group->m_group.name].append(group);
}

void MemberTreeModel::sortChildrenInLayout(TreeNode *parent)
{
    QVector<TreeNode *> sorted = parent->m_children;
    std::stable_sort(sorted.begin(), sorted.end(), &TreeNode::lessThan);
    // An order that is right already causes no layout change.
    if (sorted == parent->m_children)
        return;
    const QModelIndex parentIndex = indexOfNode(parent);
    const QList<QPersistentModelIndex> parents =
        parent == m_root ? QList<QPersistentModelIndex>() : QList<QPersistentModelIndex>{parentIndex};
    emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes of this parent's rows are collected before the move and mapped after the
    // renumbering. A selected node that goes from row 4 to row 1 keeps its pointer and gets an
    // index with row 1, so selection and expansion follow the node.
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList from;
    for (const QModelIndex &p : persistent)
        if (p.internalPointer() && nodeFromIndex(p)->parentNode() == parent)
            from.append(p);
    parent->m_children = sorted;
    parent->renumberFrom(0);
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &p : qAsConst(from)) {
        TreeNode *node = nodeFromIndex(p);
        to.append(createIndex(node->row(), p.column(), node));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

void MemberTreeModel::insertChildren(TreeNode *parent, QVector<TreeNode *> fresh)
{
    if (fresh.isEmpty())
        return;
    // The search's verdict on the parent's members no longer holds.
    parent->m_childMatch = MemberMatchCache();
    if (!std::is_sorted(fresh.cbegin(), fresh.cend(), &TreeNode::lessThan))
        std::stable_sort(fresh.begin(), fresh.end(), &TreeNode::lessThan);
    const QVector<TreeNode *> &existing = parent->m_children;
    QVector<MemberInsertRun> runs;
    // For existing rows A, C, E and fresh rows B, D the plan is one row at 1 and one at 3. The
    // second position already counts B, so the runs have to be made in the order given.
    const bool planned = planMemberMerge(
        existing.size(), fresh.size(), [&](int i) { return !TreeNode::lessThan(existing.at(i), existing.at(i - 1)); },
        [&](int j, int i) { return TreeNode::lessThan(fresh.at(j), existing.at(i)); }, &runs);
    const QModelIndex parentIndex = indexOfNode(parent);
    if (!planned) {
        const int first = parent->childCount();
        // With existing rows out of order or too many separate insertions, one append and one
        // layout change replace the runs.
        beginInsertRows(parentIndex, first, first + fresh.size() - 1);
        parent->m_children += fresh;
        parent->renumberFrom(first);
        endInsertRows();
        sortChildrenInLayout(parent);
        return;
    }
    for (const MemberInsertRun &run : qAsConst(runs)) {
        beginInsertRows(parentIndex, run.at, run.at + run.count - 1);
        if (run.at == parent->childCount()) {
            parent->m_children += fresh.mid(run.first, run.count);
        } else {
            // Opens the gap in one step and fills it after, so the rows behind it shift once per
            // run and not once per node. The null entries are gone before endInsertRows lets views
            // read the rows.
            parent->m_children.insert(run.at, run.count, nullptr);
            std::copy(fresh.cbegin() + run.first, fresh.cbegin() + run.first + run.count,
                      parent->m_children.begin() + run.at);
        }
        // Rows from the insertion on have moved. Their numbers must be right before endInsertRows,
        // as views build indexes from them in reply.
        parent->renumberFrom(run.at);
        endInsertRows();
    }
}

void MemberTreeModel::addGroups(const QStringList &names)
{
    finishFill();
    QVector<TreeNode *> fresh;
    fresh.reserve(names.size());
    for (const QString &name : names) {
        auto *group = new TreeNode(TreeNode::GroupNode, m_root);
        GroupInfo info;
        info.name = name;
        group->setGroupInfo(info);
        fresh.append(group);
    }
    // All top-level rows end up in a stable sort of the old rows followed by the new.
    insertChildren(m_root, fresh);
    // insertChildren may have merged without a full sort, and does nothing for an empty list; this
    // call guarantees the order. reindexGroups then rebuilds the name table from the final rows.
    sortChildrenInLayout(m_root);
    reindexGroups();
    for (int i = 0; i < names.size(); ++i)
        emit itemCountChange(m_memberCount > 0);
}

void MemberTreeModel::pinGroup(const QString &name)
{
    finishFill();
    const QVector<TreeNode *> named = m_groupsByName.value(name);
    if (!named.isEmpty()) {
        // Of several groups with this name only the first is pinned. It gets the flag without
        // moving or a change signal; a new group is likewise appended at the end, and its place is
        // settled by the next sort of the groups.
        named.first()->m_group.pinned = true;
        return;
    }
    auto *group = new TreeNode(TreeNode::GroupNode, m_root);
    GroupInfo info;
    info.name = name;
    info.pinned = true;
    group->setGroupInfo(info);
    const int row = m_root->childCount();
    beginInsertRows(QModelIndex(), row, row);
    m_root->m_children.append(group);
    m_root->renumberFrom(row);
    endInsertRows();
    m_groupsByName[name].append(group);
    emit itemCountChange(m_memberCount > 0);
}

void MemberTreeModel::addGroupMembers(const QString &name, const MemberItemVector &members)
{
    finishFill();
    const QVector<TreeNode *> named = m_groupsByName.value(name);
    const QVector<MemberSearchKey> keys =
        named.isEmpty() ? QVector<MemberSearchKey>() : MemberSearchKey::forMembers(members);
    // Every group of the name gets a node for every member, without a look for accounts it holds
    // already. Two such groups and 3 members make 6 nodes and raise m_memberCount by 6.
    for (TreeNode *group : named) {
        QVector<TreeNode *> fresh;
        fresh.reserve(members.size());
        UserIdEntries entries;
        entries.reserve(members.size());
        int checked = 0;
        for (int i = 0; i < members.size(); ++i) {
            const MemberItem &m = members.at(i);
            auto *node = new TreeNode(TreeNode::MemberNode, group);
            node->m_member = m;
            node->m_searchKey = keys.at(i);
            fresh.append(node);
            entries.append({m.userid, node});
            if (m.checkState == Qt::Checked)
                ++checked;
        }
        // Handed over before the rows are announced, so a listener that looks up a user id during
        // the insertion finds the new nodes.
        addUnindexed(std::move(entries));
        group->m_group.checkedCount += checked;
        m_memberCount += fresh.size();
        insertChildren(group, fresh);
    }
    indexLater();
    emit itemCountChange(m_memberCount > 0);
}

void MemberTreeModel::addMemberToGroup(const QString &name, const MemberItem &member)
{
    finishFill();
    // Also brings the index up to date, which makes the direct insert below lasting: with a build
    // still out, adopting it later would overwrite the entry.
    const QList<TreeNode *> listed = nodesOf(member.userid);
    const QVector<TreeNode *> named = m_groupsByName.value(name);
    for (TreeNode *group : named) {
        const bool holds = std::any_of(listed.cbegin(), listed.cend(),
                                       [group](const TreeNode *node) { return node->parentNode() == group; });
        if (holds)
            continue;
        auto *node = new TreeNode(TreeNode::MemberNode, group);
        node->setMember(member);
        m_membersByUserId.insert(member.userid, node);
        if (member.checkState == Qt::Checked)
            ++group->m_group.checkedCount;
        ++m_memberCount;
        insertChildren(group, {node});
        // One row per call, in the first group of the name that lacks the member. If the first of
        // two such groups holds it, the second gets it, and a further call adds nothing.
        break;
    }
    emit itemCountChange(m_memberCount > 0);
}

QStringList MemberTreeModel::groups() const
{
    QStringList names;
    names.reserve(m_root->childCount());
    for (const TreeNode *group : qAsConst(m_root->m_children))
        names.append(group->m_group.name);
    return names;
}

void MemberTreeModel::setMemberCheckState(const MemberItem &member, bool checked)
{
    finishFill();
    // The first row of the member in each group that lists it.
    QHash<TreeNode *, TreeNode *> firstInGroup;
    for (TreeNode *node : nodesOf(member.userid)) {
        TreeNode *&first = firstInGroup[node->parentNode()];
        // The nodes come in no row order, so the lowest row is searched. A member at rows 2 and 5
        // of one group and row 0 of another is set at row 2 and at row 0.
        if (!first || node->row() < first->row())
            first = node;
    }
    for (TreeNode *node : qAsConst(firstInGroup))
        setData(indexOfNode(node), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

bool MemberTreeModel::isMemberChecked(const MemberItem &member) const
{
    // Does not finish the fills: the answer covers the rows placed so far, and one checked row in
    // any group is enough.
    const QList<TreeNode *> nodes = nodesOf(member.userid);
    return std::any_of(nodes.cbegin(), nodes.cend(),
                       [](const TreeNode *node) { return node->m_member.checkState == Qt::Checked; });
}

void MemberTreeModel::toggleCheck(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int s = index.data(Qt::CheckStateRole).toInt();
    // A partially checked group becomes checked first, and a second toggle unchecks it.
    setData(index, s != Qt::Checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void MemberTreeModel::setGroupExpanded(const QModelIndex &index, bool expanded)
{
    setData(index, expanded, ExpandedRole);
}
