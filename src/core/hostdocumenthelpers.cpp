#include "core/hostdocumenthelpers.h"

#include <initializer_list>

#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/vxdocumentsecurity.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "vrtregistry.h"
#include "vxapplication.h"

namespace {

const QString kLoginWindowKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\officespace\\loginwin\\new");

// Fields 1 to 18 of the save-parameter records, counted from the medium (field 0).
using Field = std::int32_t;

template<class Params>
Field *field(Params &p, int index);

template<>
Field *field(ZelSaveParams &p, int index)
{
    static Field ZelSaveParams::*const kFields[] = {
        &ZelSaveParams::formatCode, &ZelSaveParams::field3,  &ZelSaveParams::field4,  &ZelSaveParams::field5,
        &ZelSaveParams::field6,     &ZelSaveParams::field7,  &ZelSaveParams::field8,  &ZelSaveParams::field9,
        &ZelSaveParams::flag,       &ZelSaveParams::field11, &ZelSaveParams::field12, &ZelSaveParams::field13,
        &ZelSaveParams::field14,    &ZelSaveParams::field15, &ZelSaveParams::field16, &ZelSaveParams::field17,
    };
    return &(p.*kFields[index - 1]);
}

template<>
Field *field(VokSaveParams &p, int index)
{
    static Field VokSaveParams::*const kFields[] = {
        &VokSaveParams::formatCode, &VokSaveParams::field3,  &VokSaveParams::field4,      &VokSaveParams::field5,
        &VokSaveParams::field6,     &VokSaveParams::field7,  &VokSaveParams::field8,      &VokSaveParams::field9,
        &VokSaveParams::flag,       &VokSaveParams::field11, &VokSaveParams::formatAgain, &VokSaveParams::field13,
        &VokSaveParams::field14,    &VokSaveParams::field15, &VokSaveParams::field16,     &VokSaveParams::field17,
        &VokSaveParams::field18,
    };
    return &(p.*kFields[index - 1]);
}

template<>
Field *field(UxSaveParams &p, int index)
{
    static Field UxSaveParams::*const kFields[] = {
        &UxSaveParams::formatCode, &UxSaveParams::field3,  &UxSaveParams::field4,  &UxSaveParams::field5,
        &UxSaveParams::field6,     &UxSaveParams::field7,  &UxSaveParams::field8,  &UxSaveParams::field9,
        &UxSaveParams::flag,       &UxSaveParams::field11, &UxSaveParams::field12, &UxSaveParams::field13,
        &UxSaveParams::field14,    &UxSaveParams::field15, &UxSaveParams::field16, &UxSaveParams::field17,
        &UxSaveParams::field18,    &UxSaveParams::field19,
    };
    return &(p.*kFields[index - 1]);
}

// Every field 0, then the format code and the listed fields 1.
template<class Params>
Params makeRecord(FileMedium *medium, int format, std::initializer_list<int> ones)
{
    Params p{};
    p.medium = medium;
    *field(p, 1) = format;
    for (int index : ones)
        *field(p, index) = 1;
    return p;
}

// A medium of kind 2 holding its own copy of path (null path for an empty one).
FileMedium fileMedium(const QString &path)
{
    FileMedium medium;
    medium.kind = VFileMediumKindFile;
    medium.path = path.isEmpty() ? nullptr : tlv::allocBstr(path);
    return medium;
}

} // namespace

void FilterMediumHandle::reset(FileMedium *medium)
{
    m_medium = medium;
}

void FilterMediumHandle::release()
{
    if (m_medium)
        _tlv_ReleaseFilterMedium(m_medium);
    m_medium = nullptr;
}

IVDocument *activeEditingDocument()
{
    IVApplication *core = VxApplication::coreApplication();
    ComRef<IVFrame> frame;
    if (!core || FAILED(core->activeFrame(frame.put())) || !frame)
        return nullptr;
    switch (frame->kind()) {
    case 1:
        return activeDocument();
    case 2: {
        ComRef<IVDocumentHost> host;
        ComRef<IVDocument> document;
        if (FAILED(core->secondDocumentHost(host.put())) || !host || FAILED(host->activeDocument(document.put())))
            return nullptr;
        // The host keeps its documents alive while they are open.
        return document.get();
    }
    default:
        return nullptr;
    }
}

