/*
 * Holds the members of a list view, kept in step with their sort keys, an index from user id to
 * row, and counters of how many members have each right. Members arrive one at a time, as a sorted
 * merge, or through background fills that a worker sorts and the model then places batch by batch.
 * m_rows and m_keys must stay parallel, and m_rowOf must follow every shift of rows. Operations
 * that reorder or remove rows, or add them outside a fill, first call finishFill(), because a
 * running fill relies on the order it found; clear() drops the fills instead.
 */
#include "widgets/memberlistmodel.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <QSet>

#include "core/rightsmask.h"
#include "service/headiconevents.h"
#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/membersortedmerge.h"

namespace {

// The position of a key here is also its position in m_counters. The first five are single bits;
// the last is counted through isFullRights() and not by overlap.
constexpr int kRightKeys[6] = {0x01, 0x02, 0x04, 0x08, 0x10, 0xDF};

// MemberItem::operator< on the folded e-mail kept with the row.
bool memberLess(const MemberItem &a, const MemberSearchKey &ka, const MemberItem &b, const MemberSearchKey &kb)
{
    // False sorts before true, and buttonEnabled outweighs rightsEditable, which outweighs the
    // e-mail. A row with buttonEnabled false and mail "z" thus comes before one with buttonEnabled
    // true and mail "a".
    if (a.buttonEnabled != b.buttonEnabled)
        return !a.buttonEnabled;
    if (a.rightsEditable != b.rightsEditable)
        return !a.rightsEditable;
    // Equal e-mails (phone-only members have none) are equal rows: a stable sort keeps
    // them in the order they arrived.
    return ka.sortMail.compare(kb.sortMail) < 0;
}

bool isBool(const QVariant &value)
{
    // The type itself is tested, not convertibility: an int 1 is refused, and an empty QVariant is
    // no bool either, which setData() uses to tell toggling from setting.
    return value.userType() == QMetaType::Bool;
}

} // namespace

MemberListModel::MemberListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_avatarPattern(MemberAvatarCache::headIconPattern())
    , m_avatars(m_avatarPattern)
    , m_fills(
          [this] {
              // Batches of a fill place rows without counting their rights, so the counters are
              // rebuilt here, before the new count is announced.
              recountRights();
              emit itemCountChange(m_rows.size());
          },
          [this] { emit fillFinished(); })
{
    connect(HeadIconEvents::instance(), &HeadIconEvents::iconSaved, this, &MemberListModel::onIconSaved);
}


MemberListModel::~MemberListModel() = default;

void MemberListModel::onIconSaved(const QString &userId)
{
    // The cached icon goes first: whoever answers dataChanged by reading AvatarRole must not get
    // the old one.
    m_avatars.forget(userId);
    // Rows still to come of a fill are in the index already.
    const auto row = m_rowOf.constFind(userId);
    if (row == m_rowOf.constEnd() || *row >= m_rows.size())
        return;
    const QModelIndex changed = index(*row, 0);
    emit dataChanged(changed, changed, {AvatarRole});
}

int MemberListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MemberListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const MemberItem &m = m_rows.at(index.row());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return m.checkState;
    case Qt::SizeHintRole:
        return VZELStyle::dpiScaledSize(m_listMode == CompactAddMode ? QSize(300, 30) : QSize(300, 48));
    case AvatarRole:
        return m_avatars.icon(m.userid);
    case Qt::ToolTipRole:
        // The whole of what the row shows elided.
        return m_listMode == CompactAddMode ? compactMemberRowText(m.nickname, m.email, m.phonenumber)
                                            : memberRowToolTip(m);
    case NicknameRole:
        return m.nickname;
    case EmailRole:
        return m.email;
    case PhoneRole:
        return m.phonenumber;
    case ExtraTextRole:
        return m.extraText;
    case ListModeRole:
        return m_listMode;
    case MarkedRole:
        return m.marked;
    case EnabledRole:
        return m.enabled;
    case ButtonEnabledRole:
        return m.buttonEnabled;
    case RightsEditableRole:
        return m.rightsEditable;
    case RightsRole:
        return m.rights;
    case HoveredRightRole:
        return m.hoveredRight;
    default:
        return QVariant();
    }
}

