// The advanced dialog's page-event arguments: the usage record of "sendVdcColInfo" and the
// rights list of "SaveRightsToDoc", any text each. Nothing crashes; event parameters are the
// object's members with their texts, a list counts every entry it took as a user or a group,
// entries keep rights inside the known bits, and no host reference is left behind.

#include <cstddef>
#include <cstdint>

#include <QJsonDocument>
#include <QJsonObject>

#include <json/reader.h>
#include <json/value.h>

#include "core/comref.h"
#include "core/outsidejson.h"
#include "core/vxcorvanetelemetry.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "fuzzsupport.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostdocument.h"

namespace {

VHostDocument *s_document = nullptr;

void checkEventParams(const QString &text)
{
    const QHash<QString, QString> params = jsonToEventParams(text);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        fuzz::check(params.isEmpty(), "parameters from a text that is no object");
        return;
    }
    const QJsonObject object = document.object();
    fuzz::check(params.size() == object.size(), "parameters and members differ in number");
    QJsonObject written;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        fuzz::check(params.contains(it.key()), "a member without its parameter");
        if (it.value().isString())
            fuzz::check(params.value(it.key()) == it.value().toString(), "a text parameter changed");
        written.insert(it.key(), params.value(it.key()));
    }
    // Parameters written back as an object read back the same.
    const QString again = QString::fromUtf8(QJsonDocument(written).toJson(QJsonDocument::Compact));
    fuzz::check(jsonToEventParams(again) == params, "parameters do not read back");
}

void checkRightsList(const QByteArray &bytes)
{
    // Read as the dialog reads the page's text, comments allowed.
    Json::Value parsed;
    if (!outsidejson::parse(bytes.constData(), bytes.constData() + bytes.size(), &parsed) || !parsed.isObject())
        return;
    const Json::Value &docrights = parsed["docrights"];
    const long references = tlv::testing::outstandingReferences();
    {
        IVDocumentRights *rights = s_document->comDocument()->securityDocument()->rights();
        ComRef<IVPrincipalList> list;
        fuzz::check(SUCCEEDED(rights->principalList(list.put())) && list, "no principal list");
        for (bool company : {false, true}) {
            list->clear();
            int users = -1;
            int groups = -1;
            buildPrincipalsJsonWithRights(docrights, list.get(), company, &users, &groups);
            int count = -1;
            fuzz::check(SUCCEEDED(list->count(&count)), "the list has no count");
            fuzz::check(users >= 0 && groups >= 0, "a negative principal count");
            fuzz::check(count == users + groups, "entries taken and counted differ");
            fuzz::check(!docrights.isArray() ? count == 0 : count <= static_cast<int>(docrights.size()),
                        "more entries than the page sent");
            for (int i = 0; i < count; ++i) {
                ComRef<IVPermission> entry;
                fuzz::check(SUCCEEDED(list->item(i, entry.put())) && entry, "an entry is missing");
                fuzz::check((entry->rightsBits() & ~0xFFu) == 0, "a right outside the known bits");
                fuzz::check(entry->principalId() && entry->principalId()[0] != 0, "an entry without an id");
            }
        }
        list->clear();
    }
    fuzz::check(tlv::testing::outstandingReferences() == references, "a host reference was not released");
}

} // namespace

// Qt's JSON parser loses memory on some malformed texts (cmake/lsan.supp); the suppression
// matches only when stacks are unwound fully.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    s_document = fuzz::protectedDocument(QStringLiteral("pageevents.zel"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkEventParams(QString::fromUtf8(bytes));
    checkRightsList(bytes);
    return 0;
}
