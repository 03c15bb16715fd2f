#pragma once
// The rights server's requests for more rights: an account asks a document's owner for
// rights, and the owner lists what was asked of them.

#include <ctime>

namespace httplib {
struct Request;
struct Response;
}

namespace zelservices {

class ServicesData;

// POST /wxapi/v2/doc/{docguid}/request {"doc_guid", "operation_ids"} with the session
// cookie. "operation_ids" is a bit set of server operation ids (bits 2 to 7) that must
// ask for a right the account does not hold yet. The document must be one the account
// can see: it holds a right on it, or the document belongs to one of its companies.
// Answers {} when the request was recorded for the owner, code 400104 when a request of
// the account for those rights is already pending. Call with the data locked; true when
// the data changed.
bool applyForMorePermission(ServicesData &data, const httplib::Request &request, httplib::Response &response,
                            std::time_t now);

// GET /wxapi/v2/requests with the session cookie: the requests pending on the documents
// the account created, {"code":0,"data":{"requests":[{"requestid","docguid","userid",
// "operation_ids","time"}]}}. Call with the data locked.
void ownerPermissionRequests(const ServicesData &data, const httplib::Request &request,
                             httplib::Response &response);

} // namespace zelservices