namespace {

// The save-format service of the document's application, when it is there and active.
ComRef<IVSaveFormatService> activeFormatService(IUnknown *document)
{
    ComRef<IVDocument> doc = queryRef<IVDocument>(document);
    if (!doc)
        return ComRef<IVSaveFormatService>();
    ComRef<IVApplication> app;
    if (FAILED(doc->application(app.put())) || !app)
        return ComRef<IVSaveFormatService>();
    ComRef<IVSaveFormatService> service;
    if (FAILED(app->formatService(service.put())) || !service || !service->isActive())
        return ComRef<IVSaveFormatService>();
    return service;
}

// The flag of kind 1 of an information object the service handed out.
bool formatInfoFlag(HRESULT handedOut, IVFormatInfo *info)
{
    if (FAILED(handedOut) || !info)
        return false;
    int flag = 0;
    return SUCCEEDED(info->flag(1, &flag)) && flag != 0;
}

// Word processor and presentation: the document's own flag unless the service keeps its
// format information, in which case infoOf asks the service.
template <typename InfoOf>
bool saveFormatStateOf(IUnknown *document, InfoOf infoOf)
{
    if (!document)
        return false;
    ComRef<IVSaveFormatService> service = activeFormatService(document);
    if (!service)
        return false;
    ComRef<IVDocumentFormatState> state = queryRef<IVDocumentFormatState>(document);
    if (!state)
        return false;
    if (!state->usesFormatInfo())
        return state->formatFlag() != 0;
    ComRef<IVFormatInfo> info;
    const HRESULT hr = infoOf(service.get(), info.put());
    return formatInfoFlag(hr, info.get());
}

} // namespace

bool documentSaveFormatState(IVZelDocument *document)
{
    return saveFormatStateOf(document, [document](IVSaveFormatService *service, IVFormatInfo **out) {
        return service->documentInfo(document, out);
    });
}

bool documentSaveFormatStateVok(IVDocument *document)
{
    return saveFormatStateOf(document,
                             [](IVSaveFormatService *service, IVFormatInfo **out) { return service->info(out); });
}

bool documentSaveFormatStateUx(IVUxApiWorkbook *workbook)
{
    IVApplication *core = VxApplication::coreApplication();
    if (!core || !workbook)
        return false;
    ComRef<IVSaveFormatService> service;
    if (FAILED(core->formatService(service.put())) || !service || !service->isReady())
        return false;
    ComRef<IVWorkbookParts> parts = queryRef<IVWorkbookParts>(workbook);
    if (!parts)
        return false;
    // Part 5 is the macro project; it is released at once.
    ComRef<IUnknown> macros;
    return SUCCEEDED(parts->part(5, macros.put())) && macros;
}

HRESULT saveZelDocumentCopy()
{
    ComRef<IVZelDocument> zel = queryRef<IVZelDocument>(activeEditingDocument());
    if (!zel)
        return E_FAIL;
    BSTR pathText = nullptr;
    zel->fullName(&pathText);
    FileMedium medium = fileMedium(takeBstr(pathText));
    FilterMediumHandle handle(&medium);
    const int format = documentSaveFormatState(zel.get()) ? 13 : 12;
    ZelSaveParams params = makeRecord<ZelSaveParams>(&medium, format, {2, 5, 6, 9, 13});
    return zel->saveWithParams(&params);
}

HRESULT saveVokDocumentCopy()
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    ComRef<IVVokDocument> vok = queryRef<IVVokDocument>(document);
    ComRef<IVVokPresentation> presentation = queryRef<IVVokPresentation>(document);
    if (!vok || !presentation)
        return E_FAIL;
    BSTR pathText = nullptr;
    presentation->fullName(&pathText);
    FileMedium medium = fileMedium(takeBstr(pathText));
    FilterMediumHandle handle(&medium);
    VokSaveParams params = makeRecord<VokSaveParams>(&medium, 0, {2, 5, 6, 9});
    *field(params, 11) = documentSaveFormatStateVok(document) ? 7 : 6;
    return vok->saveWithParams(&params);
}

