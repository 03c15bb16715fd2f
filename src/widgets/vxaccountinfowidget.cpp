/*
 * Shows the account's avatar and name with an arrow that opens a menu, or offers sign-in when
 * nobody is signed in. The account state is fetched afresh wherever it is needed, so no copy is
 * kept here that could go stale. A change signal from the account relay refreshes the name and the
 * arrow. The menu opens from a click or after the pointer has rested on the widget, and all these
 * ways meet in onPopUpMenu(). The avatar is no child widget but is painted into the left margin.
 */
#include "widgets/vxaccountinfowidget.h"

#include <QBitmap>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/webaddresses.h"
#include "service/moduleservices.h"
#include "vzelstyle.h"
#include "widgets/clouduserinfo.h"

namespace {

constexpr int kHoverMs = 1000;
constexpr int kUserCenterItem = 0;

QString nameStyle()
{
    return QStringLiteral("QLabel {color:#424242;font-family:'Microsoft YaHei';font-size:%1px;}")
        .arg(VZELStyle::dpiScaled(12));
}

CloudUserInfo currentAccount()
{
    CloudUserInfo info;
    moduleservices::accountUserInfo(&info);
    return info;
}

} // namespace

VxCenterLabel::VxCenterLabel(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("centerLabelText"));
    // Names are shown literally, even if they contain something that looks like markup.
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
}

// Shows text on one line and fixes the widget's width to match. A maxWidth of 0 means no cap. With
// a cap of 50, a text 80 wide is elided to fit 50 and the full text goes into the tool tip; a text
// 30 wide stays whole.
void VxCenterLabel::setText(const QString &text, int maxWidth)
{
    // Measured in the font the style sheet gives, not the one before it applies.
    m_label->ensurePolished();
    const QFontMetrics metrics(m_label->font());
    int width = metrics.boundingRect(text).width();
    QString shown = text;
    if (maxWidth != 0 && width > maxWidth) {
        shown = metrics.elidedText(text, Qt::ElideRight, maxWidth);
        width = maxWidth;
    }
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(shown);
    // Cleared when the text fits, so that the tool tip of an earlier, longer name does not linger.
    m_label->setToolTip(shown == text ? QString() : text);
    // The cap is the title bar's design: a first word longer than it is cut, whole in the tool tip.
    m_label->setProperty("designTextWidth", maxWidth);
    // A little room for the glyphs' side bearings, so that the text is never clipped.
    setFixedWidth(qMax(int(VZELStyle::dpiScaled(width)), metrics.horizontalAdvance(shown) + 2));
}

QString VxCenterLabel::text() const
{
    return m_label->text();
}

void VxCenterLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    // The base handler ignores the event, which sends it on to the parent. That is how a click on
    // the name reaches VxAccountInfoWidget::mouseReleaseEvent().
    QWidget::mouseReleaseEvent(event);
}

VxAccountInfoWidget::VxAccountInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("accountInfoWidget"));
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    // The left margin keeps the name clear of the avatar, which paintEvent() draws there 20 units
    // wide.
    layout->setContentsMargins(int(VZELStyle::dpiScaled(24)), 0, 0, 0);
    layout->setSpacing(4);

    m_nameLabel = new VxCenterLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("accountNameLabel"));
    m_nameLabel->setStyleSheet(nameStyle());
    m_nameLabel->label()->setStyleSheet(nameStyle());
    layout->addWidget(m_nameLabel);

    auto *arrowBox = new QHBoxLayout;
    arrowBox->setContentsMargins(0, 0, 0, 3);
    arrowBox->setSpacing(0);
    m_arrowButton = new QPushButton(this);
    m_arrowButton->setObjectName(QStringLiteral("arrowButton"));
    m_arrowButton->setFocusPolicy(Qt::NoFocus);
    m_arrowButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(8, 5)));
    // eventFilter() takes over the painting of this button.
    m_arrowButton->installEventFilter(this);
    connect(m_arrowButton, &QPushButton::clicked, this, &VxAccountInfoWidget::onPopUpMenu);
    arrowBox->addWidget(m_arrowButton);
    layout->addLayout(arrowBox);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("accountMenu"));
    m_menu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QPixmap picture(pixmapNamePathFormat().arg(QStringLiteral("usercenter.png")));
    QAction *userCenter = m_menu->addAction(
        QIcon(picture.scaled(VZELStyle::dpiScaledSize(picture.size() * 2), Qt::IgnoreAspectRatio)), tr("User Center"));
    userCenter->setProperty("menuItem", kUserCenterItem);
    connect(m_menu, &QMenu::triggered, this, &VxAccountInfoWidget::onMenuTriggered);

    // The timer repeats until leaveEvent() stops it, so it can fire again while the menu is open;
    // onPopUpMenu() ignores those timeouts.
    m_hoverTimer = new QTimer(this);
    connect(m_hoverTimer, &QTimer::timeout, this, &VxAccountInfoWidget::onTimer);

    // Must be set before the relay is connected, since onUpdateUserInfo() does nothing without it.
    m_initialised = true;
    updateName();
    m_arrowButton->setVisible(currentAccount().logined);
    // Without a relay the name and the arrow keep the state they got here.
    if (AccountRelay *relay = moduleservices::accountRelay())
        connect(relay, &AccountRelay::userInfoChanged, this, &VxAccountInfoWidget::onUpdateUserInfo);
}

