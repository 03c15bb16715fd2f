/*
 * Assembles the classic tip from a title bar, a body and a button row, and governs its text
 * placement, painting and closing. The constructor builds the three parts in order, then connects
 * and styles the widgets they created. The static text helpers measure against one width limit
 * shared by the whole process and also serve labels of other dialogs. Button clicks end in
 * accept(), done() with a configurable result, or reject(), while key presses never close the tip.
 * Each show first fits the size to the current texts.
 */
#include "tips/vxcorvanetipdlg.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "tips/permissionapplication.h"
#include "tips/vxpermissionclosebutton.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "tips/vxpermissiondlgtitlebar.h"
#include "vdrawhelpfunc.h"
#include "vhittestevent.h"
#include "widgets/plaintooltip.h"
#include "widgets/vxwidgetscale.h"

namespace {

// Kept unscaled and scaled at each use. A new value affects texts placed afterwards; labels
// already filled keep their width until their text is placed again.
int s_tipTextWidthLimit = 310;

QPixmap tipPixmap(const QString &name)
{
    return QPixmap(pixmapPathFormat().arg(name));
}

// Builds the four indicator images for one kind of widget. With kind "cbox" and suffix "/high",
// the hovered checked state gives :/corvane/pixmap/high/icon_cbox_chenked_hover.png. The state
// words are part of the resource names, so they must match those letter for letter.
QString indicatorRules(const QString &widget, const QString &kind, const QString &suffix)
{
    const QString path = QStringLiteral(":/corvane/pixmap%1/icon_%2_%3.png");
    return QStringLiteral("%1::indicator:checked{image:url(%2);}"
                          "%1::indicator:unchecked{image:url(%3);}"
                          "%1::indicator:checked:hover{image:url(%4);}"
                          "%1::indicator:unchecked:hover{image:url(%5);}")
        .arg(widget, path.arg(suffix, kind, QStringLiteral("chenked_normal")),
             path.arg(suffix, kind, QStringLiteral("unchenked_normal")),
             path.arg(suffix, kind, QStringLiteral("chenked_hover")),
             path.arg(suffix, kind, QStringLiteral("unchenked_hover")));
}

} // namespace

VxCorvaneTipDlg::VxCorvaneTipDlg(QWidget *parent, bool cancelPrimary)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VxCorvaneTipDlg"));
    // paintEvent() fills only the inner box, so the ring around it has to be see-through for the
    // shadow to show over whatever lies behind the tip.
    setAttribute(Qt::WA_TranslucentBackground);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(shadowWidth());
    shadow->setColor(QColor(0, 0, 0, 200));
    shadow->setOffset(0, 0);
    setGraphicsEffect(shadow);
    setModal(true);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    // The shadow width is not scaled but the inner gap is. At scale one this gives 22 + 5 = 27,
    // which keeps the contents 5 pixels inside the painted frame.
    const int margin = shadowWidth() + vxscale::px(5);
    m_mainLayout->setContentsMargins(margin, margin, margin, margin);

    // Each build step appends to the main layout, so the call order is the order from top to
    // bottom. The connections further down need the buttons made here.
    buildTitle();
    buildBody();
    buildButtons(cancelPrimary);

    // The visible box is 480 wide at scale one and the widget 480 + 44 = 524, since the shadow
    // ring lies within the widget's own rectangle.
    setFixedWidth(vxscale::px(480) + 2 * shadowWidth());

    connect(m_okButton, &QAbstractButton::clicked, this, &VxCorvaneTipDlg::onOKButtonClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &VxCorvaneTipDlg::onCancelButtonClicked);
    connect(m_closeButton, &QAbstractButton::clicked, this, &VxCorvaneTipDlg::onCloseButtonClicked);

    initIndicatorStyle();
}

