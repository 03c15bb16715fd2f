#pragma once
// The object a trusted page of a permission web view reaches as window.zelJsObject: the
// shared bridge slots, a few document commands and a child window; every other command
// goes to the dialog that owns the view.

#include "dialogs/advanced/vxbridgeobject.h"

class VxPermissionJsObject : public VxBridgeObject
{
    Q_OBJECT

public:
    explicit VxPermissionJsObject(VxPermissionWebView *view);
    ~VxPermissionJsObject() override;

public slots:
    QVariant execCommand(QVariant cmd, QVariant args);
    QVariant getClientApiVersion();
    QVariant openUrlWindow(QVariant url, QVariant showTitleBar, QVariant width, QVariant height, QVariant paramData);

private:
    QVariant saveDocRights();
    QVariant saveModifiedRights();
    void saveAsNormalDoc();
};
