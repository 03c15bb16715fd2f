// The page commands of the first-generation and the advanced permission dialogs, any text
// each: "SaveRightsToDoc" to both, "changeRole" and "notifyLoadedDocRights" to the advanced
// one. Nothing crashes; the first-generation dialog's document list changes only for a list
// it can read whole, and then holds every entry read; the role switches only for an integer
// role with a text "from"; no host reference is left behind.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include <json/value.h>

#include "core/outsidejson.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/permission/pagerightslist.h"
#include "dialogs/permission/vxzelcorvanedlg.h"
#include "fuzzsupport.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"

namespace {

VHostDocument *s_document = nullptr;
VxZelCorvaneDlg *s_firstGeneration = nullptr;
VxAdvancedPermissionDlg *s_advanced = nullptr;

QStringList principalIds()
{
    QStringList ids;
    for (const VPrincipalPtr &p : s_document->data().principals)
        ids << p->id;
    return ids;
}

void saveToFirstGeneration(const QByteArray &text)
{
    const QStringList before = principalIds();
    s_firstGeneration->execCommand(QStringLiteral("SaveRightsToDoc"), QString::fromUtf8(text));
    const QStringList after = principalIds();
    QVector<PageRight> entries;
    // The text the dialog got is its UTF-8 round trip.
    if (!readPageRightsText(QString::fromUtf8(text).toUtf8(), &entries, true)) {
        fuzz::check(after == before, "a list that cannot be read changed the document");
        return;
    }
    for (const PageRight &entry : entries)
        fuzz::check(after.contains(entry.id), "an entry read from the page is not in the document");
}

void changeRole(const QByteArray &text)
{
    const QString before = s_advanced->lastPosition();
    s_advanced->execCommand(QStringLiteral("changeRole"), QString::fromUtf8(text));
    if (s_advanced->lastPosition() == before)
        return;
    Json::Value parsed;
    const QByteArray again = QString::fromUtf8(text).toUtf8();
    outsidejson::parse(again.constData(), again.constData() + again.size(), &parsed);
    fuzz::check(parsed.isObject(), "the role switched for a text that is no object");
    fuzz::check(static_cast<bool>(outsidejson::integer(parsed["roleid"], std::numeric_limits<qint64>::min(),
                                                       std::numeric_limits<qint64>::max())),
                "the role switched without an integer role");
    fuzz::check(outsidejson::text(parsed["from"]) == s_advanced->lastPosition(), "the position is not the page's");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    s_document = fuzz::protectedDocument(QStringLiteral("dialogcommands.zel"));
    s_firstGeneration = new VxZelCorvaneDlg(nullptr, 0, QString());
    s_advanced = new VxAdvancedPermissionDlg(nullptr, QString(), QString(), 0, false, QStringLiteral("start"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
    const long references = tlv::testing::outstandingReferences();
    switch (data[0] % 4) {
    case 0:
        saveToFirstGeneration(text);
        break;
    case 1:
        s_advanced->execCommand(QStringLiteral("SaveRightsToDoc"), QString::fromUtf8(text));
        break;
    case 2:
        changeRole(text);
        break;
    default:
        s_advanced->execCommand(QStringLiteral("notifyLoadedDocRights"), QString::fromUtf8(text));
        break;
    }
    fuzz::check(tlv::testing::outstandingReferences() == references, "a host reference was not released");
    return 0;
}