void VxCorvaneTipDlg::buildTitle()
{
    m_titleBar = new VxPermissionDlgTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    auto *titleRow = new QHBoxLayout(m_titleBar);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(tr("Notice"), m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("labelTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_closeButton = new VxPermissionCloseButton(m_titleBar);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    QIcon closeIcon;
    closeIcon.addPixmap(tipPixmap(QStringLiteral("icon_tip_close_normal")), QIcon::Normal, QIcon::Off);
    closeIcon.addPixmap(tipPixmap(QStringLiteral("icon_tip_close_hover")), QIcon::Active, QIcon::Off);
    closeIcon.addPixmap(tipPixmap(QStringLiteral("icon_tip_close_click")), QIcon::Selected, QIcon::Off);
    m_closeButton->setIcon(closeIcon);
    const QSize closeSize = VZELStyle::dpiScaledSize(QSize(30, 30));
    m_closeButton->setIconSize(closeSize);
    m_closeButton->setFixedSize(closeSize);
    titleRow->addSpacing(vxscale::px(3));
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);
    m_mainLayout->addWidget(m_titleBar);
}

// Icon beside heading, message, radio buttons and check box.
void VxCorvaneTipDlg::buildBody()
{
    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(vxscale::px(8));
    textColumn->setContentsMargins(0, 0, 0, 0);
    m_headingLabel = new QLabel(this);
    m_headingLabel->setObjectName(QStringLiteral("labelHeading"));
    m_headingLabel->setTextFormat(Qt::PlainText);
    QFont headingFont = m_headingLabel->font();
    // This size also decides how setMessageText() shows a message, because it measures with the
    // heading's font: a larger size sends shorter texts to the wrapped label.
    headingFont.setPointSize(12);
    m_headingLabel->setFont(headingFont);
    m_contentLabel = new QLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("labelContent"));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_contentLabel->setWordWrap(true);
    QFont contentFont = m_contentLabel->font();
    contentFont.setPointSize(10);
    m_contentLabel->setFont(contentFont);
    auto *radioColumn = new QVBoxLayout;
    // All three share the tip as parent, so Qt's auto-exclusive behaviour treats them as one
    // group; another radio button with the same parent would join it.
    m_radio1 = new QRadioButton(this);
    m_radio2 = new QRadioButton(this);
    m_radio3 = new QRadioButton(this);
    int radioIndex = 1;
    for (QRadioButton *radio : {m_radio1, m_radio2, m_radio3}) {
        // The names radio1 to radio3 follow the same numbering as radioButton() and
        // checkedRadioIndex().
        radio->setObjectName(QStringLiteral("radio%1").arg(radioIndex++));
        radio->hide();
        radioColumn->addWidget(radio);
    }
    auto *checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setChecked(false);
    m_checkBox->hide();
    checkRow->addWidget(m_checkBox);
    textColumn->addWidget(m_headingLabel);
    textColumn->addSpacing(vxscale::px(10));
    textColumn->addWidget(m_contentLabel);
    textColumn->addLayout(radioColumn);
    textColumn->addLayout(checkRow);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("labelIcon"));
    m_iconLabel->setAlignment(Qt::AlignTop);
    m_iconLabel->setMargin(vxscale::px(4));

    auto *bodyRow = new QHBoxLayout;
    bodyRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(10, 28, 15, 25)));
    bodyRow->setSpacing(vxscale::px(14));
    // With a stretch at either end, icon and text stay centred together when the text is narrower
    // than the box.
    bodyRow->addStretch();
    bodyRow->addWidget(m_iconLabel);
    bodyRow->addLayout(textColumn);
    bodyRow->addStretch();
    m_mainLayout->addLayout(bodyRow);
}

// Exactly one button becomes primary; cancelPrimary changes the look only, and OK stays to the
// left of Cancel. The outer stretches also centre a single button when the other is hidden.
void VxCorvaneTipDlg::buildButtons(bool cancelPrimary)
{
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(vxscale::px(20));
    buttonRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 4, 0, 20)));
    m_okButton = new VxPermissionDlgPushButton(this);
    m_okButton->setObjectName(QStringLiteral("btnOK"));
    m_okButton->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(15, 4, 15, 4)));
    m_cancelButton = new VxPermissionDlgPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(20, 4, 20, 4)));
    (cancelPrimary ? m_cancelButton : m_okButton)->setPrimary(true);
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addStretch();
    m_mainLayout->addLayout(buttonRow);
}

