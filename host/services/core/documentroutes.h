#pragma once
// The rights server's document routes that change state: a document's rights are created
// or replaced by its owner.

namespace httplib {
struct Request;
struct Response;
}

namespace zelservices {

class ServicesData;

// PUT /api/v4/docs/{docguid}/rights {"docrights": [...], "docName", "companyid", "creatorid"}
// with the session cookie "zel_sid". An unknown document is created with the session's
// account as its creator ("creatorid", when given, must be that account; "companyid" 0 or
// one of its companies); a known one takes new rights when the account holds the
// authorise right on it. Call with the data locked; true when the data changed.
bool putDocumentRights(ServicesData &data, const httplib::Request &request, httplib::Response &response);

} // namespace zelservices
