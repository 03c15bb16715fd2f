// The module's exported entry points, resolved by the host by name.

#include <QString>

#include "vcom.h"

struct IVDocument;
namespace Json { class Value; }

extern "C" {

__attribute__((visibility("default"))) HRESULT CorvaneDealDocumentOpen(IVDocument *document, const char16_t *jsonText)
{
    (void)document;
    (void)jsonText;
    return S_OK;
}

__attribute__((visibility("default"))) HRESULT CorvaneDealDocumentSave(IVDocument *document, const char16_t *jsonText,
                                                                       const Json::Value *response, void *reserved)
{
    (void)document;
    (void)jsonText;
    (void)response;
    (void)reserved;
    return S_OK;
}

__attribute__((visibility("default"))) HRESULT CorvaneDealWechatPermissionDlg(int type, void *context, QString text)
{
    (void)text;
    if (type < 1 || type > 4 || !context)
        return E_FAIL;
    return S_OK;
}

}
