#pragma once
// The rights server's web pages as fixtures: the page addresses the module's web views
// load, served from the pages folder; the pages' reports of what the bridge gave them;
// a loopback redirect for the tests of page origins; and the documents' WeChat
// mini-program code pictures.

#include <functional>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
struct Response;
}

namespace zelservices {

class ServicesData;

using PageHandler = std::function<void(const httplib::Request &, httplib::Response &)>;
using PageRouteAdder = std::function<void(const char *method, const std::string &pattern, PageHandler handler)>;

// GET /{newdlg,newdlg_ep,webdlg,pagekit}/<file>: the fixture file, 404 when there is none.
// POST /pagekit/report: {} (the request log keeps what the page sent).
// GET /pagekit/redirect?to=http://127.x.y.z[:port]/path: 302 to that loopback address.
// GET /wxapi/v1/doc/{docguid}/qrcode with the session cookie: a PNG for a document the
//     account may open; its text "docguid" names the document.
void addPageRoutes(const PageRouteAdder &add, ServicesData &data, std::mutex &dataMutex);

// The folder with the fixture pages.
std::string pagesFolder();
// The PNG of a document's code: a pattern drawn from the guid, with the text "docguid".
std::string documentCodePicture(const std::string &docGuid);

} // namespace zelservices
