#pragma once
// The signed-in account is not a member of the document's company.

#include "tips/vxcorvanetipdlg.h"

class VDocumentNotExistTipDlg : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    explicit VDocumentNotExistTipDlg(QWidget *parent);
};
