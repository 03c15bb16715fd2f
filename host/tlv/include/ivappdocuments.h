#pragma once
// The per-application document interfaces of the word processor, presentation, spreadsheet and PDF viewer.

#include <QString>

#include "vcom.h"

struct IVZelApiDocument;
struct IVVokApiPresentation;
struct IVUxApiWorkbook;

struct IVZelDocument : IUnknown
{
    TLV_DECLARE_IID("{12EFEBDA-BED0-405D-A60F-B26F167A1748}")
    virtual int fileFormat() = 0;
    virtual HRESULT fullName(BSTR *out) = 0;
    virtual HRESULT saveWithParams(void *params) = 0;
    // The application's own save-as: the user picks the file, an ordinary document is saved.
    virtual HRESULT saveAsDefault() = 0;

protected:
    ~IVZelDocument() = default;
};

struct IVZelApiApplication : IUnknown
{
    TLV_DECLARE_IID("{00020970-0000-4B30-A977-D214852036FE}")
    virtual HRESULT activeDocument(IVZelApiDocument **out) = 0;

protected:
    ~IVZelApiApplication() = default;
};

// Password and encryption operations shared by the word-processor document and the workbook.
struct IVZelApiDocument : IUnknown
{
    TLV_DECLARE_IID("{0002096B-0000-4B30-A977-D214852036FE}")
    virtual HRESULT fullName(BSTR *out) = 0;
    virtual HRESULT save() = 0;
    // Automation save-as: path, format (VT_I4) and the automation defaults.
    virtual HRESULT saveAs(BSTR path, const VARIANT *format, int lockComments, BSTR password,
                           int addToRecent, BSTR writePassword, int readOnlyRecommended,
                           int embedFonts, int saveNativePictureFormat, int saveFormsData,
                           int saveAsAoceLetter, int encoding, int insertLineBreaks,
                           int allowSubstitutions, int lineEnding, int addBiDiMarks) = 0;
    virtual HRESULT close() = 0;
    virtual HRESULT encryptionProvider(BSTR *out) = 0;
    virtual HRESULT encryptionAlgorithm(BSTR *out) = 0;
    virtual HRESULT encryptionKeyLength(int *out) = 0;
    virtual HRESULT encryptProperties(VARIANT_BOOL *out) = 0;
    virtual HRESULT setEncryptionOptions(BSTR provider, BSTR algorithm, int keyLength, VARIANT *encryptProperties) = 0;
    virtual HRESULT setPassword(const OLECHAR *password) = 0;
    virtual HRESULT setWritePassword(const OLECHAR *password) = 0;
    virtual HRESULT setPasswordHint(const OLECHAR *hint) = 0;

protected:
    ~IVZelApiDocument() = default;
};

struct IVVokDocument : IUnknown
{
    TLV_DECLARE_IID("{A829DEBC-377F-471A-9C87-7BDBFFDB3D26}")
    virtual int fileFormat() = 0;
    virtual int readOnlyState() = 0;
    virtual HRESULT saveWithParams(void *params) = 0;

protected:
    ~IVVokDocument() = default;
};

struct IVVokPresentation : IUnknown
{
    TLV_DECLARE_IID("{4472049D-94BF-4940-926D-4F38FECF2A47}")
    // Negative when the presentation has no file.
    virtual HRESULT fullName(BSTR *out) = 0;
    virtual HRESULT save() = 0;

protected:
    ~IVVokPresentation() = default;
};

struct IVVokApiApplication : IUnknown
{
    TLV_DECLARE_IID("{F3A81C6D-5E29-4B07-9D4E-0C7B2A5E8F31}")
    virtual HRESULT activePresentation(IVVokApiPresentation **out) = 0;

protected:
    ~IVVokApiApplication() = default;
};

struct IVVokApiPresentation : IUnknown
{
    TLV_DECLARE_IID("{7D5B2E90-1A4C-4F83-B6E2-9C0D3F7A41E5}")
    // 0 marks the presentation as having unsaved changes.
    virtual HRESULT setSaved(int saved) = 0;

protected:
    ~IVVokApiPresentation() = default;
};

struct IVUxApiWorkbook;

struct IVUxDocument : IUnknown
{
    TLV_DECLARE_IID("{6A43A83E-D386-4456-93CA-9C83B231E612}")
    virtual int fileFormat() = 0;
    virtual HRESULT saveWithParams(void *params) = 0;
    // The workbook (AddRef'd); E_FAIL when the document is gone.
    virtual HRESULT workbook(IVUxApiWorkbook **out) = 0;

protected:
    ~IVUxDocument() = default;
};

struct IVUxApiWorkbook : IUnknown
{
    TLV_DECLARE_IID("{B2E6F04A-9C31-4D75-8A1E-E4D93C0B6F27}")
    virtual HRESULT fullName(BSTR *out) = 0;
    virtual HRESULT encryptionProvider(BSTR *out) = 0;
    virtual HRESULT encryptionAlgorithm(BSTR *out) = 0;
    virtual HRESULT encryptionKeyLength(int *out) = 0;
    virtual HRESULT encryptProperties(VARIANT_BOOL *out) = 0;
    virtual HRESULT setEncryptionOptions(BSTR provider, BSTR algorithm, int keyLength, VARIANT *encryptProperties) = 0;
    virtual HRESULT setPassword(const OLECHAR *password) = 0;
    virtual HRESULT setWritePassword(const OLECHAR *password) = 0;
    virtual HRESULT setPasswordHint(const OLECHAR *hint) = 0;
    // Non-zero while the workbook is shared with other users.
    virtual int sharedFlag() = 0;

protected:
    ~IVUxApiWorkbook() = default;
};

struct IVUxApiApplication : IUnknown
{
    TLV_DECLARE_IID("{5C08A2F3-E61B-4D94-B27A-1F3E6D9C0A85}")
    virtual HRESULT activeWorkbook(IVUxApiWorkbook **out) = 0;

protected:
    ~IVUxApiApplication() = default;
};

// The PDF document behind IVDocumentAux::pdfDocument; not reference-counted.
class IVPdfDocument
{
public:
    virtual QString filePath() const = 0;
    virtual bool canSave() const = 0;
    virtual int ownerRights() const = 0;

protected:
    ~IVPdfDocument() = default;
};

struct IVDocumentAux : IUnknown
{
    TLV_DECLARE_IID("{3913EA21-44CF-44AD-B6AE-EFB2D2A8A4EE}")
    // Borrowed; null unless the document is a PDF.
    virtual IVPdfDocument *pdfDocument() = 0;
    virtual HRESULT saveWithParams(void *params) = 0;

protected:
    ~IVDocumentAux() = default;
};
