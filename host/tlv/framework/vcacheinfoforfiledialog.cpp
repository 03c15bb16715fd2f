/*
 * Remembers the path and format of the latest save-as for the file dialog. Saves are recorded
 * between activation and reset; outside that span they are ignored, and a newer one replaces the
 * older.
 */
#include "vcacheinfoforfiledialog.h"

VCacheInfoForFileDialog &VCacheInfoForFileDialog::instance()
{
    static VCacheInfoForFileDialog cache;
    return cache;
}

void VCacheInfoForFileDialog::activateSaveAsCache()
{
    m_active = true;
}

void VCacheInfoForFileDialog::recordSaveAs(const QString &path, int formatCode)
{
    if (!m_active)
        return;
    m_hasCache = true;
    m_path = path;
    m_format = formatCode;
    emit saveAsCacheUpdated();
}

void VCacheInfoForFileDialog::resetParams()
{
    m_active = false;
    m_hasCache = false;
    m_path.clear();
    m_format = -1;
    emit paramsReset();
}
