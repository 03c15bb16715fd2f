// A library with the module's three entries that registers nothing with the host, so no
// request of the host is ever answered.

#include <QString>

#include "vcom.h"

struct IVDocument;
namespace Json { class Value; }

extern "C" {

__attribute__((visibility("default"))) HRESULT CorvaneDealDocumentOpen(IVDocument *, const char16_t *)
{
    return E_FAIL;
}

__attribute__((visibility("default"))) HRESULT CorvaneDealDocumentSave(IVDocument *, const char16_t *,
                                                                        const Json::Value *, void *)
{
    return E_FAIL;
}

__attribute__((visibility("default"))) HRESULT CorvaneDealWechatPermissionDlg(int, void *, QString)
{
    return E_FAIL;
}
}
