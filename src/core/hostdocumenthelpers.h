#pragma once
// Saves that the module asks of the host: in place before protection changes, and as an
// ordinary document; the records handed over, and the last login type.

#include <cstdint>

#include <QString>

#include "vcom.h"

struct FileMedium;
struct IVDocument;
struct IVUxApiWorkbook;
struct IVZelDocument;

// Gives a filter medium back to the host (_tlv_ReleaseFilterMedium) when released.
class FilterMediumHandle
{
public:
    FilterMediumHandle() = default;
    explicit FilterMediumHandle(FileMedium *medium) : m_medium(medium) {}
    FilterMediumHandle(const FilterMediumHandle &) = delete;
    FilterMediumHandle &operator=(const FilterMediumHandle &) = delete;
    ~FilterMediumHandle() { release(); }

    void reset(FileMedium *medium);
    void release();

private:
    FileMedium *m_medium = nullptr;
};

// The document being edited (borrowed); null without one.
IVDocument *activeEditingDocument();

// Whether the host wants the alternative (macro-enabled) format code.
bool documentSaveFormatState(IVZelDocument *document);
bool documentSaveFormatStateVok(IVDocument *document);
bool documentSaveFormatStateUx(IVUxApiWorkbook *workbook);

// In-place saves of the active document; 0x80004005 when a host object is missing.
HRESULT saveZelDocumentCopy();
HRESULT saveVokDocumentCopy();
HRESULT saveUxDocumentCopy();
// Automation save-as of the active word-processor document.
HRESULT saveZelDocumentCopyByPath(const QString &path, int format);

// Saves of the active document as an ordinary (unprotected) document; tipFlag is set when
// the save-failed tip asks for it.
HRESULT saveAsNormalDocZel(bool tipFlag);
HRESULT saveAsNormalDocVok(bool tipFlag);
HRESULT saveAsNormalDocUx(bool tipFlag);

// Tests of the open-information record of notification 9.
bool isOpenRecordAcceptedVok(const std::int32_t *record);
bool isOpenRecordAcceptedZel(const std::int32_t *record);

// "last_login_type" of the cloud-space plug-in's login window; empty when absent.
QString lastLoginType();
