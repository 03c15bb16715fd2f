// The permission list a web account page hands back ({"docrights": [...]}): nothing crashes,
// an accepted list holds only usable entries, and writing it out again reads back the same.

#include <cstddef>
#include <cstdint>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "dialogs/permission/pagerightslist.h"
#include "fuzzsupport.h"

namespace {

// The entries as the page would write them, with the rights as operation ids.
QByteArray written(const QVector<PageRight> &entries)
{
    static const struct {
        unsigned int bit;
        int id;
    } operations[] = {{0x01, 3}, {0x02, 4}, {0x04, 6}, {0x08, 7}, {0x10, 5}, {0x20, 9}, {0x40, 2}, {0x80, 8}};
    QJsonArray list;
    for (const PageRight &e : entries) {
        QJsonArray ids;
        for (const auto &op : operations)
            if (e.rights & op.bit)
                ids.append(op.id);
        list.append(QJsonObject{{"principalid", e.id}, {"principaltype", e.type}, {"operationids", ids}});
    }
    return QJsonDocument(QJsonObject{{"docrights", list}}).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QVector<PageRight> entries;
    if (!readPageRightsText(bytes, &entries)) {
        fuzz::check(entries.isEmpty(), "a refused list leaves entries behind");
        return 0;
    }
    for (const PageRight &e : entries) {
        fuzz::check(!e.id.trimmed().isEmpty(), "an entry without a principal id");
        fuzz::check(e.type >= 2 && e.type <= 6, "an entry of an unknown principal type");
        fuzz::check(e.rights <= 0xFF, "rights beyond the mask");
    }
    QVector<PageRight> again;
    fuzz::check(readPageRightsText(written(entries), &again), "a written list is refused");
    fuzz::check(again.size() == entries.size(), "a written list changes its length");
    for (int i = 0; i < again.size() && i < entries.size(); ++i)
        fuzz::check(again.at(i).id == entries.at(i).id && again.at(i).type == entries.at(i).type
                        && again.at(i).rights == entries.at(i).rights,
                    "a written entry reads back differently");
    return 0;
}
