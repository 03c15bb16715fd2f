#include "dialogs/advanced/vxbridgeobject.h"

#include <QApplication>
#include <QEvent>

#include "core/vxcorvaneutils.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "tips/nativemsgbox.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

VxBridgeObject::VxBridgeObject(VxPermissionWebView *view)
    : m_view(view)
{
}

VxBridgeObject::~VxBridgeObject() = default;

QWidget *VxBridgeObject::dialogParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return VxApplication::currentMainWindow();
}

QVariant VxBridgeObject::getParamData()
{
    return QVariant(m_paramData);
}

QVariant VxBridgeObject::setWindowSize(QString w, QString h)
{
    if (m_view)
        m_view->setWindowSize(w.toInt(nullptr, 10), h.toInt(nullptr, 10));
    return QVariant(1);
}

void VxBridgeObject::setRetData(QVariant data)
{
    const QString text = data.toString();
    if (!text.isEmpty())
        m_retData = text;
}

void VxBridgeObject::setRetEditRightData(QVariant data)
{
    const QString text = data.toString();
    if (!text.isEmpty())
        m_retEditRightData = text;
}

QVariant VxBridgeObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                      QVariant cancelText, QVariant isDelete)
{
    NativeMsgBoxParam param;
    param.title = title.toString();
    param.msg = msg.toString();
    param.onlyOk = bOnlyOk.toBool();
    param.okText = okText.toString();
    param.cancelText = cancelText.toString();
    param.isDelete = isDelete.toBool();
    if (param.title.isEmpty() || param.msg.isEmpty() || param.okText.isEmpty()
        || (!param.onlyOk && param.cancelText.isEmpty()))
        return QVariant(-1);
    return QVariant(showNativeMsgBox(dialogParent(), param));
}

QVariant VxBridgeObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                      QVariant cancelText)
{
    return nativeMsgbox(title, msg, bOnlyOk, okText, cancelText, QVariant(false));
}

void VxBridgeObject::CopyToClipboard(QVariant text)
{
    copyToClipboard(text.toString());
}

void VxBridgeObject::accept()
{
    if (m_view)
        m_view->accept();
}

void VxBridgeObject::reject()
{
    if (m_view)
        m_view->reject();
}

bool VxBridgeObject::event(QEvent *event)
{
    // deleteLater() is a public slot, so a page could call it; the view alone deletes the
    // object, directly.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
