// The JSON texts of the two exported functions: CorvaneDealDocumentOpen's text, and
// CorvaneDealDocumentSave's text and server answer, on a plain and a protected stand-in
// document. No main window is shown, so no tip waits for a person; the result is always one
// of the codes the host knows.

#include <cstddef>
#include <cstdint>

#include <json/value.h>

#include "fuzzsupport.h"
#include "ivdocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"

extern "C" HRESULT CorvaneDealDocumentOpen(IVDocument *document, const char16_t *jsonText);
extern "C" HRESULT CorvaneDealDocumentSave(IVDocument *document, const char16_t *jsonText,
                                           const Json::Value *response, void *);

namespace {

VHostDocument *s_plain = nullptr;
VHostDocument *s_protected = nullptr;

bool isKnownResult(HRESULT hr)
{
    switch (static_cast<std::uint32_t>(hr)) {
    case 0x00000000u: // S_OK
    case 0x80070057u: // E_INVALIDARG
    case 0x80004005u: // E_FAIL
    case 0x80004001u: // E_NOTIMPL
    case 0xFFF40009u: // handled
    case 0xFFF40017u: // message suppressed
    case 0x00020001u: // the user acted
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    VHostCore *core = VHostCore::instance();
    core->setPromptHandler([](int, const QString &) { return false; });
    core->signIn(QStringLiteral("5"), QStringLiteral("reader"), QString(), QStringLiteral("88"));
    s_plain = core->newDocument(fuzz::rootFolder() + QStringLiteral("/plain.zdoc"));
    core->save(s_plain);
    s_protected = core->newDocument(fuzz::rootFolder() + QStringLiteral("/protected.zdoc"));
    core->save(s_protected);
    VHostDocumentData &d = s_protected->data();
    d.docGuid = QStringLiteral("guid-fuzz");
    d.creatorId = 77;
    d.owner = VPrincipal{QStringLiteral("77"), 2, 0xDF, QStringLiteral("owner")};
    d.principals.append(std::make_shared<VPrincipal>(VPrincipal{QStringLiteral("5"), 2, 0x01, QString()}));
    d.rightsEnabled = true;
    return 0;
}

// Input: the text, then optionally a NUL and the save's server answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const auto *utf16 = reinterpret_cast<const char16_t *>(text.utf16());

    Json::Value answer;
    bool hasAnswer = false;
    if (split >= 0) {
        const QByteArray rest = bytes.mid(split + 1);
        hasAnswer = fuzz::parseJson(rest.constData(), static_cast<std::size_t>(rest.size()), &answer);
    }

    const long references = tlv::testing::outstandingReferences();
    for (VHostDocument *doc : {s_plain, s_protected}) {
        IVDocument *document = doc->comDocument();
        fuzz::check(isKnownResult(CorvaneDealDocumentOpen(document, utf16)), "an open result the host does not know");
        fuzz::check(isKnownResult(CorvaneDealDocumentSave(document, utf16, hasAnswer ? &answer : nullptr, nullptr)),
                    "a save result the host does not know");
    }
    fuzz::check(isKnownResult(CorvaneDealDocumentOpen(nullptr, utf16)), "an open result without a document");
    fuzz::check(tlv::testing::outstandingReferences() == references, "a host reference was not released");
    return 0;
}
