#pragma once
// The host's notices about secure documents.

class QWidget;

class VxDocSecurityTipHelper
{
public:
    // The rights server cannot be reached: protected documents work offline only.
    static int execOfflineStateTipDlg(QWidget *parent = nullptr);
    // The document must be saved as a secure document first.
    static int execNeedSaveAsSecDocTipDlg(QWidget *parent = nullptr);
};
