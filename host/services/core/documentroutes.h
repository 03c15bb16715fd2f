#pragma once
// The rights server's document routes: a document's rights are created or replaced by its
// owner, and any signed-in account may ask what it may do with a document.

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

// GET /api/v3/docs/{docguid}/info with the session cookie "zel_sid": a known document's
// {"code": 0, "data": {"docguid", "companyid", "creatorid", "creatorname", "fileid" (the
// server's number of the document)}}, whatever the account may do with it. Call with the
// data locked; true when answered 200.
bool getDocumentInfo(const ServicesData &data, const httplib::Request &request, httplib::Response &response);

// GET /api/v3/docs/{docguid}/myright, or /api/v3/files/{fileid}/myright (byNumber), with the
// session cookie "zel_sid": what the session's account may do with a known document,
// counting its groups, departments and creatorship: the document information and "rights"
// (the mask), "operationids". An account with no right gets rights 0 and no ids. Call with
// the data locked; true when answered 200.
bool getMyDocumentRights(const ServicesData &data, const httplib::Request &request, httplib::Response &response,
                         bool byNumber = false);

} // namespace zelservices
