/*
 * Registers the web fixture routes through the adder the caller passes in and answers them with
 * files, a fixed empty object, a redirect or a picture drawn on the spot. The page, report and
 * redirect handlers use no account data and run without a lock. The picture handler holds the
 * shared data mutex from its first line, because it works with pointers into ServicesData.
 * Refusals leave through one JSON error shape with an HTTP status and a separate service code.
 */
#include "pageroutes.h"

#include "servicesdata.h"
#include "servicesserver.h"

#include <httplib.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

#include <fstream>
#include <regex>
#include <sstream>

namespace zelservices {

namespace {

void pageError(httplib::Response &response, int status, int code, const std::string &msg)
{
    Json::Value body(Json::objectValue);
    body["result"] = "error";
    body["code"] = code;
    body["msg"] = msg;
    response.status = status;
    response.set_content(compactJson(body), "application/json");
}

// The route pattern admits only .html, .js and .css names, so a name that fails the first two
// tests is a style sheet. Another extension in the pattern needs its own case here.
std::string contentType(const std::string &file)
{
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".html") == 0)
        return "text/html; charset=utf-8";
    if (file.size() > 3 && file.compare(file.size() - 3, 3, ".js") == 0)
        return "application/javascript; charset=utf-8";
    return "text/css; charset=utf-8";
}

void servePage(const httplib::Request &request, httplib::Response &response)
{
    // Both parts come from the route pattern: one of four folder names, and a file name with no
    // slash and a single dot before its extension.
    const std::string path = pagesFolder() + "/" + std::string(request.matches[1]) + "/"
                             + std::string(request.matches[2]);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        pageError(response, 404, 404, "notFound");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    response.status = 200;
    response.set_content(bytes.str(), contentType(path).c_str());
}

void redirectToLoopback(const httplib::Request &request, httplib::Response &response)
{
    // regex_match must cover the whole text, so a loopback prefix alone is not enough: after the
    // fourth number only a port or the slash may follow. A missing "to" reads as empty text and is
    // refused too.
    static const std::regex loopback(R"(http://127\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}(:[0-9]{1,5})?/[A-Za-z0-9_./?=&%-]*)");
    const std::string to = request.get_param_value("to");
    if (!std::regex_match(to, loopback)) {
        pageError(response, 400, 400001, "invalidParameter: to");
        return;
    }
    response.set_redirect(to, 302);
}

} // namespace

std::string pagesFolder()
{
    return ZELSERVICES_PAGES_DIR;
}

std::string documentCodePicture(const std::string &docGuid)
{
    // 21 x 21 cells of 8 pixels: the three corner squares of a code, the rest from the
    // guid's digest, so that each document has a picture of its own.
    constexpr int cells = 21;
    constexpr int cell = 8;
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(docGuid), QCryptographicHash::Sha256);
    QImage image(cells * cell, cells * cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With 21 cells a corner covers 0 to 6 and 14 to 20. The last condition leaves the bottom
    // right corner out, so three squares remain.
    auto inFinder = [](int x, int y) {
        const auto corner = [](int v) { return v < 7 || v >= cells - 7; };
        return corner(x) && corner(y) && !(x >= cells - 7 && y >= cells - 7);
    };
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            bool dark;
            if (inFinder(x, y)) {
                const int fx = x < 7 ? x : x - (cells - 7);
                const int fy = y < 7 ? y : y - (cells - 7);
                // The distance to the nearest edge of the 7 x 7 square, 0 at the border and 3 in
                // the centre. Only ring 1 stays light: fx 1, fy 3 gives 1, while fx 2, fy 3 gives
                // 2 and is dark.
                const int ring = qMin(qMin(fx, fy), qMin(6 - fx, 6 - fy));
                dark = ring != 1;
            } else {
                // The digest has 256 bits for 441 cells, so the bits repeat: x 8, y 12 is cell
                // 260, which takes bit 4 of byte 0.
                const int bit = (y * cells + x) % (digest.size() * 8);
                dark = (static_cast<unsigned char>(digest.at(bit / 8)) >> (bit % 8)) & 1;
            }
            if (dark)
                painter.fillRect(x * cell, y * cell, cell, cell, Qt::black);
        }
    }
    painter.end();
    image.setText(QStringLiteral("docguid"), QString::fromStdString(docGuid));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

// The picture handler captures data and dataMutex by reference, so both must outlive the routes.
void addPageRoutes(const PageRouteAdder &add, ServicesData &data, std::mutex &dataMutex)
{
    add("GET", R"(/(newdlg|newdlg_ep|webdlg|pagekit)/([A-Za-z0-9_-]+\.(?:html|js|css)))", servePage);
    add("POST", "/pagekit/report", [](const httplib::Request &, httplib::Response &response) {
        response.status = 200;
        response.set_content("{}", "application/json");
    });
    add("GET", "/pagekit/redirect", redirectToLoopback);
    add("GET", R"(/wxapi/v1/doc/([^/]+)/qrcode)", [&data, &dataMutex](const httplib::Request &request,
                                                                     httplib::Response &response) {
        std::lock_guard<std::mutex> lock(dataMutex);
        const Account *account =
            data.sessionAccount(cookieValue(request.get_header_value("Cookie"), "zel_sid"));
        if (!account) {
            pageError(response, 401, 400000, "userNotLogin");
            return;
        }
        const Document *document = data.document(request.matches[1]);
        if (!document) {
            pageError(response, 404, 400003, "documentNotFound");
            return;
        }
        // Company membership alone is not enough here; the account needs rights that grant access.
        if (!ServicesData::grantsAccess(data.rightsOf(*account, *document))) {
            pageError(response, 403, 40300200, "noPermission");
            return;
        }
        response.status = 200;
        response.set_content(documentCodePicture(document->docGuid), "image/png");
    });
}

} // namespace zelservices
