/*
 * Shows a text in a frameless dialog whose whole look comes from one styled label; the constructor
 * sets up font, margins and style once, and later calls only replace the text.
 */
#include "widgets/applypermissionresultwidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "widgets/vxwidgetscale.h"

ApplyPermissionResultWidget::ApplyPermissionResultWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_textLabel(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created without a parent; adding it to the layout makes it a child of the dialog, which then
    // deletes it.
    m_textLabel = new QLabel;
    m_textLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_textLabel);
    QFont font;
    font.setPixelSize(vxscale::px(12));
    m_textLabel->setFont(font);
    m_textLabel->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(16, 16, 16, 16)));
    m_textLabel->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 127); border-radius: %1; "
                                              "font-family: \"微软雅黑\"; color: #FFFFFF;")
                                   .arg(vxscale::css(4)));
}

ApplyPermissionResultWidget::~ApplyPermissionResultWidget() = default;

void ApplyPermissionResultWidget::setText(const QString &text)
{
    m_textLabel->setText(text);
    // Fits the label to the new text at once instead of waiting for the next layout pass.
    m_textLabel->resize(m_textLabel->sizeHint());
}
