#include "vxdocsecuritytiphelper.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {

int execTip(QWidget *parent, const char *objectName, const QString &text)
{
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("VxDocSecurityTipHelper", "Document protection"), text,
                    QMessageBox::Ok, parent ? parent : VxApplication::currentMainWindow());
    box.setObjectName(QLatin1String(objectName));
    return box.exec();
}

} // namespace

int VxDocSecurityTipHelper::execOfflineStateTipDlg(QWidget *parent)
{
    return execTip(parent, "offlineStateTipDlg",
                   QCoreApplication::translate("VxDocSecurityTipHelper",
                                               "The rights server cannot be reached. Protected "
                                               "documents can only be used offline for now."));
}

int VxDocSecurityTipHelper::execNeedSaveAsSecDocTipDlg(QWidget *parent)
{
    return execTip(parent, "needSaveAsSecDocTipDlg",
                   QCoreApplication::translate("VxDocSecurityTipHelper",
                                               "Please save the document as a protected document "
                                               "first."));
}
