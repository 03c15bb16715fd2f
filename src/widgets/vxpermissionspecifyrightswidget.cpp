/*
 * Summarises persons or groups as a count beside overlapping avatars, with a balloon that lists
 * the same entries on hover. The mode flag selects both the wording and the items taken from a
 * mixed list, so setPersonsMode has to come before setCounts and setAvatars. event() changes the
 * colours on enter and leave and hands events to the shared hover helper, which gets the balloon,
 * two state flags and the callbacks for showing and hiding. The balloon's own signal is passed on
 * after the balloon has been hidden.
 */
#include "widgets/vxpermissionspecifyrightswidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "widgets/vxhoverballoon.h"
#include "widgets/vxmousewatchclient.h"
#include "widgets/vxpermissionspecifyrightstipwidget.h"
#include "widgets/vxwidgetscale.h"

VxPermissionSpecifyRightsWidget::VxPermissionSpecifyRightsWidget(QWidget *parent)
    : QWidget(parent)
    , m_tipsEnabled(true)
    , m_hovered(false)
    , m_hidePending(false)
    , m_personsMode(true)
    , m_tipsShown(false)
    , m_countLabel(new QLabel(this))
    , m_avatarStrip(new QWidget(this))
    , m_layout(nullptr)
    , m_tips(new VxPermissionSpecifyRightsTipWidget(this))
{
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_avatarStrip->setObjectName(QStringLiteral("avatarStrip"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_tips->setArrowDirection(0);
    connect(m_tips, &VxPermissionSpecifyRightsTipWidget::tipsWidgetActive, this,
            &VxPermissionSpecifyRightsWidget::onTipsWidgetActived);
    // With tracking on, move events arrive without a pressed button, so the hover handling sees
    // the cursor travel across the widget.
    setMouseTracking(true);
    m_tips->hide();
    registerWithMouseWatch(this);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(4, 5, 4, 5)));
    m_layout->setSpacing(1);
    m_layout->addWidget(m_countLabel);
    m_layout->addWidget(m_avatarStrip);

    m_tips->setArrowSize(0, 0);
    setCountColor(QStringLiteral("#808080"));
    m_tips->setStyleSheet(QStringLiteral("VxPermissionSpecifyRightsTipWidget { background-color: rgba(255, 255, 255, 255); "
                                         "border: 1px solid rgba(204, 204, 204, 255); "
                                         "box-shadow: 0px -1px 9px 0px rgba(0, 0, 0, 51); }"));
    m_avatarStrip->setFixedHeight(vxscale::px(18));
    QFont font;
    font.setPixelSize(vxscale::px(12));
    m_countLabel->setFont(font);
}

// Only stores the mode; texts and avatars already shown stay as they are until they are set again.
void VxPermissionSpecifyRightsWidget::setPersonsMode(bool persons)
{
    m_personsMode = persons;
}

void VxPermissionSpecifyRightsWidget::setCounts(int count)
{
    // The number and its word as one text each, so that a language puts the space it needs.
    const bool one = count == 1;
    QString countText;
    if (m_personsMode)
        countText = (one ? tr("%1 person") : tr("%1 persons")).arg(count);
    else
        countText = (one ? tr("%1 group") : tr("%1 groups")).arg(count);
    m_countLabel->setText(countText);
    // In persons mode the balloon's header uses another word than the label: a count of 3 gives "3
    // persons" here and "3 users" there. For groups both show the same text. Zero takes the plural
    // form.
    m_tips->headerLabel()->setText(m_personsMode ? (one ? tr("%1 user") : tr("%1 users")).arg(count) : countText);
}