bool MemberListModel::setData(const QModelIndex &given, const QVariant &value, int role)
{
    QModelIndex index = given;
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    // Roles 40 and 41 take part in the order: the fills land first, and the row is found
    // again by its user id.
    if ((role == ButtonEnabledRole || role == RightsEditableRole) && isFilling() && isBool(value)) {
        const QString userId = m_rows.at(index.row()).userid;
        finishFill();
        // Landing the fills may have moved the row, so both the write and the dataChanged below
        // must use the new index. The bool test in the condition keeps a value that is refused
        // anyway from forcing the fills to land.
        index = this->index(m_rowOf.value(userId), 0);
    }
    const int row = index.row();
    // Taken after finishFill(), since inserting rows can reallocate the vector and leave an
    // earlier reference dangling.
    MemberItem &m = m_rows[row];
    switch (role) {
    // A bool sets the state; any other value, such as the empty QVariant from onButtonClicked(),
    // toggles it. A partially checked row toggles to checked.
    case Qt::CheckStateRole:
        if (isBool(value))
            m.checkState = value.toBool() ? Qt::Checked : Qt::Unchecked;
        else
            m.checkState = m.checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        break;
    case ExtraTextRole:
        m.extraText = value.toString();
        break;
    case MarkedRole:
        if (!isBool(value))
            return false;
        m.marked = value.toBool();
        break;
    // Changing this flag or the next does not move the row, although both take part in the order.
    // The row moves at the next sortRows(), through sortMembers() or a merge that finds no plan.
    case ButtonEnabledRole:
        if (!isBool(value))
            return false;
        m.buttonEnabled = value.toBool();
        break;
    case RightsEditableRole:
        if (!isBool(value))
            return false;
        m.rightsEditable = value.toBool();
        break;
    case RightsRole:
        // Goes through changeRights() so that the counters follow; writing m.rights directly would
        // leave them behind.
        changeRights(row, value.toInt());
        break;
    case HoveredRightRole:
        m.hoveredRight = value.toInt();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

MemberItem MemberListModel::memberAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return MemberItem();
    return m_rows.at(index.row());
}

QModelIndex MemberListModel::indexOfMember(const MemberItem &member) const
{
    // While a fill lands into an empty list the index holds rows still to come too: index()
    // has none for them.
    const auto it = m_rowOf.constFind(member.userid);
    return it == m_rowOf.cend() ? QModelIndex() : index(it.value(), 0);
}

QMap<int, int> MemberListModel::rightCounters() const
{
    QMap<int, int> counters;
    for (int i = 0; i < 6; ++i)
        counters.insert(kRightKeys[i], m_counters[i]);
    return counters;
}

void MemberListModel::countRights(int rights, int delta)
{
    // Rights 0x03 change the counters of 0x01 and 0x02 by delta. The same rights must be passed
    // with -1 that were passed with +1, or the counters drift.
    for (int i = 0; i < 5; ++i)
        if (rights & kRightKeys[i])
            m_counters[i] += delta;
    if (isFullRights(static_cast<RightsMask>(rights)))
        m_counters[5] += delta;
}

void MemberListModel::changeRights(int row, int newRights)
{
    MemberItem &m = m_rows[row];
    // The old rights are taken out before they are overwritten. No signal is sent from here: the
    // callers emit dataChanged, applyToAll() once for its whole range.
    countRights(m.rights, -1);
    countRights(newRights, +1);
    m.rights = newRights;
}

void MemberListModel::reindexFrom(int row)
{
    // Rows before the given one keep their numbers. After inserting 2 rows at 3 into a list of 10,
    // entries 3 to 11 are rewritten.
    m_rowOf.reserve(m_rows.size());
    for (int i = row; i < m_rows.size(); ++i)
        m_rowOf.insert(m_rows.at(i).userid, i);
}

void MemberListModel::placeRows(int position, const MemberItemVector &rows, const QVector<MemberSearchKey> &keys)
{
    // rows must not be empty, or the last row of the range would lie before the first. rows and
    // keys must have the same length.
    beginInsertRows(QModelIndex(), position, position + rows.size() - 1);
    if (position == m_rows.size()) {
        m_rows += rows;
        m_keys += keys;
    } else {
        // Opening the whole gap with default items and copying over them shifts the tail once,
        // instead of once per row.
        m_rows.insert(position, rows.size(), MemberItem());
        m_keys.insert(position, keys.size(), MemberSearchKey());
        std::copy(rows.cbegin(), rows.cend(), m_rows.begin() + position);
        std::copy(keys.cbegin(), keys.cend(), m_keys.begin() + position);
    }
    // The index is renewed before endInsertRows(), so that a listener looking up a member already
    // finds the right row.
    reindexFrom(position);
    endInsertRows();
}

void MemberListModel::addMember(const MemberItem &member)
{
    // The fills land before the id is looked up, so a member still on its way is recognised as a
    // duplicate and ignored. A new member goes to the end, not to its sorted place.
    finishFill();
    if (m_rowOf.contains(member.userid))
        return;
    countRights(member.rights, +1);
    placeRows(m_rows.size(), {member}, {MemberSearchKey::forMember(member)});
    emit itemCountChange(m_rows.size());
}

namespace {

// The list without repeated user ids (the first kept) and without those listed, each row
// with its key, in member order (a stable sort).
void sortIncoming(const MemberItemVector &list, const QHash<QString, int> *listed, const QVariant &extraText,
                  MemberItemVector *sorted, QVector<MemberSearchKey> *sortedKeys)
{
    MemberItemVector incoming;
    incoming.reserve(list.size());
    QSet<QString> seen;
    seen.reserve(list.size());
    for (const MemberItem &m : list) {
        // Ids already seen in this list are dropped along with the listed ones. A null listed
        // skips that second test, which is how a worker sorts without touching the model's index.
        if ((listed && !listed->isEmpty() && listed->contains(m.userid)) || seen.contains(m.userid))
            continue;
        seen.insert(m.userid);
        incoming.append(m);
        if (extraText.isValid())
            incoming.last().extraText = extraText.toString();
    }
    // Keys are made once per member, so the comparisons of the sort need not fold the e-mails
    // again.
    const QVector<MemberSearchKey> incomingKeys = MemberSearchKey::forMembers(incoming);

    // Row numbers are sorted rather than the members, which keeps items and keys paired: both are
    // then copied out in the same order.
    QVector<int> order(incoming.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return memberLess(incoming.at(a), incomingKeys.at(a), incoming.at(b), incomingKeys.at(b));
    });
    sorted->reserve(order.size());
    sortedKeys->reserve(order.size());
    for (int i : qAsConst(order)) {
        sorted->append(incoming.at(i));
        sortedKeys->append(incomingKeys.at(i));
    }
}

} // namespace