VxCorvaneTipDlg::~VxCorvaneTipDlg() = default;

int VxCorvaneTipDlg::tipTextWidthLimit()
{
    return s_tipTextWidthLimit;
}

void VxCorvaneTipDlg::setTipTextWidthLimit(int limit)
{
    s_tipTextWidthLimit = limit;
}

int VxCorvaneTipDlg::scaledTipTextWidthLimit()
{
    return vxscale::px(s_tipTextWidthLimit);
}

void VxCorvaneTipDlg::placeElidedText(QLabel *label, const QString &text)
{
    if (text.isEmpty()) {
        label->hide();
        return;
    }
    // Applies any pending style sheet first, since that can change the font; measuring earlier
    // could cut the text at the wrong place.
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    // With a limit of 310, a text 200 pixels wide comes back unchanged and clears the tool tip,
    // while one of 400 is cut to fit, ends in an ellipsis and differs from the original.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, scaledTipTextWidthLimit());
    label->setText(shown);
    // An elided heading shows its whole text on hover.
    label->setToolTip(shown == text ? QString() : plainToolTip(text));
    label->show();
}

// Word wrap is not switched on here, so the caller must set it. The label also needs a parent
// beforehand: show() would open a parentless label as a window of its own.
void VxCorvaneTipDlg::placeWrappedText(QLabel *label, const QString &text)
{
    if (text.isEmpty()) {
        label->hide();
        return;
    }
    label->setText(text);
    label->show();
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    // Sets a floor, because a word-wrapped label could otherwise be squeezed into a narrow column.
    // With a limit of 310, a text of 200 pixels gets 200 and one of 900 gets 310 and wraps.
    label->setMinimumWidth(qMin(metrics.horizontalAdvance(text), scaledTipTextWidthLimit()));
}

void VxCorvaneTipDlg::setTitleText(const QString &text)
{
    placeElidedText(m_headingLabel, text);
}

void VxCorvaneTipDlg::setContentText(const QString &text)
{
    placeWrappedText(m_contentLabel, text);
}

// Leaves at most one of the two labels visible. At a limit of 310, a text exactly 310 wide still
// becomes the heading and one of 311 goes to the wrapped label. The heading's font decides even
// though the message is then drawn in the smaller one.
void VxCorvaneTipDlg::setMessageText(const QString &text)
{
    if (text.isEmpty()) {
        m_headingLabel->hide();
        m_contentLabel->hide();
        return;
    }
    m_headingLabel->ensurePolished();
    const QFontMetrics metrics(m_headingLabel->font());
    if (metrics.horizontalAdvance(text) <= scaledTipTextWidthLimit()) {
        setTitleText(text);
        m_contentLabel->hide();
    } else {
        setContentText(text);
        m_headingLabel->hide();
    }
}

void VxCorvaneTipDlg::setRadioButtonsVisible(bool visible)
{
    if (!m_radio1 || !m_radio2 || !m_radio3)
        return;
    m_radio1->setVisible(visible);
    m_radio2->setVisible(visible);
    m_radio3->setVisible(visible);
}

// Reads the checked state, not the visibility, so a button checked and then hidden still counts.
int VxCorvaneTipDlg::checkedRadioIndex() const
{
    if (m_radio1 && m_radio1->isChecked())
        return 1;
    if (m_radio2 && m_radio2->isChecked())
        return 2;
    if (m_radio3 && m_radio3->isChecked())
        return 3;
    return 0;
}

