#pragma once
// The rows of a member list: one account per row, indexed by user id, with counters of
// how many rows hold each right.

#include <QAbstractListModel>
#include <QHash>
#include <QMap>
#include <QVector>

#include "service/memberitem.h"
#include "widgets/memberavatarcache.h"
#include "widgets/memberfiltermatcher.h"
#include "widgets/memberfillwork.h"

class MemberListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        AvatarRole = 32,
        NicknameRole = 33,
        EmailRole = 34,
        PhoneRole = 35,
        ExtraTextRole = 36,
        ListModeRole = 37,
        MarkedRole = 38,
        EnabledRole = 39,
        ButtonEnabledRole = 40,
        RightsEditableRole = 41,
        RightsRole = 42,
        HoveredRightRole = 46,
    };
    enum ListMode { PickMode = 1, CompactAddMode = 2, RemovableMode = 3, RightsGridMode = 4 };

    explicit MemberListModel(QObject *parent = nullptr);
    ~MemberListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    int listMode() const { return m_listMode; }
    void setListMode(int mode) { m_listMode = mode; }

    MemberItem memberAt(const QModelIndex &index) const;
    QModelIndex indexOfMember(const MemberItem &member) const;
    MemberItemVector members() const { return m_rows; }
    QMap<int, int> rightCounters() const;

    // Appends the member unless its user id is listed.
    void addMember(const MemberItem &member);
    // Merges the members not yet listed, then orders all rows by MemberItem::operator<.
    void addMembers(const MemberItemVector &list);
    // The same merge with the folding and ordering on a worker thread and the rows inserted
    // in slices of the event loop, each well under a frame; fillFinished when every fill
    // is in. With a valid extraText every merged row carries it. Calls queue up and land in
    // call order. Whatever changes the set or the order of the rows (adding, removing,
    // sorting, roles 40 and 41) finishes the fills first, clear() drops them: the result is
    // always that of the synchronous merge at the moment of the call.
    void addMembersAsync(const MemberItemVector &list, const QVariant &extraText = QVariant());
    bool isFilling() const { return !m_fills.isEmpty(); }
    // Inserts what is left of every fill now.
    void finishFill();
    void removeMemberAt(const QModelIndex &index);
    void clear();
    void setExtraText(const QString &text);
    // On every row with editable rights; the number of those rows.
    int grantRightToAll(int right);
    int revokeRightFromAll(int right);
    void onButtonClicked(const QModelIndex &index);
    // Orders the rows by MemberItem::operator<; a layout change when the order changes.
    void sortMembers();

    const MemberSearchKey &searchKeyAt(int row) const { return m_keys.at(row); }

signals:
    void itemCountChange(int count);
    void fillFinished();

private:
    struct Fill;
    int applyFillBatch(Fill &fill, int maxRows);
    void recountRights();
    // sortMembers without finishing the fills (the fills sort with it).
    void sortRows();
    // Places rows already in member order among the rows, as one merge.
    void mergeSortedRows(const MemberItemVector &sorted, const QVector<MemberSearchKey> &sortedKeys);

    void onIconSaved(const QString &userId);
    void countRights(int rights, int delta);
    void changeRights(int row, int newRights);
    int applyToAll(int right, bool grant);
    void placeRows(int position, const MemberItemVector &rows, const QVector<MemberSearchKey> &keys);
    void reindexFrom(int row);

    QString m_avatarPattern;
    int m_counters[6] = {0, 0, 0, 0, 0, 0};   // read, edit, copy, print, save as, full control
    int m_listMode = 0;
    MemberItemVector m_rows;
    QVector<MemberSearchKey> m_keys;
    QHash<QString, int> m_rowOf;
    MemberAvatarCache m_avatars;
    MemberFillQueue m_fills;
};