// One background fill. The worker turns input into sorted, sortedKeys and rowOf; after that the
// model consumes them through placeBatch(). The model pointer is not owned.
struct MemberListModel::Fill : MemberFillQueue::Fill
{
    MemberListModel *model = nullptr;
    MemberItemVector input;
    QVariant extraText;
    MemberItemVector sorted;              // written by the worker
    QVector<MemberSearchKey> sortedKeys;
    QHash<QString, int> rowOf;            // row of each id in sorted, written by the worker
    int next = 0;                         // rows of sorted handled so far
    bool appendOnly = false;              // the model was empty when this fill began

    int placeBatch(int maxRows) override { return model->applyFillBatch(*this, maxRows); }
    // Meaningful once the worker has run: before that sorted is empty and the test already holds.
    // Duplicates that were skipped count as handled.
    bool isComplete() const override { return next >= sorted.size(); }
};

void MemberListModel::addMembers(const MemberItemVector &list)
{
    finishFill();
    MemberItemVector sorted;
    QVector<MemberSearchKey> sortedKeys;
    sortIncoming(list, &m_rowOf, QVariant(), &sorted, &sortedKeys);
    mergeSortedRows(sorted, sortedKeys);
    // mergeSortedRows() places rows without touching the counters, so they are rebuilt from all
    // rows.
    recountRights();
    emit itemCountChange(m_rows.size());
}

void MemberListModel::mergeSortedRows(const MemberItemVector &sorted, const QVector<MemberSearchKey> &sortedKeys)
{
    QVector<MemberInsertRun> runs;
    // The first test tells whether existing row i is in order after row i - 1, the second whether
    // incoming row j belongs before existing row i. The comparison is strict, so an incoming row
    // equal to an existing one goes after it. Existing mails b, d and incoming a, c call for two
    // runs, a before b and c before d.
    const bool planned = planMemberMerge(
        m_rows.size(), sorted.size(),
        [&](int i) { return !memberLess(m_rows.at(i), m_keys.at(i), m_rows.at(i - 1), m_keys.at(i - 1)); },
        [&](int j, int i) { return memberLess(sorted.at(j), sortedKeys.at(j), m_rows.at(i), m_keys.at(i)); },
        &runs);
    if (planned) {
        // Each run.at refers to the list as it stands with the earlier runs placed, so the runs
        // must go in as listed.
        for (const MemberInsertRun &run : qAsConst(runs))
            placeRows(run.at, sorted.mid(run.first, run.count), sortedKeys.mid(run.first, run.count));
        return;
    }
    // Without a plan the rows are appended and everything is sorted. The sort is stable, so
    // existing rows still precede equal new ones.
    if (!sorted.isEmpty())
        placeRows(m_rows.size(), sorted, sortedKeys);
    sortRows();
}

