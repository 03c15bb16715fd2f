/*
 * Shows a line with a refresh link and a close label on a themed gradient. Activating the link
 * emits clicked() and hides the tip, while the close label only hides it.
 */
#include "widgets/vxpermissionpopuptip.h"

#include <QHBoxLayout>
#include <QPainter>

#include "vapplication.h"
#include "vclicklabel.h"
#include "vdrawhelpfunc.h"
#include "vxlinklabel.h"
#include "vzelstyle.h"

VxPermissionPopupTip::VxPermissionPopupTip(QWidget *parent)
    : QWidget(parent)
    , m_linkLabel(new VxLinkLabel(this))
    , m_closeLabel(new VClickLabel(this))
{
    // Set before the tip becomes a native window, so that its ancestors are not turned into native
    // windows as well.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);

    const QString text = tr("Failed to load all users. Click to refresh.");
    m_linkLabel->setObjectName(QStringLiteral("popupTipLink"));
    // The translated text is escaped because it goes into HTML. Passing colour and text in one
    // arg() call also keeps a percent sign in the translation from being taken for a placeholder.
    m_linkLabel->setNormalText(
        QStringLiteral("<a href=\"online\" style=\"color:%1;text-decoration:none\">%2</a>")
            .arg(QStringLiteral("#666666"), text.toHtmlEscaped()));
    m_linkLabel->setLinkText(
        QStringLiteral("<a href=\"online\"><span style=\"text-decoration: underline; color:%1;\">%2</span></a>")
            .arg(QStringLiteral("#4586d8"), text.toHtmlEscaped()));
    connect(m_linkLabel, &QLabel::linkActivated, this, &VxPermissionPopupTip::onLinkClicked);

    m_closeLabel->setObjectName(QStringLiteral("popupTipClose"));
    m_closeLabel->setPixmap(
        VApplication::loadIcon(QStringLiteral("nomalCloseBtn")).pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
    connect(m_closeLabel, &VClickLabel::clicked, this, &VxPermissionPopupTip::closeLabelClick);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(13, 3, 13, 3)));
    layout->addWidget(m_linkLabel);
    layout->addWidget(m_closeLabel);
}

void VxPermissionPopupTip::onLinkClicked()
{
    // The signal goes out before the tip hides, so a directly connected slot still finds it
    // visible, and a slot that shows the tip again is overruled by the hide().
    emit clicked();
    hide();
}

void VxPermissionPopupTip::closeLabelClick()
{
    hide();
}

void VxPermissionPopupTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     QBrush(VDrawHelpFunc::getGradientFromTheme(QStringLiteral("VxHintWidget"), QStringLiteral("background"))));
}
