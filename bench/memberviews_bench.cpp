// Member list and member tree at company scale, against Qt's stock models doing the same
// work. Usage: memberviews_bench DIR (a directory written by zelservices-gen).

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <malloc.h>

#include "benchtiming.h"

#include "vzelstyle.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreemodel.h"
#include "widgets/membertreeview.h"
#include "widgets/treenode.h"
#include "widgets/vxpermissionfiltermodel.h"
#include "widgets/vxtreeviewfiltermodel.h"

namespace {

// How long a fill in the background may take.
constexpr int kFillWaitMs = 60000;

enum BaselineRole { EmailRole = Qt::UserRole + 1, UserIdRole, RightsRole, SortRole };

struct Directory
{
    MemberItemVector members;
    QVector<QPair<QString, QVector<int>>> groups;   // name, member positions
};

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

Directory readDirectory(const QString &dir)
{
    Directory d;
    QHash<QString, int> position;
    const QJsonArray accounts = readJson(dir + QStringLiteral("/accounts.json")).value(QStringLiteral("accounts")).toArray();
    d.members.reserve(accounts.size());
    for (const QJsonValue &v : accounts) {
        const QJsonObject o = v.toObject();
        MemberItem m;
        m.nickname = o.value(QStringLiteral("nickname")).toString();
        m.userid = QString::number(o.value(QStringLiteral("userid")).toVariant().toLongLong());
        m.account = o.value(QStringLiteral("account")).toString();
        m.email = o.value(QStringLiteral("email")).toString();
        m.phonenumber = o.value(QStringLiteral("phonenumber")).toString();
        m.rights = 0x2F;
        position.insert(m.userid, d.members.size());
        d.members.append(m);
    }
    auto addGroup = [&](const QJsonObject &o) {
        QVector<int> rows;
        for (const QJsonValue &id : o.value(QStringLiteral("members")).toArray()) {
            const int p = position.value(QString::number(id.toVariant().toLongLong()), -1);
            if (p >= 0)
                rows.append(p);
        }
        if (!rows.isEmpty())
            d.groups.append({o.value(QStringLiteral("name")).toString(), rows});
    };
    for (const QJsonValue &c : readJson(dir + QStringLiteral("/companies.json")).value(QStringLiteral("companies")).toArray())
        for (const QJsonValue &dept : c.toObject().value(QStringLiteral("departments")).toArray())
            addGroup(dept.toObject());
    for (const QJsonValue &g : readJson(dir + QStringLiteral("/groups.json")).value(QStringLiteral("groups")).toArray())
        addGroup(g.toObject());
    return d;
}

// Bytes in use on the heap (freed memory that the allocator keeps does not count).
long residentBytes()
{
    return static_cast<long>(mallinfo2().uordblks);
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Lets the view lay out and paint what a change left to do.
void settle(QWidget *view)
{
    QCoreApplication::processEvents();
    view->grab();
}

void report(const char *name, double ours, double baseline, const char *target = nullptr)
{
    std::printf("%s: ratio %.3f (ours %.1f ms, baseline %.1f ms)%s%s\n", name, baseline > 0 ? ours / baseline : 0.0,
                ours, baseline, target ? "  target: " : "", target ? target : "");
    std::fflush(stdout);
}

QStandardItem *baselineMember(const MemberItem &m)
{
    auto *item = new QStandardItem;
    item->setData(m.nickname + QLatin1Char(' ') + m.email + QLatin1Char(' ') + m.phonenumber, Qt::DisplayRole);
    item->setData(m.email, EmailRole);
    item->setData(m.userid, UserIdRole);
    item->setData(m.rights, RightsRole);
    item->setData(m.email.toLower(), SortRole);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    return item;
}

void configureBaselineProxy(QSortFilterProxyModel *proxy)
{
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setRecursiveFilteringEnabled(true);
    proxy->setSortRole(SortRole);
}

MemberItemVector groupMembers(const Directory &d, const QVector<int> &rows)
{
    MemberItemVector out;
    out.reserve(rows.size());
    for (int p : rows)
        out.append(d.members.at(p));
    return out;
}

int rowsOf(const MemberListModel *model)
{
    return model->rowCount();
}

int rowsOf(const MemberTreeModel *model)
{
    return model->memberCount();
}

// A fill in the background into a shown view, against the stock fill: the GUI thread's own
// share (its CPU time), the wait for the last row and the longest GUI-thread stretch.
// prepare runs first and counts as GUI-thread work only; start starts the fill. False, with a
// message, when the fill does not end in time.
template<typename Model>
bool reportBackgroundFill(const char *what, QWidget *view, Model *model, const std::function<void()> &prepare,
                          const std::function<void()> &start, double fillAtOnce, double stockFill, double stockCpu)
{
    view->resize(400, 600);
    view->show();
    settle(view);
    bench::StallProbe probe;
    QElapsedTimer wall;
    const double cpu0 = bench::threadCpuMs();
    wall.start();
    prepare();
    probe.start();
    start();
    if (!bench::spinUntil([&] { return !model->isFilling(); }, kFillWaitMs)) {
        std::fprintf(stderr, "memberviews_bench: the %s fill in the background did not end within %d s\n", what,
                     kFillWaitMs / 1000);
        return false;
    }
    const double stall = probe.stop();
    settle(view);
    const double total = wall.nsecsElapsed() / 1e6;
    const double cpu = bench::threadCpuMs() - cpu0;
    std::printf("%s background fill: %d rows\n", what, rowsOf(model));
    report(qPrintable(QStringLiteral("%1 fill, GUI-thread time in the background").arg(what)), cpu, stockCpu,
           "at most 0.25");
    report(qPrintable(QStringLiteral("%1 fill, until the last row in the background").arg(what)), total, stockFill);
    report(qPrintable(QStringLiteral("%1 fill, longest GUI-thread stretch against the fill at once").arg(what)), stall,
           fillAtOnce, "under 50 ms");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY (written by zelservices-gen --members N --out DIRECTORY)\n", argv[0]);
        return 2;
    }
    Directory d = readDirectory(QString::fromLocal8Bit(argv[1]));
    if (d.members.isEmpty()) {
        std::fprintf(stderr, "no accounts in %s\n", argv[1]);
        return 1;
    }
    // One big team of 5,000 for the check benchmark.
    QVector<int> big;
    for (int i = 0; i < 5000 && i < d.members.size(); ++i)
        big.append(i);
    d.groups.append({QStringLiteral("Whole floor"), big});
    int nodes = 0;
    for (const auto &g : qAsConst(d.groups))
        nodes += g.second.size();
    std::printf("directory: %d members, %d groups, %d tree rows\n", d.members.size(), d.groups.size(), nodes);

    const QString narrowFrom = QStringLiteral("ar");
    const QString narrowTo = QStringLiteral("ard");
    double listWiden = 0;

    // --- Member list ---
    {
        long before = residentBytes();
        auto *view = new MemberListView;
        view->setListMode(MemberListModel::PickMode);
        view->resize(400, 600);
        const double fill = timeMs([&] { view->mergeMembers(d.members); });
        const long ourBytes = residentBytes() - before;
        const double show = timeMs([&] {
            view->show();
            settle(view);
        });

        before = residentBytes();
        QStandardItemModel stock;
        QSortFilterProxyModel stockProxy;
        configureBaselineProxy(&stockProxy);
        stockProxy.setSourceModel(&stock);
        QListView stockView;
        stockView.setModel(&stockProxy);
        stockView.resize(400, 600);
        const double stockCpu0 = bench::threadCpuMs();
        const double stockFill = timeMs([&] {
            QList<QStandardItem *> items;
            items.reserve(d.members.size());
            for (const MemberItem &m : qAsConst(d.members))
                items.append(baselineMember(m));
            stock.invisibleRootItem()->appendRows(items);
            stock.setSortRole(SortRole);
            stock.sort(0);
        });
        const double stockCpu = bench::threadCpuMs() - stockCpu0;
        const long stockBytes = residentBytes() - before;
        const double stockShow = timeMs([&] {
            stockView.show();
            settle(&stockView);
        });
        report("list fill, at once", fill, stockFill);
        report("list first show", show, stockShow, "under 50 ms");
        {
            MemberListView background;
            background.setListMode(MemberListModel::PickMode);
            if (!reportBackgroundFill(
                    "list", &background, background.memberModel(), [] {},
                    [&] { background.mergeMembersAsync(d.members); }, fill, stockFill, stockCpu))
                return 1;
        }
        std::printf("list memory per member: ours %.0f bytes, baseline %.0f bytes\n",
                    double(ourBytes) / d.members.size(), double(stockBytes) / d.members.size());

        view->filterModel()->setFilterText(narrowFrom);
        settle(view);
        stockProxy.setFilterFixedString(narrowFrom);
        settle(&stockView);
        const double narrow = timeMs([&] {
            view->filterModel()->setFilterText(narrowTo);
            settle(view);
        });
        const double stockNarrow = timeMs([&] {
            stockProxy.setFilterFixedString(narrowTo);
            settle(&stockView);
        });
        const int shown = view->model()->rowCount();
        const int stockShown = stockProxy.rowCount();
        const double widen = timeMs([&] {
            view->filterModel()->setFilterText(QString());
            settle(view);
        });
        const double stockWiden = timeMs([&] {
            stockProxy.setFilterFixedString(QString());
            settle(&stockView);
        });
        std::printf("list filter \"%s\" -> \"%s\": %d rows (baseline %d)\n", qPrintable(narrowFrom), qPrintable(narrowTo),
                    shown, stockShown);
        report("list narrowing keystroke", narrow, stockNarrow, "at most 0.25 and under 16 ms");
        report("list widening keystroke", widen, stockWiden, "under 50 ms");
        listWiden = widen;
        delete view;
    }

    // --- Member tree ---
    {
        QStringList names;
        for (const auto &g : qAsConst(d.groups))
            names.append(g.first);
        QVector<MemberItemVector> perGroup;
        for (const auto &g : qAsConst(d.groups))
            perGroup.append(groupMembers(d, g.second));

        long before = residentBytes();
        auto *view = new MemberTreeView;
        view->setListMode(1);
        view->resize(400, 600);
        const double fill = timeMs([&] {
            view->addGroups(names);
            for (int i = 0; i < names.size(); ++i)
                view->addGroupMembers(names.at(i), perGroup.at(i));
        });
        // The user id index is built off the GUI thread after the fill: counted in the memory
        // once it is in.
        view->isMemberChecked(d.members.first());
        const long ourBytes = residentBytes() - before;
        view->show();
        settle(view);

        before = residentBytes();
        QStandardItemModel stock;
        QSortFilterProxyModel stockProxy;
        configureBaselineProxy(&stockProxy);
        stockProxy.setSourceModel(&stock);
        QTreeView stockView;
        stockView.setModel(&stockProxy);
        stockView.setHeaderHidden(true);
        stockView.resize(400, 600);
        QStandardItem *stockBig = nullptr;
        const double stockCpu0 = bench::threadCpuMs();
        const double stockFill = timeMs([&] {
            QList<QStandardItem *> groups;
            for (int i = 0; i < names.size(); ++i) {
                auto *group = new QStandardItem(names.at(i));
                group->setData(names.at(i).toLower(), SortRole);
                group->setData(Qt::Unchecked, Qt::CheckStateRole);
                QList<QStandardItem *> children;
                children.reserve(perGroup.at(i).size());
                for (const MemberItem &m : perGroup.at(i))
                    children.append(baselineMember(m));
                group->appendRows(children);
                groups.append(group);
                if (names.at(i) == QLatin1String("Whole floor"))
                    stockBig = group;
            }
            stock.invisibleRootItem()->appendRows(groups);
            stock.setSortRole(SortRole);
            stock.sort(0);
        });
        const double stockCpu = bench::threadCpuMs() - stockCpu0;
        const long stockBytes = residentBytes() - before;
        stockView.show();
        settle(&stockView);
        report("tree fill, at once", fill, stockFill);
        {
            MemberTreeView background;
            background.setListMode(1);
            if (!reportBackgroundFill(
                    "tree", &background, background.treeModel(), [&] { background.addGroups(names); },
                    [&] {
                        for (int i = 0; i < names.size(); ++i)
                            background.addGroupMembersAsync(names.at(i), perGroup.at(i));
                    },
                    fill, stockFill, stockCpu))
                return 1;
        }
        std::printf("tree memory per row: ours %.0f bytes, baseline %.0f bytes\n", double(ourBytes) / nodes,
                    double(stockBytes) / nodes);

        view->setFilterText(narrowFrom);
        settle(view);
        stockProxy.setFilterFixedString(narrowFrom);
        settle(&stockView);
        const double narrow = timeMs([&] {
            view->setFilterText(narrowTo);
            settle(view);
        });
        const double stockNarrow = timeMs([&] {
            stockProxy.setFilterFixedString(narrowTo);
            settle(&stockView);
        });
        const int shown = view->shownMembers().size();
        const double widen = timeMs([&] {
            view->setFilterText(QString());
            settle(view);
        });
        const double stockWiden = timeMs([&] {
            stockProxy.setFilterFixedString(QString());
            settle(&stockView);
        });
        std::printf("tree filter \"%s\" -> \"%s\": %d distinct members shown\n", qPrintable(narrowFrom),
                    qPrintable(narrowTo), shown);
        report("tree narrowing keystroke", narrow, stockNarrow, "at most 0.12 and under 16 ms");
        report("tree widening keystroke", widen, stockWiden, "under 50 ms");
        report("tree widening keystroke against the list's", widen, listWiden, "at most 1");

        MemberTreeModel *model = view->treeModel();
        QModelIndex bigGroup;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(MemberTreeModel::NameRole).toString() == QLatin1String("Whole floor"))
                bigGroup = model->index(row, 0);
        const double check = timeMs([&] {
            model->toggleCheck(bigGroup);
            settle(view);
        });
        const double stockCheck = timeMs([&] {
            if (!stockBig)
                return;
            stockBig->setCheckState(Qt::Checked);
            for (int i = 0; i < stockBig->rowCount(); ++i)
                stockBig->child(i)->setCheckState(Qt::Checked);
            settle(&stockView);
        });
        std::printf("checked group: %d of %d members\n", model->nodeFromIndex(bigGroup)->groupInfo().checkedCount,
                    model->rowCount(bigGroup));
        report("tree check 5000-member group", check, stockCheck, "under 100 ms");
        delete view;
    }
    return 0;
}
