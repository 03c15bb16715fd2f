#pragma once
// The first-generation permission dialog of the presentation program.

#include "dialogs/permission/vxcorvanedlg.h"

class VxVokCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxVokCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxVokCorvaneDlg() override;
};
