/*
 * Converts between the client's bit mask of rights and the server's operation ids, and keeps a
 * mask consistent when one right is toggled. The conversion uses either the table here or the
 * host's functions: clientToServerRights chooses by product edition, while serverToClientRights is
 * told by its caller. Written arrays place each id at its bit position, but reading ORs the ids
 * together wherever they stand.
 */
#include "core/rightsmask.h"

#include <json/value.h>

#include <limits>

#include "core/outsidejson.h"

#include "ivsecuritydocument.h"
#include "vrtproduct.h"

namespace {

struct RightsOperation
{
    RightsMask right;
    ServerOperationId operation;
};

// Rows match by equality, never bit by bit. Full is a whole mask among single bits, and a
// combination such as Read with Edit (0x03) matches no row and gives operation::None.
constexpr RightsOperation kOperations[] = {
    {rights::Full, operation::FullControl}, {rights::Auth, operation::Auth},
    {rights::Read, operation::Read},        {rights::Edit, operation::Edit},
    {rights::SaveAs, operation::SaveAs},    {rights::Copy, operation::Copy},
    {rights::Print, operation::Print},      {rights::Extra, operation::Extra},
    {rights::NoAccess, operation::NoAccess},
};

bool usesHostTable()
{
    const int edition = vrt::product::versionID();
    return edition == 0 || edition == 7;
}

ServerOperationId tableToServer(RightsMask right)
{
    for (const RightsOperation &r : kOperations) {
        if (r.right == right)
            return r.operation;
    }
    return operation::None;
}

RightsMask tableToClient(ServerOperationId id)
{
    for (const RightsOperation &r : kOperations) {
        if (r.operation == id)
            return r.right;
    }
    return 0;
}

// An element read as an unsigned 32-bit id: a boolean as 0 or 1, a real within range
// without its fraction. 0 for anything else; ids outside the tables give no right there.
ServerOperationId operationIdOf(const Json::Value &element)
{
    const std::optional<qint64> id = outsidejson::integer(element, 0, std::numeric_limits<quint32>::max(),
                                                          outsidejson::Flag | outsidejson::Truncated);
    return id ? static_cast<ServerOperationId>(*id) : operation::None;
}

} // namespace

RightsMask fullRightsMask()
{
    return rights::Full;
}

RightsMask defaultRightsMask()
{
    return rights::Default;
}

bool hasRightsBeyondListed(RightsMask r)
{
    // 0x20 gives false and 0x21 gives true. An empty mask also gives true, because 0 differs from
    // 0x20. Auth and Extra are masked out first.
    return (r & rights::Module) != rights::NoAccess;
}

bool isFullRights(RightsMask r)
{
    // Compared as whole values: 0xDF and 0x3F count as full, but 0xFF does not.
    return r == rights::Module || r == rights::Full;
}

bool hasAllBasicRights(RightsMask r)
{
    return (r & rights::Basic) == rights::Basic;
}

void applyRightsDependency(RightsMask changedBit, RightsMask *r)
{
    if (!r)
        return;
    // Clearing Read in 0x07 leaves 0x06, which becomes 0x20 here: the other rights go with it.
    if (changedBit & rights::Read) {
        if (!(*r & rights::Read))
            *r = rights::NoAccess;
        *r &= rights::Module;
        return;
    }
    // Setting Edit on an empty mask gives 0x02 and then 0x03. Auth (0x40) lies outside 0x3F, so it
    // does not bring Read back and is dropped by the last step.
    if (*r & (rights::Module & ~rights::Read))
        *r |= rights::Read;
    *r &= rights::Module;
}

QString principalKey(const QString &id, int type)
{
    // The prefix keeps a group, a department and a template with the same id apart; both
    // department types share one prefix.
    switch (type) {
    case principal::Group:
        return QLatin1Char('G') + id;
    case principal::Department:
    case principal::Department2:
        return QLatin1Char('D') + id;
    case principal::Template:
        return QLatin1Char('T') + id;
    default:
        return id;
    }
}

ServerOperationId clientToServerRights(RightsMask oneRight)
{
    if (usesHostTable())
        return Client2ServerRightsOperation(oneRight);
    return tableToServer(oneRight);
}

void rightsMaskToOperationIds(RightsMask mask, Json::Value *out)
{
    if (!out)
        return;
    Json::Value ids(Json::arrayValue);
    // Bits are converted singly, so the Full row never applies here. With the table, 0x03 gives 3,
    // 4 and thirty zeros.
    for (int i = 0; i < 32; ++i) {
        const RightsMask bit = 1u << i;
        if (mask & bit)
            ids.append(Json::Value(static_cast<Json::UInt>(clientToServerRights(bit))));
        else
            ids.append(Json::Value(0));
    }
    *out = ids;
}

RightsMask serverToClientRights(const Json::Value &operationIds, bool useHostConversion)
{
    // Null passes as an empty list. Other types stop here, since indexing them by position is not
    // valid in JsonCpp.
    if (!operationIds.isArray() && !operationIds.isNull())
        return 0;
    RightsMask mask = 0;
    for (Json::ArrayIndex i = 0; i < operationIds.size(); ++i) {
        const ServerOperationId id = operationIdOf(operationIds[i]);
        // Skips the zeros that stand for unset bits, so they do not reach the host's conversion.
        if (id == operation::None)
            continue;
        mask |= useHostConversion ? Server2ClientRightsOperation(id) : tableToClient(id);
    }
    return mask;
}

void jsonValueToQString(QString *out, const Json::Value &value)
{
    if (!out)
        return;
    // A value that neither reader accepts clears *out, so no earlier text remains in it.
    if (const std::optional<QString> text = outsidejson::text(value))
        *out = *text;
    else
        *out = outsidejson::id(value).value_or(QString());
}
