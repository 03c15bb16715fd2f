#include "dialogs/advanced/bridgeslots.h"

#include <QCoreApplication>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"

#include "dialogs/advanced/vxpermissionjsobject.h"
#include "tips/nativemsgbox.h"

void keepNonEmptyBridgeText(QString *target, const QVariant &value)
{
    const QString text = value.toString();
    if (!text.isEmpty())
        *target = text;
}

QVariant bridgeNativeMsgbox(const QVariant &title, const QVariant &msg, const QVariant &onlyOk, const QVariant &okText,
                            const QVariant &cancelText, const QVariant &isDelete)
{
    NativeMsgBoxParam param;
    param.title = title.toString();
    param.msg = msg.toString();
    param.onlyOk = onlyOk.toBool();
    param.okText = okText.toString();
    param.cancelText = cancelText.toString();
    param.isDelete = isDelete.toBool();
    if (param.title.isEmpty() || param.msg.isEmpty() || param.okText.isEmpty()
        || (!param.onlyOk && param.cancelText.isEmpty()))
        return QVariant(-1);
    return QVariant(showNativeMsgBox(VxPermissionJsObject::dialogParent(), param));
}

bool mayManageActiveDocumentRights()
{
    IVDocument *document = activeDocument();
    return document && (canAuthorizeDocument(document) || isCurrentUserDocumentCreator());
}

bool maySaveActiveDocumentAsCopy()
{
    IVDocument *document = activeDocument();
    return document && (documentHasRight(document, rights::SaveAs) || isCurrentUserDocumentCreator());
}

void saveActiveDocumentAsNormal()
{
    const QString app = QCoreApplication::applicationName();
    if (app == QLatin1String("zel"))
        saveAsNormalDocZel(false);
    else if (app == QLatin1String("vok"))
        saveAsNormalDocVok(false);
    else if (app == QLatin1String("ux"))
        saveAsNormalDocUx(false);
}