void MemberListModel::recountRights()
{
    std::fill(std::begin(m_counters), std::end(m_counters), 0);
    for (const MemberItem &m : qAsConst(m_rows))
        countRights(m.rights, +1);
}

void MemberListModel::addMembersAsync(const MemberItemVector &list, const QVariant &extraText)
{
    auto fill = std::make_shared<Fill>();
    fill->model = this;
    fill->input = list;
    fill->extraText = extraText;
    // Ids already listed are skipped as the rows land, against the rows of that moment. The
    // work holds the fill until it has run or is cancelled.
    fill->work.reset(new MemberFillWork([fill] {
        sortIncoming(fill->input, nullptr, fill->extraText, &fill->sorted, &fill->sortedKeys);
        // The unsorted input is no longer needed and is released while the fill waits for its
        // batches.
        fill->input = MemberItemVector();
        fill->rowOf.reserve(fill->sorted.size());
        for (int row = 0; row < fill->sorted.size(); ++row)
            fill->rowOf.insert(fill->sorted.at(row).userid, row);
    }));
    m_fills.append(fill);
}

int MemberListModel::applyFillBatch(Fill &fill, int maxRows)
{
    if (fill.next == 0) {
        // Decided once, at the first batch, and kept for the rest. Later batches rely on nothing
        // else having been inserted, moved or removed in between, since the index already names
        // their final rows.
        fill.appendOnly = m_rows.isEmpty();
        // Rows of one sorted fill into an empty model: each batch comes after the last, and
        // the index the worker made holds each row's place (rows still to come included).
        if (fill.appendOnly)
            m_rowOf = std::move(fill.rowOf);
        fill.rowOf = QHash<QString, int>();
    }
    // With 250 rows, 200 handled and batches of 100, min(50, 100) gives an end of 250.
    const int end = fill.next + std::min(fill.sorted.size() - fill.next, maxRows);
    if (fill.appendOnly) {
        // Every row of the fill goes in after the last: the rows move over from the fill,
        // into room reserved once.
        if (fill.next == 0) {
            m_rows.reserve(fill.sorted.size());
            m_keys.reserve(fill.sortedKeys.size());
        }
        // The fill is done with the batch before anyone hears of it.
        const int from = std::exchange(fill.next, end);
        // A fill that sorted to nothing stops here, before an empty range could reach
        // beginInsertRows().
        if (end == from)
            return 0;
        const int first = m_rows.size();
        beginInsertRows(QModelIndex(), first, first + end - from - 1);
        for (int i = from; i < end; ++i) {
            m_rows.append(std::move(fill.sorted[i]));
            m_keys.append(std::move(fill.sortedKeys[i]));
        }
        // m_rowOf needs no update, as it came complete from the worker. Listeners may react at
        // once, and afterwards just local values are used.
        endInsertRows();
        return end - from;
    }
    MemberItemVector rows;
    QVector<MemberSearchKey> keys;
    rows.reserve(end - fill.next);
    keys.reserve(end - fill.next);
    // The check is repeated for every batch, because members may have been added since the fill
    // was queued.
    for (int i = fill.next; i < end; ++i) {
        if (m_rowOf.contains(fill.sorted.at(i).userid))
            continue;
        rows.append(fill.sorted.at(i));
        keys.append(fill.sortedKeys.at(i));
    }
    fill.next = end;
    mergeSortedRows(rows, keys);
    // Counts rows placed, not rows handled: a batch of 100 with 30 already listed returns 70, and
    // 0 does not mean the fill is complete.
    return rows.size();
}

void MemberListModel::finishFill()
{
    m_fills.finishAll();
}

void MemberListModel::sortMembers()
{
    // sortRows() leaves this step out because applyFillBatch() reaches it through
    // mergeSortedRows(), in the middle of a fill.
    finishFill();
    sortRows();
}

