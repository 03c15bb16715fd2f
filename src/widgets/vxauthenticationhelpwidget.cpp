#include "widgets/vxauthenticationhelpwidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kToolTipDelayMs = 1000;
const char kMenuItemProperty[] = "menuItem";

QString menuStyleSheet()
{
    using vxscale::css;
    return QStringLiteral("QMenu { font-family: \"微软雅黑\"; background: #FFFFFF; border-radius: %1; "
                          "box-shadow: 0px %2 %3 0px rgba(0, 0, 0, 52); border: %4 solid rgba(183, 191, 208, 52); }")
               .arg(css(3), css(10), css(30), css(2))
        + QStringLiteral("QMenu::item { font-size: %1; color: #36425A; background: #FFFFFF; font-family: \"微软雅黑\"; "
                         "border-radius: %2; padding: %3 %4; margin: %5 %6; }"
                         "QMenu::item:selected { background: #F1F3F5; }")
              .arg(css(12), css(2), css(4), css(30), css(4), css(2))
        + QStringLiteral("QMenu::icon { padding: %1 %2; }").arg(css(0), css(6));
}

} // namespace

VxAuthenticationHelpWidget::VxAuthenticationHelpWidget(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    buildUi();
}

VxAuthenticationHelpWidget::~VxAuthenticationHelpWidget() = default;

void VxAuthenticationHelpWidget::buildUi()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("helpIcon"));
    m_iconLabel->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    showIcon(QStringLiteral("authenticate_help"));
    layout->addWidget(m_iconLabel);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("helpMenu"));
    m_menu->setStyleSheet(menuStyleSheet());
    struct Entry
    {
        QString text;
        const char *icon;
    };
    const Entry entries[] = {{tr("Authentication Notice"), "authenticate_notice"},
                             {tr("Authentication Secret"), "authenticate_secret"}};
    const QString format = svgPathFormat(true);
    const QSize iconSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    for (int i = 0; i < 2; ++i) {
        auto *action = new QAction(QIcon(renderSvgPixmap(format.arg(QLatin1String(entries[i].icon)), iconSize)),
                                   entries[i].text, m_menu);
        action->setProperty(kMenuItemProperty, i);
        m_menu->addAction(action);
    }
    connect(m_menu, &QMenu::triggered, this, &VxAuthenticationHelpWidget::onMenuTriggered);

    m_toolTipTimer = new QTimer(this);
    connect(m_toolTipTimer, &QTimer::timeout, this, &VxAuthenticationHelpWidget::onTimer);
}

void VxAuthenticationHelpWidget::showIcon(const QString &name)
{
    m_iconLabel->setPixmap(renderSvgPixmap(svgPathFormat(true).arg(name), m_iconLabel->size()));
}

QPoint VxAuthenticationHelpWidget::menuPosition() const
{
    return mapToGlobal(QPoint(0, static_cast<int>(height() + VZELStyle::dpiScaled(13))));
}

void VxAuthenticationHelpWidget::onMenuTriggered(QAction *action)
{
    if (!action)
        return;
    switch (action->property(kMenuItemProperty).toInt()) {
    case 0:
        emit sig_ShowAuthenticationNotice();
        break;
    case 1:
        emit sig_ShowAuthenticationSecret();
        break;
    default:
        break;
    }
}

void VxAuthenticationHelpWidget::onPopUpMenu()
{
    if (m_menu && !m_menu->isVisible())
        m_menu->exec(menuPosition());
}

void VxAuthenticationHelpWidget::onTimer()
{
    QToolTip::showText(mapToGlobal(QPoint(0, height())), tr("Help"), this);
}

void VxAuthenticationHelpWidget::mouseReleaseEvent(QMouseEvent *)
{
    emit sig_Clicked();
    onPopUpMenu();
}

void VxAuthenticationHelpWidget::enterEvent(QEvent *event)
{
    if (m_menu && !m_menu->isVisible()) {
        m_toolTipTimer->setInterval(kToolTipDelayMs);
        m_toolTipTimer->start();
    }
    showIcon(QStringLiteral("authenticate_help_hover"));
    QWidget::enterEvent(event);
}

void VxAuthenticationHelpWidget::leaveEvent(QEvent *event)
{
    m_toolTipTimer->stop();
    showIcon(QStringLiteral("authenticate_help"));
    QWidget::leaveEvent(event);
}
