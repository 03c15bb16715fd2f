#pragma once
// Sets the application property "VxCorvane_hideEncryptBtn" for the life of a protect action,
// and gives the module instance back its save-as-retry and file-export flags as they were.

class HideEncryptButtonScope
{
public:
    HideEncryptButtonScope();
    ~HideEncryptButtonScope();
    HideEncryptButtonScope(const HideEncryptButtonScope &) = delete;
    HideEncryptButtonScope &operator=(const HideEncryptButtonScope &) = delete;

private:
    bool m_saveAsRetryPending = false;
    bool m_fileExportPending = false;
};