void MemberListModel::sortRows()
{
    QVector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return memberLess(m_rows.at(a), m_keys.at(a), m_rows.at(b), m_keys.at(b)); });
    bool identity = true;
    for (int i = 0; i < order.size() && identity; ++i)
        identity = order.at(i) == i;
    // A list already in order sends no layout signals.
    if (identity)
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    MemberItemVector rows;
    QVector<MemberSearchKey> keys;
    rows.reserve(order.size());
    keys.reserve(order.size());
    // order maps new rows to old ones, and this is its inverse: order {2, 0, 1} gives newRowOf {1,
    // 2, 0}, so old row 0 moves to row 1.
    QVector<int> newRowOf(order.size());
    for (int i = 0; i < order.size(); ++i) {
        rows.append(m_rows.at(order.at(i)));
        keys.append(m_keys.at(order.at(i)));
        newRowOf[order.at(i)] = i;
    }
    m_rows = rows;
    m_keys = keys;
    reindexFrom(0);
    // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer to
    // it. They must be remapped before layoutChanged, or selections would stick to row numbers
    // instead of members.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to.append(index(newRowOf.at(old.row()), old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void MemberListModel::removeMemberAt(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return;
    int row = index.row();
    if (isFilling()) {
        // The fills land first; the row is found again by its user id.
        const QString userId = m_rows.at(row).userid;
        finishFill();
        row = m_rowOf.value(userId);
    }
    beginRemoveRows(QModelIndex(), row, row);
    // Rights and user id are read while the row still exists. After the removal the rows behind it
    // have moved up by one, so the index is rewritten from this row on.
    countRights(m_rows.at(row).rights, -1);
    m_rowOf.remove(m_rows.at(row).userid);
    m_rows.remove(row);
    m_keys.remove(row);
    reindexFrom(row);
    endRemoveRows();
    emit itemCountChange(m_rows.size());
}

void MemberListModel::clear()
{
    // Pending fills are dropped before the reset, so none of their rows can land in the emptied
    // list. The end of filling is announced last, when listeners already see the empty model.
    const bool filling = m_fills.drop();
    beginResetModel();
    std::fill(std::begin(m_counters), std::end(m_counters), 0);
    m_rows.clear();
    m_keys.clear();
    m_rowOf.clear();
    m_avatars.clear();
    endResetModel();
    emit itemCountChange(0);
    if (filling)
        emit fillFinished();
}

void MemberListModel::setExtraText(const QString &text)
{
    // Only the rows whose text changes are announced: after a merge that is usually none.
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        MemberItem &m = m_rows[row];
        // QString compares a null and an empty text as equal, so the null state is tested
        // separately and a change between the two still counts.
        if (m.extraText == text && m.extraText.isNull() == text.isNull())
            continue;
        m.extraText = text;
        if (first < 0)
            first = row;
        last = row;
    }
    // One signal spans the first to the last changed row: changes in rows 2 and 7 announce 2 to 7.
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, 0), {ExtraTextRole});
    emit itemCountChange(m_rows.size());
}

int MemberListModel::applyToAll(int right, bool grant)
{
    int touched = 0;
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        const MemberItem &m = m_rows.at(row);
        if (!m.rightsEditable)
            continue;
        const RightsMask old = static_cast<RightsMask>(m.rights);
        // The dependency rule gets the rights before and after the change and may adjust the
        // result. When revoking, the mask below then clears any bit that is neither in old nor in
        // NoAccess.
        RightsMask r = grant ? (old | static_cast<RightsMask>(right)) : (old & ~static_cast<RightsMask>(right));
        applyRightsDependency(old, &r);
        // Withdrawing a right never hands out another: a member without access keeps none.
        if (!grant)
            r &= old | rights::NoAccess;
        changeRights(row, static_cast<int>(r));
        // Counts editable rows, including those whose rights come out unchanged.
        ++touched;
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, 0), {RightsRole});
    emit itemCountChange(m_rows.size());
    return touched;
}

int MemberListModel::grantRightToAll(int right)
{
    return applyToAll(right, true);
}

int MemberListModel::revokeRightFromAll(int right)
{
    return applyToAll(right, false);
}

void MemberListModel::onButtonClicked(const QModelIndex &index)
{
    // The empty QVariant makes setData() toggle the check state. In other modes than these two a
    // click changes nothing here.
    if (m_listMode == PickMode)
        setData(index, QVariant(), Qt::CheckStateRole);
    else if (m_listMode == RemovableMode)
        removeMemberAt(index);
}
