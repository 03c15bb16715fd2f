#include "vcomdocument.h"

#include <QFileInfo>

#include "vcomapplication.h"
#include "vcomsecurity.h"
#include "vdocformats.h"
#include "vhostcore_p.h"

VComDocument::VComDocument(VHostDocument *doc)
    : m_doc(doc)
    , m_app(doc->appName())
    , m_security(new VComSecurityDocument(doc))
    , m_passwords(new VComDocumentPasswords(doc))
{
    m_security->hostRef();
    m_passwords->hostRef();
}

VComDocument::~VComDocument()
{
    m_security->hostUnref();
    m_passwords->hostUnref();
}

unsigned int VComDocument::objectType()
{
    if (m_app == QLatin1String("vok"))
        return VObjectTypeVokDocument;
    if (m_app == QLatin1String("ux"))
        return VObjectTypeUxDocument;
    return VObjectTypeZelDocument;
}

HRESULT VComDocument::application(IVApplication **out)
{
    TLV_FORCED_RESULT("application");
    if (!m_doc) {
        if (out)
            *out = nullptr;
        return E_FAIL;
    }
    return tlv::handOut<IVApplication>(VHostCore::instance()->application(), out);
}

HRESULT VComDocument::registerNotifyFilter(IVCoreNotifyFilter *filter)
{
    if (!m_doc)
        return E_FAIL;
    return VHostCorePrivate::get()->addFilter(m_doc->d_func()->filters, filter);
}

HRESULT VComDocument::unregisterNotifyFilter(IVCoreNotifyFilter *filter)
{
    if (!m_doc)
        return E_FAIL;
    return VHostCorePrivate::get()->removeFilter(m_doc->d_func()->filters, filter);
}

HRESULT VComDocument::addCoreNotify(int code, IVCoreNotify *notify)
{
    if (!notify)
        return E_POINTER;
    if (!m_doc)
        return E_FAIL;
    auto &list = m_doc->d_func()->coreNotifies;
    const QPair<int, IVCoreNotify *> entry(code, notify);
    if (list.contains(entry))
        return S_FALSE;
    list.append(entry);
    return S_OK;
}

HRESULT VComDocument::removeCoreNotify(int code, IVCoreNotify *notify)
{
    if (!m_doc)
        return E_FAIL;
    return m_doc->d_func()->coreNotifies.removeAll(qMakePair(code, notify)) > 0 ? S_OK : S_FALSE;
}

HRESULT VComDocument::queryService(REFIID riid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    TLV_FORCED_RESULT("queryService");
    if (riid == IVDocumentPasswords::iid() || riid == IVDocReadOnlyInfo::iid())
        return m_passwords->QueryInterface(riid, out);
    return E_NOINTERFACE;
}

HRESULT VComDocument::folderPath(BSTR *out)
{
    TLV_FORCED_RESULT("folderPath");
    if (!m_doc) {
        if (out)
            *out = nullptr;
        return E_FAIL;
    }
    return tlv::bstrOut(out, m_doc->folderPath());
}

HRESULT VComDocument::fileName(BSTR *out)
{
    TLV_FORCED_RESULT("fileName");
    if (!m_doc) {
        if (out)
            *out = nullptr;
        return E_FAIL;
    }
    return tlv::bstrOut(out, m_doc->fileName());
}

HRESULT VComDocument::close(int saveChanges)
{
    TLV_FORCED_RESULT("close");
    if (!m_doc)
        return E_FAIL;
    if (saveChanges && m_doc->isModified()) {
        const HRESULT hr = VHostCore::instance()->save(m_doc);
        if (FAILED(hr))
            return hr;
    }
    VHostCore::instance()->closeDocument(m_doc);
    return S_OK;
}

HRESULT VComDocument::close()
{
    // The automation document's close: an operation of its own for the tests.
    TLV_FORCED_RESULT("automationClose");
    return close(0);
}

int VComDocument::hardwareEncryptCount() { return m_doc ? m_doc->d_func()->hardwareEncrypt : 0; }

HRESULT VComDocument::setHardwareEncrypt(int on)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->d_func()->hardwareEncrypt = on ? 1 : 0;
    return S_OK;
}

// The first-generation road: its caller marks nothing, the switch itself counts as a change.
HRESULT VComDocument::setHardwareEncrypted(int on)
{
    const HRESULT hr = setHardwareEncrypt(on);
    if (SUCCEEDED(hr))
        m_doc->setModified(true);
    return hr;
}

