#include "vmdiarea.h"

#include <QMdiSubWindow>

#include "vxsubwindow.h"

VMdiArea::VMdiArea(QWidget *parent)
    : QMdiArea(parent)
{
    setObjectName(QStringLiteral("mdiArea"));
    setViewMode(QMdiArea::TabbedView);
    setTabsClosable(true);
    setDocumentMode(true);
}

VxSubWindow *VMdiArea::currentDocumentWindow() const
{
    QMdiSubWindow *sub = currentSubWindow();
    if (!sub)
        sub = activeSubWindow();
    return sub ? qobject_cast<VxSubWindow *>(sub->widget()) : nullptr;
}

VxSubWindow *VMdiArea::documentWindow(VHostDocument *doc) const
{
    for (VxSubWindow *w : documentWindows()) {
        if (w->document() == doc)
            return w;
    }
    return nullptr;
}

QList<VxSubWindow *> VMdiArea::documentWindows() const
{
    QList<VxSubWindow *> result;
    for (QMdiSubWindow *sub : subWindowList()) {
        if (auto *w = qobject_cast<VxSubWindow *>(sub->widget()))
            result.append(w);
    }
    return result;
}
