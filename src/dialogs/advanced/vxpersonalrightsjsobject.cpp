#include "dialogs/advanced/vxpersonalrightsjsobject.h"

#include <QEvent>

#include "core/vxcorvaneutils.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"

VxPersonalRightsJsObject::VxPersonalRightsJsObject(VxPersonalRightsWebView *view)
    : m_view(view)
{
}

VxPersonalRightsJsObject::~VxPersonalRightsJsObject() = default;

QVariant VxPersonalRightsJsObject::getParamData()
{
    return QVariant(m_paramData);
}

QVariant VxPersonalRightsJsObject::setWindowSize(QString w, QString h)
{
    if (m_view)
        m_view->setWindowSize(w.toInt(nullptr, 10), h.toInt(nullptr, 10));
    return QVariant(1);
}

void VxPersonalRightsJsObject::setRetData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retData, data);
}

void VxPersonalRightsJsObject::setRetEditRightData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retEditRightData, data);
}

QVariant VxPersonalRightsJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                                QVariant cancelText, QVariant isDelete)
{
    return bridgeNativeMsgbox(title, msg, bOnlyOk, okText, cancelText, isDelete);
}

QVariant VxPersonalRightsJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                                QVariant cancelText)
{
    return nativeMsgbox(title, msg, bOnlyOk, okText, cancelText, QVariant(false));
}

void VxPersonalRightsJsObject::CopyToClipboard(QVariant text)
{
    copyToClipboard(text.toString());
}

QVariant VxPersonalRightsJsObject::execCommand(QVariant cmd, QVariant args)
{
    return m_view ? m_view->execPageCommand(cmd, args) : QVariant();
}

void VxPersonalRightsJsObject::accept()
{
    if (m_view)
        m_view->accept();
}

void VxPersonalRightsJsObject::reject()
{
    if (m_view)
        m_view->reject();
}

bool VxPersonalRightsJsObject::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