HRESULT VComDocument::updateState(int)
{
    if (!m_doc)
        return E_FAIL;
    VDocInfoChangeRecord record;
    record.securityChanged = 1;
    VHostCorePrivate::get()->notifyDocument(m_doc, VNotifyDocumentInfoChanged, &record);
    return S_OK;
}

IVSecurityDocument *VComDocument::securityDocument()
{
    return tlv::isInterfaceEnabled(IVSecurityDocument::iid()) ? m_security : nullptr;
}

IVSecurityNotifier *VComDocument::securityNotifier()
{
    return tlv::isInterfaceEnabled(IVSecurityNotifier::iid()) ? m_security : nullptr;
}

int VComDocument::isModified() { return m_doc && m_doc->isModified() ? 1 : 0; }

HRESULT VComDocument::setModified(int modified)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->setModified(modified != 0);
    return S_OK;
}

HRESULT VComDocument::saveWithParams(void *params)
{
    TLV_FORCED_RESULT("saveWithParams");
    if (!m_doc)
        return E_FAIL;
    return VHostCorePrivate::get()->saveWithParams(m_doc, params);
}

namespace {

// A workbook's macro project: only its presence is asked for.
class VComMacroProject : public VComObject, public IUnknown
{
public:
    TLV_COM_OBJECT

protected:
    void *comInterface(REFIID riid) override
    {
        return riid == IUnknown::iid() ? static_cast<IUnknown *>(this) : nullptr;
    }
};

} // namespace

int VComDocument::usesFormatInfo() { return m_app == QLatin1String("zel") ? 1 : 0; }

int VComDocument::formatFlag() { return m_doc && m_doc->data().hasMacros ? 1 : 0; }

HRESULT VComDocument::part(int index, IUnknown **out)
{
    TLV_FORCED_RESULT("part");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    if (index != 5 || !m_doc->data().hasMacros)
        return S_FALSE;
    auto *project = new VComMacroProject;
    const HRESULT hr = tlv::handOut<IUnknown>(project, out);
    if (FAILED(hr))
        delete project;
    return hr;
}

int VComDocument::isAuthenticationBroken()
{
    return m_doc && m_doc->data().isAuthenticationBroken() ? 1 : 0;
}

HRESULT VComDocument::saveAsDefault()
{
    TLV_FORCED_RESULT("saveAsDefault");
    if (!m_doc)
        return E_FAIL;
    return VHostCore::instance()->saveAsDefault(m_doc);
}

HRESULT VComDocument::fullName(FileMedium *out)
{
    TLV_FORCED_RESULT("fullName");
    if (!out)
        return E_POINTER;
    *out = FileMedium{};
    if (!m_doc)
        return E_FAIL;
    if (!m_doc->filePath().isEmpty()) {
        out->kind = VFileMediumKindFile;
        out->path = tlv::allocBstr(m_doc->filePath());
    }
    return S_OK;
}

HRESULT VComDocument::fullName(BSTR *out)
{
    TLV_FORCED_RESULT("fullName");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc || m_doc->filePath().isEmpty())
        return E_FAIL;
    return tlv::bstrOut(out, m_doc->filePath());
}

int VComDocument::fileFormat() { return m_doc ? m_doc->formatCode() : -1; }

HRESULT VComDocument::save()
{
    if (!m_doc)
        return E_FAIL;
    return VHostCore::instance()->save(m_doc);
}

HRESULT VComDocument::saveAs(BSTR path, const VARIANT *format, int lockComments, BSTR password, int addToRecent,
                             BSTR writePassword, int readOnlyRecommended, int embedFonts, int saveNativePictureFormat,
                             int saveFormsData, int saveAsAoceLetter, int, int insertLineBreaks,
                             int allowSubstitutions, int, int addBiDiMarks)
{
    if (!m_doc)
        return E_FAIL;
    if (!format || format->vt != VT_I4 || tlv::fromBstr(path).isEmpty())
        return E_INVALIDARG;
    // The host keeps no comments, fonts, forms data or recent list: a copy that asks for one
    // of them is refused rather than written without it. addToRecent -1 is the default.
    if (lockComments || readOnlyRecommended || embedFonts || saveNativePictureFormat || saveFormsData
        || saveAsAoceLetter || insertLineBreaks || allowSubstitutions || addBiDiMarks
        || (addToRecent != 0 && addToRecent != -1))
        return E_NOTIMPL;
    return VHostCore::instance()->automationSaveAs(m_doc, tlv::fromBstr(path), format->lVal, tlv::fromBstr(password),
                                                   tlv::fromBstr(writePassword));
}