// Takes the numbers checkedRadioIndex() returns. Its 0 for "none" yields null here, so a caller
// chaining the two must test the pointer.
QRadioButton *VxCorvaneTipDlg::radioButton(int index) const
{
    switch (index) {
    case 1:
        return m_radio1;
    case 2:
        return m_radio2;
    case 3:
        return m_radio3;
    default:
        return nullptr;
    }
}

// Display scales other than one take their images from the "/high" folder. Each call replaces the
// whole style sheet of these widgets, including rules set on them elsewhere.
void VxCorvaneTipDlg::initIndicatorStyle()
{
    const QString suffix = isDisplayScaleOne() ? QString() : QStringLiteral("/high");
    if (m_checkBox)
        m_checkBox->setStyleSheet(indicatorRules(QStringLiteral("QCheckBox"), QStringLiteral("cbox"), suffix));
    if (m_radio1 && m_radio2 && m_radio3) {
        const QString rules = indicatorRules(QStringLiteral("QRadioButton"), QStringLiteral("radio"), suffix);
        for (QRadioButton *radio : {m_radio1, m_radio2, m_radio3})
            radio->setStyleSheet(rules);
    }
}

void VxCorvaneTipDlg::setIconName(const QString &name)
{
    m_iconLabel->setPixmap(tipPixmap(name));
}

void VxCorvaneTipDlg::accept()
{
    QDialog::accept();
}

void VxCorvaneTipDlg::onOKButtonClicked()
{
    // Goes through the virtual accept(), so a subclass that overrides accept() also handles the
    // button click.
    accept();
}

void VxCorvaneTipDlg::onCancelButtonClicked()
{
    // exec() returns the stored value: after setCancelResult(2) a Cancel click gives 2. With the
    // default 0 it cannot be told from the close button, which rejects with 0.
    done(m_cancelResult);
}

void VxCorvaneTipDlg::onCloseButtonClicked()
{
    reject();
}

bool VxCorvaneTipDlg::event(QEvent *event)
{
    if (event->type() == VHitTestEvent::HitTestType) {
        auto *hit = static_cast<VHitTestEvent *>(event);
        // Only the height is compared, so the margin above the title bar answers as caption too
        // and the window can be dragged by it.
        if (hit->pos().y() < m_titleBar->geometry().bottom()) {
            hit->setResult(VHitTestEvent::HitCaption);
            return true;
        }
    }
    return QWidget::event(event);
}

void VxCorvaneTipDlg::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must equal Ctrl+Alt exactly; holding Shift as well makes the comparison fail.
    if (!m_copyText.isEmpty() && event->key() == Qt::Key_I
        && event->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        copyToClipboard(m_copyText);
    }
    // Every key ends here: Esc does not close a classic tip, Enter presses no default button.
    event->accept();
}

void VxCorvaneTipDlg::paintEvent(QPaintEvent *)
{
    const int shadow = shadowWidth();
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the first
    // adjustment. For a widget 524 wide the frame covers columns 22 to 501, leaving 22 free on
    // each side.
    const QRect box = rect().adjusted(0, 0, -1, -1).adjusted(shadow, shadow, -shadow, -shadow);
    QPainter painter(this);
    // The theme has no colour without the host's file menu; a neutral grey stands in.
    painter.setPen(VDrawHelpFunc::getColorFromTheme(QStringLiteral("VRbFileMenu"), QStringLiteral("filemenu-border"),
                                                    QColor(0xc6, 0xc6, 0xc6)));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(QColor(219, 219, 219, 255));
    // QRect::bottom() is the last row inside the bar, so one more is the first row below it: a bar
    // starting at 27 and 40 high ends at 66, and the line is drawn at 67.
    const int y = m_titleBar->geometry().bottom() + 1;
    painter.drawLine(box.left() + 5, y, box.right() - 5, y);
}

void VxCorvaneTipDlg::showEvent(QShowEvent *event)
{
    // Runs before the base handler because QDialog positions the tip by its size there. Texts
    // changed while the tip was hidden are taken into account at the next show.
    fitTipToContent(this);
    QDialog::showEvent(event);
}