HRESULT saveUxDocumentCopy()
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    ComRef<IVUxDocument> ux = queryRef<IVUxDocument>(document);
    ComRef<IVUxApiWorkbook> workbook = queryRef<IVUxApiWorkbook>(document);
    if (!ux || !workbook)
        return E_FAIL;
    BSTR pathText = nullptr;
    workbook->fullName(&pathText);
    FileMedium medium = fileMedium(takeBstr(pathText));
    FilterMediumHandle handle(&medium);
    const int format = documentSaveFormatStateUx(workbook.get()) ? 11 : 10;
    UxSaveParams params = makeRecord<UxSaveParams>(&medium, format, {2, 5, 6, 9});
    return ux->saveWithParams(&params);
}

HRESULT saveZelDocumentCopyByPath(const QString &path, int format)
{
    IVApplication *core = VxApplication::coreApplication();
    if (!core)
        return E_FAIL;
    ComRef<IVAppObjectModel> model = queryRef<IVAppObjectModel>(core);
    if (!model)
        return E_NOINTERFACE;
    ComRef<IUnknown> automation;
    HRESULT hr = model->application(automation.put());
    if (FAILED(hr) || !automation)
        return FAILED(hr) ? hr : E_FAIL;
    ComRef<IVZelApiApplication> app;
    hr = queryInterface(automation.get(), app.put());
    if (FAILED(hr) || !app)
        return FAILED(hr) ? hr : E_NOINTERFACE;
    ComRef<IVZelApiDocument> document;
    hr = app->activeDocument(document.put());
    if (FAILED(hr) || !document)
        return FAILED(hr) ? hr : E_FAIL;

    BSTR pathText = tlv::allocBstr(path);
    BSTR password = tlv::allocBstr(QString());
    BSTR writePassword = tlv::allocBstr(QString());
    VARIANT formatValue;
    VariantInit(&formatValue);
    formatValue.vt = VT_I4;
    formatValue.lVal = format;
    hr = document->saveAs(pathText, &formatValue, 0, password, -1, writePassword, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    VariantClear(&formatValue);
    SysFreeString(writePassword);
    SysFreeString(password);
    SysFreeString(pathText);
    return hr;
}

HRESULT saveAsNormalDocZel(bool tipFlag)
{
    if (!VxApplication::coreApplication() || !activeDocument())
        return E_FAIL;
    ComRef<IVZelDocument> zel = queryRef<IVZelDocument>(activeEditingDocument());
    if (zel) {
        // Without the tip the application's own save-as runs: no record at all.
        if (!tipFlag)
            return zel->saveAsDefault();
        FileMedium medium;
        medium.kind = VFileMediumKindNone;
        ZelSaveParams params = makeRecord<ZelSaveParams>(&medium, -1, {2, 4, 5, 6, 8, 13});
        return zel->saveWithParams(&params);
    }
    ComRef<IVDocumentAux> aux = queryRef<IVDocumentAux>(activeEditingDocument());
    if (!aux)
        return E_FAIL;
    FileMedium medium = fileMedium(QString());
    FilterMediumHandle handle(&medium);
    ZelSaveParams params = makeRecord<ZelSaveParams>(&medium, 0, {2, 4, 5, 6, 13});
    return aux->saveWithParams(&params);
}

HRESULT saveAsNormalDocVok(bool tipFlag)
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    ComRef<IVVokDocument> vok = queryRef<IVVokDocument>(document);
    if (!vok)
        return E_FAIL;
    VokSaveParams params = makeRecord<VokSaveParams>(nullptr, 0, {2, 4, 5, 6});
    *field(params, 8) = tipFlag ? 1 : 0;
    return vok->saveWithParams(&params);
}

HRESULT saveAsNormalDocUx(bool tipFlag)
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    ComRef<IVUxDocument> ux = queryRef<IVUxDocument>(document);
    if (!ux)
        return E_FAIL;
    UxSaveParams params = makeRecord<UxSaveParams>(nullptr, 0, {2, 4, 5, 6});
    *field(params, 8) = tipFlag ? 1 : 0;
    return ux->saveWithParams(&params);
}

bool isOpenRecordAcceptedVok(const std::int32_t *record)
{
    return !record || (record[13] != 1 && record[13] != 2);
}

bool isOpenRecordAcceptedZel(const std::int32_t *record)
{
    Q_UNUSED(record);
    return true;
}

QString lastLoginType()
{
    return vrt::registry::value(kLoginWindowKey, QStringLiteral("last_login_type")).toString();
}
