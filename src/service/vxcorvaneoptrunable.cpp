#include "service/vxcorvaneoptrunable.h"

#include <map>
#include <string>

#include <QThread>
#include <QUrl>

#include <json/reader.h>

#include "core/outsidejson.h"
#include "core/rightsrecords.h"
#include "service/curleasyhandle.h"
#include "vsecdocserverhelper.h"
#include "vsecuritydocumentclient.h"

namespace {

const QString kSignCompanyId = QStringLiteral("sign_company_id");

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString appendQueryString(const QString &url, const QMap<QString, QString> &params)
{
    if (params.isEmpty())
        return url;
    QStringList pairs;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        pairs.append(encoded(it.key()) + QLatin1Char('=') + encoded(it.value()));
    return url + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

std::atomic<int> VxCorvaneOptRunable::s_abandonedRunning{0};

VxCorvaneOptRunable::VxCorvaneOptRunable(QObject *parent)
    : QObject(parent)
{
    setAutoDelete(false);
}

void VxCorvaneOptRunable::setParams(const QString &docGuid, const QString &requestJson,
                                    const QMap<QString, QString> &params, const QString &sessionId,
                                    bool useV4)
{
    m_docGuid = docGuid;
    m_requestJson = requestJson;
    m_params = params;
    m_sessionId = sessionId;
    m_useV4 = useV4;
}

void VxCorvaneOptRunable::run()
{
    try {
        bool direct = m_useV4;
        bool signedForCompany = false;
        if (m_params.contains(kSignCompanyId)) {
            // 0, and a value that is not a number, sign for no company: the client road.
            direct = m_params.value(kSignCompanyId).toLongLong() != 0;
            signedForCompany = true;
        }
        if (direct) {
            requestDocRightsV4();
        } else {
            std::map<std::string, std::string> params;
            for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
                params[it.key().toStdString()] = it.value().toStdString();
            VSecurityDocumentClient client = signedForCompany
                                                 ? VSecurityDocumentClient(QStringLiteral("v3"),
                                                                           SecDocServerHelper::getDomain())
                                                 : VSecurityDocumentClient(false);
            client.GetRightList(m_requestJson.toStdString(), params, m_sessionId, m_result);
        }
    } catch (...) {
        // Whatever went wrong, the fetch is delivered; what it holds stands.
    }
    const std::shared_ptr<std::atomic<int>> state = m_state;
    int expected = Running;
    if (!state->compare_exchange_strong(expected, Finishing)) {
        // Released by its owner: nobody waits for the answer.
        delete this;
        s_abandonedRunning.fetch_sub(1);
        return;
    }
    // The receiver schedules the fetch's deletion: the signal leaves from the fetch's own
    // thread, so no pool thread is inside the emission when that happens. Once posted, the
    // fetch may be gone: only the shared state is touched.
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
    state->store(Finished);
}

void VxCorvaneOptRunable::abandon()
{
    // Nothing of the owner's may be reached once run() can delete the fetch.
    disconnect();
    setParent(nullptr);
    s_abandonedRunning.fetch_add(1);
    int expected = Running;
    if (m_state->compare_exchange_strong(expected, Abandoned))
        return;
    s_abandonedRunning.fetch_sub(1);
    // run() is posting its finished(); a moment at most.
    while (m_state->load() != Finished)
        QThread::yieldCurrentThread();
    delete this;
}

bool VxCorvaneOptRunable::requestDocRightsV4()
{
    CurlEasyHandle curl;
    // A pool thread must not sit on a silent server for the libcurl default: the
    // application waits for the pool when it quits.
    curl.setTimeoutSeconds(kTimeoutSeconds);
    // The session taken when the fetch was asked for: the host's service belongs to the
    // GUI thread.
    if (m_sendSessionCookie)
        curl.setCookie("zel_sid", m_sessionId.toUtf8().constData());
    const QString url = appendQueryString(
        QStringLiteral("%1/api/v4/docs/%2/rights").arg(SecDocServerHelper::getDomain(), encoded(m_docGuid)),
        m_params);
    QByteArray body;
    if (curl.get(url.toUtf8().constData(), &body).curlCode != 0)
        return false;
    Json::Value root;
    if (!outsidejson::parse(body.constData(), body.constData() + body.size(), &root) || !root.isObject())
        return false;
    // Rights of another document must never be taken for the one asked for; an answer
    // that does not name its document is the one asked for.
    const Json::Value &data = root["data"];
    if (!data.isObject() || !answersForDocument(data, m_docGuid))
        return false;
    m_result = data;
    return true;
}
