#include "dialogs/protection/vxdocumentsecuritycenterdlgelementbase.h"

#include <QLabel>
#include <QLayout>

#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"

VxDocumentSecurityCenterDlgElementBase::VxDocumentSecurityCenterDlgElementBase(QWidget *parent)
    : QWidget(parent)
{
    if (VxDocumentSecurityCenterDlg *dialog = securityCenterDialog())
        dialog->addSection(this);
}

VxDocumentSecurityCenterDlgElementBase::~VxDocumentSecurityCenterDlgElementBase()
{
    if (m_dialog)
        m_dialog->removeSection(this);
}

VxDocumentSecurityCenterDlg *VxDocumentSecurityCenterDlgElementBase::securityCenterDialog()
{
    if (m_dialog || m_detached)
        return m_dialog;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<VxDocumentSecurityCenterDlg *>(w)) {
            m_dialog = dialog;
            break;
        }
    }
    return m_dialog;
}

void VxDocumentSecurityCenterDlgElementBase::requestLayoutUpdate(QWidget *w)
{
    QMetaObject::invokeMethod(this, "updateLayoutSlot", Qt::QueuedConnection, Q_ARG(QWidget *, w));
}

void VxDocumentSecurityCenterDlgElementBase::updateLayoutSlot(QWidget *w)
{
    if (!w)
        return;
    w->setMinimumHeight(0);
    auto *label = qobject_cast<QLabel *>(w);
    const int needed = label ? label->heightForWidth(label->width()) : w->minimumSizeHint().height();
    w->setMinimumHeight(qMax(0, needed));
    w->resize(width(), qMax(0, needed));
    if (QLayout *layout = w->layout())
        layout->invalidate();
    QWidget *parent = w->parentWidget();
    if (parent && parent->objectName() != QLatin1String("scrollArea"))
        QMetaObject::invokeMethod(this, "updateLayoutSlot", Qt::QueuedConnection, Q_ARG(QWidget *, parent));
}
