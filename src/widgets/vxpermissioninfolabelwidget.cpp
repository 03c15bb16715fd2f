/*
 * Keeps the labels and widgets it is given in a flow layout and, in the order added, in a list
 * that clear() uses to delete them.
 */
#include "widgets/vxpermissioninfolabelwidget.h"

#include <QLabel>

#include "widgets/qflowlayout.h"

VxPermissionInfoLabelWidget::VxPermissionInfoLabelWidget(QWidget *parent)
    : QWidget(parent)
    , m_flowLayout(new QFlowLayout(this, 0, 0, 0))
{
    m_flowLayout->setContentsMargins(0, 0, 0, 0);
    m_flowLayout->setSpacing(0);
}

VxPermissionInfoLabelWidget::~VxPermissionInfoLabelWidget()
{
    // Runs while the layout still exists; the base destructor deletes it later.
    clear();
}

void VxPermissionInfoLabelWidget::addTextLabel(const QString &text, const QString &styleSheet)
{
    auto *label = new QLabel(this);
    // Set before the text, so that markup in it is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->resize(label->sizeHint());
    label->setStyleSheet(styleSheet);
    m_flowLayout->addWidget(label);
    m_widgets.append(label);
}

void VxPermissionInfoLabelWidget::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The list holds plain pointers and is not checked for duplicates: add a widget once and leave
    // its deletion to clear().
    m_widgets.append(widget);
    m_flowLayout->addWidget(widget);
}

void VxPermissionInfoLabelWidget::clear()
{
    for (QWidget *widget : qAsConst(m_widgets)) {
        m_flowLayout->removeWidget(widget);
        delete widget;
    }
    m_widgets.clear();
}

int VxPermissionInfoLabelWidget::count() const
{
    return m_widgets.size();
}
