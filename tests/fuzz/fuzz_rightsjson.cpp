// A rights answer as JSON text: "operationids" arrays to rights masks, and the principal
// records of "docrights" onto a protected stand-in document's rights object and back.

#include <cstddef>
#include <cstdint>

#include <json/value.h>

#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "fuzzsupport.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostdocument.h"

namespace {

// Made once at start-up and reused for every input, so whatever one run puts on its rights object
// is still there in the next.
VHostDocument *s_document = nullptr;

IVDocumentRights *documentRights()
{
    return s_document->comDocument()->securityDocument()->rights();
}

void checkOperationIds(const Json::Value &ids)
{
    const RightsMask mask = serverToClientRights(ids, false);
    fuzz::check((mask & ~0xFFu) == 0, "a right outside the known bits");
    if (!ids.isArray())
        fuzz::check(mask == 0, "rights from a value that is not an array");
    // The result is dropped: this call only runs the other setting of the flag over the same
    // array.
    serverToClientRights(ids, true);
    // The array written for a mask names the same rights again.
    Json::Value written;
    rightsMaskToOperationIds(mask, &written);
    fuzz::check(written.size() == 32, "an operation id array that is not 32 long");
    // Compares masks, not arrays, since the input may list ids in another order or repeat them and
    // still give the same mask.
    fuzz::check(serverToClientRights(written, false) == (mask & 0xFFu), "a mask changed through its operation ids");
}

void walk(const Json::Value &value, int depth)
{
    QString text;
    jsonValueToQString(&text, value);
    // The test follows the text conversion, so a value at depth 9 is still converted but its
    // children are not visited. With the root at depth 0, this bounds the recursion.
    if (depth > 8)
        return;
    if (value.isArray()) {
        checkOperationIds(value);
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            walk(value[i], depth + 1);
    } else if (value.isObject()) {
        for (const std::string &name : value.getMemberNames())
            walk(value[name], depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    s_document = fuzz::protectedDocument(QStringLiteral("rights.zel"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Json::Value value;
    if (!fuzz::parseJson(reinterpret_cast<const char *>(data), size, &value))
        return 0;
    walk(value, 0);

    // The document stays open between inputs and may hold references of its own, so the balance is
    // measured against this count and not against zero.
    const long references = tlv::testing::outstandingReferences();
    // An object supplies its "docrights" member, and any other value is itself taken as the list,
    // so a bare array works too. The isObject test must come first: operator[] with a name throws
    // on an array or a number. On an object without the member it inserts null, which is then what
    // gets applied.
    const Json::Value &principals = value.isObject() ? value["docrights"] : value;
    IVDocumentRights *rights = documentRights();
    // Drops the principals the previous input left, so that a result depends on this input alone
    // and a failure can be reproduced from it.
    rights->clearPrincipals();
    int users = 0;
    int others = 0;
    applyPrincipalsToRightsCounting(principals, rights, false, &users, &others);
    fuzz::check(users >= 0 && others >= 0, "a negative principal count");
    Json::Value out;
    rightsToDocRightsJson(rights, &out);
    currentRightsJson(rights, &out);
    applyPrincipalsToRights(principals, rights, true);
    fuzz::check(tlv::testing::outstandingReferences() == references, "a host reference was not released");
    return 0;
}
