#pragma once
// The evidence service: auth numbers for accounts, registered document fingerprints
// ("fileHash") per auth number, and their search. Every request must carry a valid
// evidence signature (evidencesigning.h). Registrations live as long as the process.
//
// GET  /bc/zel/file/exchange/authno/{userid}/0  {"code":2000,"data":{"authNo"}}
// POST /bc/zel/file/auth/  {"fileHash","securityFileID","zelUserId","authNo","fileType"}
//      the auth number issued to zelUserId: {"code":2000,"data":{}}; the same registration
//      again: 2001
// GET  /bc/zel/file/search/{authNo}  {"code":2000,"data":{"fileHash","authTime","zelUserId"}}
// Refusals: {"code":4001|4003|4004|4010,"msg","data":null}.

#include "evidencesigning.h"

#include <cstdint>
#include <functional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}

namespace zelservices {

using EvidenceHandler = std::function<void(const httplib::Request &, httplib::Response &)>;
using EvidenceRouteAdder = std::function<void(const char *method, const std::string &pattern, EvidenceHandler)>;
// Whether an account id names a known account (takes the server's data lock itself).
using KnownAccount = std::function<bool(std::int64_t userId)>;

// Registers the three routes through add; their state lives with the handlers. With addControl
// also GET /__control/evidence/{authNo} for tests: {"fileHash","securityFileID","zelUserId",
// "fileType"} of the registration, 404 when there is none.
void addEvidenceRoutes(const EvidenceRouteAdder &add, const EvidenceSigning &signing, long allowedSkewSeconds,
                       KnownAccount knownAccount, const EvidenceRouteAdder &addControl = nullptr);

} // namespace zelservices
