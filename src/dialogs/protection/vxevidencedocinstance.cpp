#include "dialogs/protection/vxevidencedocinstance.h"

#include "vcommand.h"
#include "vcommands.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <json/value.h>
#include <json/writer.h>

#include "core/documentfunctions.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/evidencerequests.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"

namespace {

const QString kFilePathPrefix = QStringLiteral("/bc/zel/file");

// Usage records of document authentication (category 7).
constexpr int kUsageCategory = 7;
constexpr int kUsageAuthRequest = 18;
constexpr int kUsageSearch = 19;
constexpr int kUsageExchange = 20;

void sendEvidenceUsage(int id)
{
    sendUsageEventArgs(kUsageCategory, id, QString(), QString());
}

// One path segment as it goes on the wire and into the signature.
QString pathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString compactJson(const Json::Value &value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return QString::fromStdString(Json::writeString(writer, value));
}

} // namespace

VxEvidenceDocInstance *VxEvidenceDocInstance::instance()
{
    static VxEvidenceDocInstance *s_instance = new VxEvidenceDocInstance;
    return s_instance;
}

int VxEvidenceDocInstance::evidenceState(const QString &id)
{
    if (id.isEmpty())
        return EvidenceNone;
    return evidenceInfo(id).state;
}

void VxEvidenceDocInstance::setEvidenceState(const QString &id, int state)
{
    if (!id.isEmpty())
        m_records[id].state = state;
}

VxEvidenceDocInfo VxEvidenceDocInstance::evidenceInfo(const QString &id)
{
    if (id.isEmpty())
        return VxEvidenceDocInfo();
    return m_records[id];
}

void VxEvidenceDocInstance::setEvidenceInfo(const QString &id, const VxEvidenceDocInfo &info)
{
    if (!id.isEmpty())
        m_records.insert(id, info);
}

void VxEvidenceDocInstance::removeEvidence(const QString &id)
{
    if (!id.isEmpty())
        m_records.remove(id);
}

bool VxEvidenceDocInstance::isSupportDocAuthenticate() const
{
    return ::isSupportDocAuthenticate();
}

int VxEvidenceDocInstance::exchangeAuthNo(QString *authNo)
{
    sendEvidenceUsage(kUsageExchange);
    const QString path = QStringLiteral("%1/exchange/authno/%2/%3")
                             .arg(kFilePathPrefix, pathSegment(currentUserId()), QString::number(0));
    Json::Value reply;
    if (!requestExchangeAuthNo(path, &reply))
        return EvidenceRequestFailed;
    return exchangeAuthNoReply(reply, authNo);
}

int VxEvidenceDocInstance::authEvidenceDoc(const QString &authNo, const QByteArray &data)
{
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    // Only documents with account protection are registered.
    if (!security || security->protectionCount() == 0)
        return EvidenceRefused;

    Json::Value fields(Json::objectValue);
    fields["securityFileID"] = documentGuid(document).toStdString();
    fields["zelUserId"] = currentUserId().toStdString();
    fields["authNo"] = authNo.toStdString();
    fields["fileType"] = QFileInfo(activeDocumentFileName()).suffix().toLower().toStdString();
    const QString body = compactJson(fields);
    // A value the canonical text cannot carry (";", "=", "%") is not sent at all.
    if (!evidenceRequestFields(body.toUtf8(), nullptr, nullptr))
        return EvidenceRefused;

    sendEvidenceUsage(kUsageAuthRequest);
    Json::Value reply;
    if (!requestAuthEvidence(kFilePathPrefix + QStringLiteral("/auth/"), &data, body, &reply))
        return EvidenceRequestFailed;
    return authEvidenceReply(reply);
}

int VxEvidenceDocInstance::searchEvidenceDoc(const QString &evidenceId, VxEvidenceDocInfo *info)
{
    sendEvidenceUsage(kUsageSearch);
    const QString path = QStringLiteral("%1/search/%2").arg(kFilePathPrefix, pathSegment(evidenceId));
    Json::Value reply;
    if (!requestSearchEvidence(path, &reply))
        return EvidenceRequestFailed;
    return searchEvidenceReply(reply, info);
}

void VxEvidenceDocInstance::updateEvidenceOfDocument(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security || !security->hasEvidence())
        return;
    const QString id = evidenceIdOfDocument(document);
    VxEvidenceDocInfo record;
    // Evidence the service did not confirm is never shown as authenticated.
    record.state = EvidenceNotVerified;
    BSTR text = nullptr;
    if (SUCCEEDED(security->evidenceData(&text))) {
        const QString dna = sm3Hex(tlv::fromBstr(text).toUtf8());
        if (searchEvidenceDoc(id, &record) == EvidenceSucceeded && !dna.isEmpty())
            record.state = dna == record.fileHash ? EvidenceAuthenticated : EvidenceTampered;
    }
    SysFreeString(text);
    setEvidenceInfo(id, record);
}

void VxEvidenceDocInstance::searchEvidenceDocResult()
{
    updateEvidenceOfDocument(activeDocument());
    // The status bar's authentication label shows the state just read.
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    if (VCommand *label = commands ? commands->command(QStringLiteral("StatusAuthenticateLabelCommand")) : nullptr)
        label->update();
}

bool isSupportDocAuthenticate()
{
    return QCoreApplication::applicationName() == QLatin1String("zel");
}

QString evidenceIdOfDocument(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security || !security->hasEvidence())
        return QString();
    BSTR id = nullptr;
    if (FAILED(security->evidenceId(&id)))
        return QString();
    const QString text = tlv::fromBstr(id);
    SysFreeString(id);
    return text;
}
