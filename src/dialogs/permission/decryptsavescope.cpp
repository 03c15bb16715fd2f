#include "dialogs/permission/decryptsavescope.h"
#include "service/moduleservices.h"


DecryptSaveScope::DecryptSaveScope()
{
    if (ModuleInstance *instance = moduleservices::instance()) {
        m_saveAsRetryPending = instance->isSaveAsRetryPending();
        m_fileExportPending = instance->isFileExportPending();
    }
}

DecryptSaveScope::~DecryptSaveScope()
{
    if (ModuleInstance *instance = moduleservices::existingInstance()) {
        instance->setSaveAsRetryPending(m_saveAsRetryPending);
        instance->setFileExportPending(m_fileExportPending);
    }
}