void VxPermissionSpecifyRightsWidget::setAvatars(const QVector<AvatarItem> &items)
{
    // Deleting a label also removes it from the strip, its parent, so old avatars do not remain
    // under the new ones.
    qDeleteAll(m_avatarLabels);
    m_avatarLabels.clear();

    int x = 0;
    int n = 0;
    QVector<AvatarItem> shown;
    bool more = false;
    const QSize avatarSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    for (const AvatarItem &item : items) {
        // Items of the other kind are skipped before the limit is tested and take up no place.
        // With steps of 10, x runs through 0, 10 and 20, so at most three avatars are placed.
        if (item.isUser != m_personsMode)
            continue;
        if (x >= 30)
            break;
        auto *label = new QLabel(m_avatarStrip);
        label->setPixmap(item.picture.scaled(avatarSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Each label is 18 wide but starts only 10 after the one before it, so neighbours overlap
        // by 8 and the later one lies on top.
        label->setGeometry(VZELStyle::dpiScaledRect(QRect(x, 0, 18, 18)));
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        label->show();
        m_avatarLabels.append(label);
        shown.append(item);
        ++n;
        x += 10;
    }

    int users = 0;
    int groups = 0;
    if (!documentPrincipalCounts(&users, &groups))
        return;
    // The test uses the document's totals and not the length of items, so the extra picture
    // depends on the document even when the caller passes a short list.
    if ((m_personsMode && users > 4) || (!m_personsMode && groups > 3)) {
        auto *label = new QLabel(m_avatarStrip);
        label->setObjectName(QStringLiteral("moreAvatar"));
        label->setPixmap(renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("more")),
                                         VZELStyle::dpiScaledSize(QSize(18, 18))));
        label->setGeometry(VZELStyle::dpiScaledRect(QRect(10 * n, 0, 18, 18)));
        label->show();
        m_avatarLabels.append(label);
        ++n;
        more = true;
    }
    // The last label starts at 10 * (n - 1) and is 18 wide, which gives 10 * n + 8. Three avatars
    // and the extra picture make n = 4 and a width of 48, with the last label spanning 30 to 48.
    m_avatarStrip->setFixedWidth(vxscale::px(10 * n + 8));
    m_tips->setItems(shown, more);
}

void VxPermissionSpecifyRightsWidget::onTipsWidgetActived(const QString &text)
{
    m_tips->hide();
    emit tipsWidgetActived(text);
}

void VxPermissionSpecifyRightsWidget::onShowTips()
{
    m_tipsShown = true;
    m_tips->show();
}

void VxPermissionSpecifyRightsWidget::onHideTips()
{
    // The flag is shared with the hover helper through a pointer, so a hide request takes effect
    // only if the flag is still set when the callback runs.
    if (m_hidePending)
        m_tips->hide();
}

bool VxPermissionSpecifyRightsWidget::event(QEvent *event)
{
    // Switching the tips off also switches off the hover colours; the base class still gets the
    // event.
    if (m_tipsEnabled) {
        if (event->type() == QEvent::Enter) {
            setStyleSheet(QStringLiteral("VxPermissionSpecifyRightsWidget { background-color: rgba(233, 233, 233, 255); "
                                         "border-radius: 4px; }"));
            setCountColor(QStringLiteral("#333333"));
        } else if (event->type() == QEvent::Leave) {
            setStyleSheet(QStringLiteral("VxPermissionSpecifyRightsWidget { background-color: rgba(252, 252, 252, 255); }"));
            setCountColor(QStringLiteral("#808080"));
        }
        // Called for every event type and not just enter and leave, so the helper can also react
        // to moves and to the events posted by the mouse watch.
        vxhover::handle(event, this, m_tips, &m_hovered, &m_hidePending, [this] { onShowTips(); },
                        [this] { onHideTips(); });
    }
    return QWidget::event(event);
}

void VxPermissionSpecifyRightsWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass has to draw this primitive itself for its style sheet background to
    // appear; without it the hover colours set in event() would not be seen.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void VxPermissionSpecifyRightsWidget::setCountColor(const QString &color)
{
    // Size is left out on purpose of the font set in the constructor; only colour and family
    // change with the hover state.
    m_countLabel->setStyleSheet(QStringLiteral("QLabel { color: %1; font-family: \"微软雅黑\"; }").arg(color));
}
