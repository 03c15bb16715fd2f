#pragma once
// The first-generation permission dialog of the word processor.

#include "dialogs/permission/vxcorvanedlg.h"

class VxZelCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxZelCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxZelCorvaneDlg() override;
};
