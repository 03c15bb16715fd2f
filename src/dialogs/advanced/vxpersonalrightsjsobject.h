#pragma once
// The object a trusted page of the personal-rights view reaches as window.zelJsObject: the
// shared bridge slots and the personal command set; other commands go to the view.

#include "dialogs/advanced/vxbridgeobject.h"

class VxPersonalRightsWebView;

class VxPersonalRightsJsObject : public VxBridgeObject
{
    Q_OBJECT

public:
    explicit VxPersonalRightsJsObject(VxPersonalRightsWebView *view);
    ~VxPersonalRightsJsObject() override;

public slots:
    QVariant execCommand(QVariant cmd, QVariant args);

private:
    QVariant saveAsNormalDoc();
    QVariant saveDocRights();
    QVariant saveModifiedRights();

    VxPersonalRightsWebView *m_view;
};
