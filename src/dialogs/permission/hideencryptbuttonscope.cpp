/*
 * Saves two module flags on construction, then raises the application property; destruction writes
 * the flags back and sets the property to false.
 */
#include "dialogs/permission/hideencryptbuttonscope.h"

#include <QCoreApplication>
#include <QVariant>

#include "service/moduleservices.h"

namespace {

void setHideEncryptButton(bool hide)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty("VxCorvane_hideEncryptBtn", hide);
}

} // namespace

HideEncryptButtonScope::HideEncryptButtonScope()
{
    if (ModuleInstance *instance = moduleservices::instance()) {
        m_saveAsRetryPending = instance->isSaveAsRetryPending();
        m_fileExportPending = instance->isFileExportPending();
    }
    setHideEncryptButton(true);
}

HideEncryptButtonScope::~HideEncryptButtonScope()
{
    // If the constructor found no instance but one exists now, both flags are written as their
    // defaults, false.
    if (ModuleInstance *instance = moduleservices::existingInstance()) {
        instance->setSaveAsRetryPending(m_saveAsRetryPending);
        instance->setFileExportPending(m_fileExportPending);
    }
    setHideEncryptButton(false);
}