HRESULT VComDocument::workbook(IVUxApiWorkbook **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    return queryInterface(static_cast<IVDocument *>(this), out);
}

int VComDocument::sharedFlag() { return m_doc && m_doc->data().sharedWorkbook ? 1 : 0; }

HRESULT VComDocument::encryptionProvider(BSTR *out)
{
    if (!m_doc) {
        if (out)
            *out = nullptr;
        return E_FAIL;
    }
    return tlv::bstrOut(out, m_doc->data().encryption.provider);
}

HRESULT VComDocument::encryptionAlgorithm(BSTR *out)
{
    if (!m_doc) {
        if (out)
            *out = nullptr;
        return E_FAIL;
    }
    return tlv::bstrOut(out, m_doc->data().encryption.algorithm);
}

HRESULT VComDocument::encryptionKeyLength(int *out)
{
    if (!out)
        return E_POINTER;
    *out = 0;
    if (!m_doc)
        return E_FAIL;
    *out = m_doc->data().encryption.keyLength;
    return S_OK;
}

HRESULT VComDocument::encryptProperties(VARIANT_BOOL *out)
{
    if (!out)
        return E_POINTER;
    *out = VARIANT_FALSE;
    if (!m_doc)
        return E_FAIL;
    *out = m_doc->data().encryption.encryptProperties ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT VComDocument::setEncryptionOptions(BSTR provider, BSTR algorithm, int keyLength, VARIANT *properties)
{
    return vpasswords::setEncryption(m_doc, provider, algorithm, keyLength, properties);
}

HRESULT VComDocument::setPassword(const OLECHAR *password) { return vpasswords::setOpen(m_doc, tlv::fromBstr(password)); }

HRESULT VComDocument::setWritePassword(const OLECHAR *password)
{
    return vpasswords::setModify(m_doc, tlv::fromBstr(password));
}

HRESULT VComDocument::setPasswordHint(const OLECHAR *hint) { return vpasswords::setHint(m_doc, tlv::fromBstr(hint)); }

int VComDocument::readOnlyState() { return m_doc && m_doc->isReadOnly() ? 1 : 0; }

HRESULT VComDocument::setSaved(int saved)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->setModified(saved == 0);
    return S_OK;
}

IVPdfDocument *VComDocument::pdfDocument()
{
    return m_app == QLatin1String("pdf") && m_doc ? this : nullptr;
}

QString VComDocument::filePath() const { return m_doc ? m_doc->filePath() : QString(); }
bool VComDocument::canSave() const { return m_doc && !m_doc->isReadOnly(); }
int VComDocument::ownerRights() const { return static_cast<int>(vformat::FullControlRights); }

void *VComDocument::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocument::iid())
        return static_cast<IVDocument *>(this);
    if (riid == IVDocumentName::iid())
        return static_cast<IVDocumentName *>(this);
    if (riid == IVSecurityDocument::iid())
        return securityDocument();
    if (riid == IVDocSecurityInfo::iid())
        return static_cast<IVDocSecurityInfo *>(m_security);
    const bool zel = m_app == QLatin1String("zel");
    const bool pdf = m_app == QLatin1String("pdf");
    const bool vok = m_app == QLatin1String("vok");
    const bool ux = m_app == QLatin1String("ux");
    if (zel && riid == IVZelDocument::iid())
        return static_cast<IVZelDocument *>(this);
    if ((zel || pdf) && riid == IVZelApiDocument::iid())
        return static_cast<IVZelApiDocument *>(this);
    if (vok && riid == IVVokDocument::iid())
        return static_cast<IVVokDocument *>(this);
    if (vok && riid == IVVokPresentation::iid())
        return static_cast<IVVokPresentation *>(this);
    if (vok && riid == IVVokApiPresentation::iid())
        return static_cast<IVVokApiPresentation *>(this);
    if (ux && riid == IVUxDocument::iid())
        return static_cast<IVUxDocument *>(this);
    if (ux && riid == IVUxApiWorkbook::iid())
        return static_cast<IVUxApiWorkbook *>(this);
    if (pdf && riid == IVDocumentAux::iid())
        return static_cast<IVDocumentAux *>(this);
    if (!pdf && riid == IVDocumentFormatState::iid())
        return static_cast<IVDocumentFormatState *>(this);
    if (ux && riid == IVWorkbookParts::iid())
        return static_cast<IVWorkbookParts *>(this);
    return nullptr;
}
