#include "dialogs/permission/decryptsavescope.h"

#include "core/vxcorvaneinstance.h"

DecryptSaveScope::DecryptSaveScope()
{
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance()) {
        m_saveAsRetryPending = instance->isSaveAsRetryPending();
        m_fileExportPending = instance->isFileExportPending();
    }
}

DecryptSaveScope::~DecryptSaveScope()
{
    if (VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance()) {
        instance->setSaveAsRetryPending(m_saveAsRetryPending);
        instance->setFileExportPending(m_fileExportPending);
    }
}