VxAccountInfoWidget::~VxAccountInfoWidget() = default;

// Returns an empty string when no service base is configured, and onMenuTriggered() then opens
// nothing.
QString VxAccountInfoWidget::userCenterPageUrl()
{
    const QString base = corvane::deploymentServiceBase(corvane::kServiceAccount);
    if (base.isEmpty())
        return QString();
    QUrl url(base);
    // Replaces whatever path the base carries instead of appending to it.
    url.setPath(QStringLiteral("/center/"));
    return url.toString(QUrl::FullyEncoded);
}

QString VxAccountInfoWidget::avatarPath() const
{
    // The first avatar path wins and the second is the fallback. The default picture is used when
    // both are empty, and also when nobody is signed in, even if a path is set.
    const CloudUserInfo info = currentAccount();
    const QString picture = info.avatarPath.isEmpty() ? info.avatarPath2 : info.avatarPath;
    if (!info.logined || picture.isEmpty())
        return pixmapNamePathFormat().arg(QStringLiteral("unloggin.png"));
    return picture;
}

void VxAccountInfoWidget::updateName()
{
    const CloudUserInfo info = currentAccount();
    // Account names are capped; the module's own word is always shown whole.
    if (info.logined)
        m_nameLabel->setText(info.userName, int(VZELStyle::dpiScaled(50)));
    else
        m_nameLabel->setText(tr("Unlogin"), 0);
}

void VxAccountInfoWidget::onUpdateUserInfo()
{
    if (!m_initialised)
        return;
    updateName();
    m_arrowButton->setVisible(currentAccount().logined);
}

void VxAccountInfoWidget::onMenuTriggered(QAction *action)
{
    // An action without the property also reads as 0, the value of the user center item, so each
    // further action needs a non-zero value of its own.
    if (!action || action->property("menuItem").toInt() != kUserCenterItem)
        return;
    const QString url = userCenterPageUrl();
    if (!url.isEmpty())
        openUrlInBrowser(url);
}

void VxAccountInfoWidget::onPopUpMenu()
{
    if (m_menu->isVisible())
        return;
    // exec() runs its own event loop and returns only once the menu has closed. Timer and mouse
    // events can arrive meanwhile, hence the check above.
    m_menu->exec(mapToGlobal(rect().bottomLeft()));
}

void VxAccountInfoWidget::onTimer()
{
    onPopUpMenu();
}

bool VxAccountInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true drops the button's own painting, so only the triangle shows; other events
    // pass through and clicks still work. At 8 by 5 pixels the corners are (0, 0), (7, 0) and (3,
    // 4), pointing down.
    if (watched == m_arrowButton && event->type() == QEvent::Paint) {
        QPainter painter(m_arrowButton);
        painter.setRenderHint(QPainter::Antialiasing);
        const int w = m_arrowButton->width();
        const int h = m_arrowButton->height();
        const QPointF triangle[3] = {QPointF(0, 0), QPointF(w - 1, 0), QPointF(w / 2 - 1, h - 1)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#000000")));
        painter.drawPolygon(triangle, 3);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VxAccountInfoWidget::mouseReleaseEvent(QMouseEvent *)
{
    // When signed out, a click asks for sign-in and returns, so the menu never opens from here
    // without an account.
    if (!currentAccount().logined) {
        sendUsageEventArgs(6, 100, QString(), QString());
        moduleservices::requestSignIn();
        return;
    }
    onPopUpMenu();
}

void VxAccountInfoWidget::enterEvent(QEvent *event)
{
    // The countdown starts only for a signed-in account. Leaving before it runs out cancels it.
    if (currentAccount().logined && !m_menu->isVisible())
        m_hoverTimer->start(kHoverMs);
    QWidget::enterEvent(event);
}

void VxAccountInfoWidget::leaveEvent(QEvent *event)
{
    m_hoverTimer->stop();
    QWidget::leaveEvent(event);
}

void VxAccountInfoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Loaded on each paint, so a changed avatar appears with the next repaint. An unreadable
    // picture leaves the place blank.
    QImage image(avatarPath());
    if (image.isNull())
        return;
    // The mask has one bit per pixel and therefore a jagged edge. Cutting the circle at four times
    // the size and shrinking it smoothly afterwards softens that edge. At scale 1, a 40 by 40
    // picture grows to 160 by 160, is cut round and ends up 20 by 20.
    const QSize big = VZELStyle::dpiScaledSize(image.size()) * 4;
    image = image.scaled(big, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBitmap mask(image.size());
    // Starts fully transparent; only the ellipse drawn in color1 stays visible.
    mask.fill(Qt::color0);
    {
        // The block ends this painter before the mask is used.
        QPainter maskPainter(&mask);
        maskPainter.setBrush(Qt::color1);
        maskPainter.setPen(Qt::NoPen);
        const int side = qMin(image.width(), image.height());
        maskPainter.drawEllipse(QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side));
    }
    QPixmap round = QPixmap::fromImage(image);
    round.setMask(mask);
    round = round.scaled(VZELStyle::dpiScaledSize(QSize(20, 20)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centred vertically: in a widget 40 high, a 20 high avatar starts at y 10.
    painter.drawPixmap(0, (height() - round.height()) / 2, round);
}
