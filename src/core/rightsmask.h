#pragma once
// The rights mask of a member on a document and its conversion to the rights server's
// operation ids.

#include <QString>

namespace Json {
class Value;
}

using RightsMask = unsigned int;
using ServerOperationId = unsigned int;

namespace rights {
constexpr RightsMask Read = 0x01;
constexpr RightsMask Edit = 0x02;
constexpr RightsMask Copy = 0x04;
constexpr RightsMask Print = 0x08;
constexpr RightsMask SaveAs = 0x10;
constexpr RightsMask NoAccess = 0x20;   // listed member without read
constexpr RightsMask Auth = 0x40;       // may manage the document's rights
constexpr RightsMask Extra = 0x80;      // a further right without a name in the client
constexpr RightsMask Full = 0xDF;
constexpr RightsMask Module = 0x3F;
constexpr RightsMask Default = 0x2F;
constexpr RightsMask Basic = 0x1F;
} // namespace rights

namespace operation {
constexpr ServerOperationId None = 0;
constexpr ServerOperationId FullControl = 1;
constexpr ServerOperationId Auth = 2;
constexpr ServerOperationId Read = 3;
constexpr ServerOperationId Edit = 4;
constexpr ServerOperationId SaveAs = 5;
constexpr ServerOperationId Copy = 6;
constexpr ServerOperationId Print = 7;
constexpr ServerOperationId Extra = 8;
constexpr ServerOperationId NoAccess = 9;
} // namespace operation

namespace principal {
constexpr int User = 2;
constexpr int Group = 3;
constexpr int Department = 4;   // id "0": all personal accounts of the suite
constexpr int Template = 5;
constexpr int Department2 = 6;
} // namespace principal

RightsMask fullRightsMask();
RightsMask defaultRightsMask();
// (r & 0x3F) is anything but "no access" alone.
bool hasRightsBeyondListed(RightsMask r);
bool isFullRights(RightsMask r);
bool hasAllBasicRights(RightsMask r);
// Keeps a member's rights consistent after changedBit was toggled: without read only
// "no access" is left, any other right brings read back; the result lies within 0x3F.
void applyRightsDependency(RightsMask changedBit, RightsMask *r);
// "G", "D" or "T" before the id of a group, department or template; other types keep the id.
QString principalKey(const QString &id, int type);

// One right, or 0xDF as a whole, to its operation id; 0 for any other value.
ServerOperationId clientToServerRights(RightsMask oneRight);
// The 32-element "operationids" array: element i is the id of bit i when set, else 0.
void rightsMaskToOperationIds(RightsMask mask, Json::Value *out);
// The rights named by an "operationids" array. Only integer ids 1 to 9 count; booleans,
// reals, strings, other numbers and non-array values add nothing.
RightsMask serverToClientRights(const Json::Value &operationIds, bool useHostConversion);
// Strings as written, integers and integral reals as all their digits; empty for everything else.
void jsonValueToQString(QString *out, const Json::Value &value);
