#pragma once
// The first-generation permission dialog of the spreadsheet.

#include "dialogs/permission/vxcorvanedlg.h"

class VxUxCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxUxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxUxCorvaneDlg() override;
};
