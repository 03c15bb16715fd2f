/*
 * Builds and styles the bubble hidden, then follows its anchor widget while it is shown. A Show
 * event clears the check box, places the bubble and starts a 100 ms timer; each tick runs
 * refresh(), which moves the bubble after the anchor or rejects it when the ribbon or main window
 * is no longer usable. Each way of closing it from here goes through accept() or reject(), which
 * store the user's answer before the base class hides the bubble. The main button accepts first
 * and triggers the encryption command a moment later.
 */
#include "accountencryptionbubble.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "bubbledisplayrecords.h"
#include "bubbleformscaling.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "ui_accountencryptionbubble.h"
#include "vcmdpropertytemporaryset.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vmdiarea.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "widgets/vxwidgetscale.h"

namespace {

// Qt still reports a minimized window as visible, so the minimized state needs its own test.
bool isOperable(QWidget *window)
{
    return window && window->isVisible() && window->isEnabled() && !window->isMinimized();
}

} // namespace

// The cast gives null for a null pointer or another kind of window, which ends in false. A status
// that is set but is not a number converts to 0 and so counts as folded.
bool isRibbonFolded(QWidget *mainWindow)
{
    auto *window = qobject_cast<VMainWindow *>(mainWindow);
    VRbTabWidget *header = window ? window->headerBar() : nullptr;
    VRbSubTabBar *bar = header ? header->subTabBar() : nullptr;
    if (!bar)
        return false;
    const QVariant status = bar->property("status");
    return status.isValid() && status.toInt() <= 0;
}

AccountEncryptionBubble::AccountEncryptionBubble(QWidget *mainWindow, QWidget *anchor)
    : DocSecBubbleWidget(mainWindow, 25, 0)
    , ui(std::make_unique<Ui_AccountEncryptionBubble>())
    , m_anchor(anchor)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // The result is a path pattern with one place left for the icon name, filled once per button
    // state.
    const QString svg = svgPathFormat(false);
    ui->pushButton_close->setStyleSheet(
        QStringLiteral("QPushButton{border:none;image:url(%1);background-position:center;background-repeat:no-repeat;}"
                       "QPushButton:hover{image:url(%2);}QPushButton:pressed{image:url(%3);}")
            .arg(svg.arg(QStringLiteral("bobo_close")), svg.arg(QStringLiteral("bobo_close-hover")),
                 svg.arg(QStringLiteral("bobo_close-click"))));
    ui->label_tittle->setText(tr("Private Documents, Controlling the Distribution Range"));
    ui->label->setText(QStringLiteral("%1").arg(tr("Converting to Private Documents, log in to my account and open it")));
    ui->label_2->setText(QStringLiteral("%1").arg(
        tr("You could specifiy person can edit or view documents,and recovery right in realtime")));
    ui->checkBox->setText(tr("Never remind again"));
    ui->pushButton_protect->setText(tr("Converting to Private Documents"));
    ui->label_tag->hide();

    ui->label_tittle->setStyleSheet(QStringLiteral("font-family:微软雅黑;color:#191919;"));
    ui->label_tag->setStyleSheet(QStringLiteral("font-family:微软雅黑;color:#FFFFFF;background:#FEC15E;border-radius:%1;"
                                                "margin:%2 %3 %2 %3;padding:%2 %3 %2 %3;")
                                     .arg(vxscale::css(2), vxscale::css(1), vxscale::css(5)));
    const QString dot = QStringLiteral("background:#D8D8D8;border-radius:%1;").arg(vxscale::css(2));
    ui->label_3->setStyleSheet(dot);
    ui->label_4->setStyleSheet(dot);
    const QString bullet = QStringLiteral("color:rgba(0, 0, 0, 153);font-family:微软雅黑;");
    ui->label->setStyleSheet(bullet);
    ui->label_2->setStyleSheet(bullet);
    ui->pushButton_protect->setStyleSheet(
        QStringLiteral("QPushButton{background:#3D7BFD;border-radius:%1;font-family:微软雅黑;color:#FFFFFF;border:none;"
                       "padding:0px %2;}QPushButton:hover{background:#6595FD;}QPushButton:pressed{background:#3D7BFD;}")
            .arg(vxscale::css(4), vxscale::css(8)));
    // The second literal is a separate string with its own numbering from %1; it is joined on
    // after the sizes have been filled into the first.
    const QString normal = svgPathFormat(true);
    ui->checkBox->setStyleSheet(
        QStringLiteral("QCheckBox{ color: rgb(102, 102, 102);font-family:'%1'; spacing: %2px;margin-left:%3px; }"
                       "QCheckBox::indicator {width: %4px;height: %5px;}")
            .arg(QStringLiteral("微软雅黑"))
            .arg(vxscale::px(6))
            .arg(vxscale::px(4))
            .arg(vxscale::px(16))
            .arg(vxscale::px(16))
        + QStringLiteral("QCheckBox::indicator:enabled:unchecked {image: url(%1);}"
                         "QCheckBox::indicator:enabled:unchecked:hover {image: url(%2);}"
                         "QCheckBox::indicator:enabled:unchecked:pressed {image: url(%3);}"
                         "QCheckBox::indicator:enabled:checked {image: url(%4);}")
              .arg(normal.arg(QStringLiteral("checkbox_per_normal")), normal.arg(QStringLiteral("checkbox_per_hover")),
                   normal.arg(QStringLiteral("checkbox_per_click")), normal.arg(QStringLiteral("checkbox_per_selected"))));
    ui->checkBox->setFocusPolicy(Qt::NoFocus);

    connect(ui->pushButton_close, &QPushButton::clicked, this, &AccountEncryptionBubble::onCloseBtnClicked);
    connect(ui->pushButton_protect, &QPushButton::clicked, this, &AccountEncryptionBubble::onExperienceBtnClicked);
    connect(ui->checkBox, &QCheckBox::clicked, this, &AccountEncryptionBubble::onNeverRemindCheckClicked);
    connect(&m_refreshTimer, &QTimer::timeout, this, &AccountEncryptionBubble::refresh);
    if (VxMainWindow *window = VxApplication::currentMainWindow()) {
        // Queued, so the slot runs from the event loop once the activation is over. The connection
        // belongs to the window that is current at construction.
        if (QMdiArea *area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, &AccountEncryptionBubble::onCurrentSubWindowChanged,
                    Qt::QueuedConnection);
    }

    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    scaleBubbleForm(this);
    // The fonts must be set before the sizes below are computed, because those measure the text.
    setBubblePixelFont(ui->label_tittle, 20);
    setBubblePixelFont(ui->label_tag, 10);
    for (QWidget *text : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->label_2),
                          static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->pushButton_protect)})
        setBubblePixelFont(text, 14);
    // The design sizes, or larger where the font or a translation needs the room.
    ui->label_tittle->ensurePolished();
    // The label was polished just above so that its size hint already uses the style sheet font.
    ui->titleWidget->setFixedHeight(qMax(vxscale::px(24), ui->label_tittle->sizeHint().height()));
    // The extra 16 matches the 8 of padding on each side in the button's style sheet. At a scale
    // of 1, a text 100 wide gives 116, while one 70 wide gives 86 and the button keeps 94.
    ui->pushButton_protect->setFixedWidth(
        qMax(vxscale::px(94), ui->pushButton_protect->fontMetrics().horizontalAdvance(ui->pushButton_protect->text())
                                  + vxscale::px(16)));
    setFixedWidth(qMax(vxscale::px(380), layout()->totalMinimumSize().width()));
    resize(width(), qMax(vxscale::px(191), layout()->totalMinimumSize().height()));
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
AccountEncryptionBubble::~AccountEncryptionBubble() = default;

bool AccountEncryptionBubble::isNeverRemindChecked() const
{
    return ui->checkBox->isChecked();
}

// The answer is stored as final whatever the check box says, since the user has taken up the
// offer.
void AccountEncryptionBubble::accept()
{
    recordAccountEncryptionBubbleAnswer(true);
    DocSecBubbleWidget::accept();
}

// Also reached without a click, from refresh() and from a change of sub-window. The box keeps its
// state until the next Show event, so a tick made before such a closing still counts.
void AccountEncryptionBubble::reject()
{
    recordAccountEncryptionBubbleAnswer(isNeverRemindChecked());
    DocSecBubbleWidget::reject();
}

// The check box state is reported before accept(), which stores "never again" in any case. The
// command runs from the event loop 100 ms later, after this handler has returned; with the bubble
// as context, the call is dropped if the bubble is deleted first.
void AccountEncryptionBubble::onExperienceBtnClicked()
{
    sendUsageEventList(6, 57, QString());
    postKeywordBubbleTurnPrivateEvent(isNeverRemindChecked() ? 1 : 0);
    accept();
    QTimer::singleShot(100, this, &AccountEncryptionBubble::onExperience);
}

// The window is looked up again here, since the current one may have changed during the delay.
// Without a window, command set or command, nothing is triggered, though the usage event has been
// sent.
void AccountEncryptionBubble::onExperience()
{
    sendUsageEventOfGroup11Value(1);
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    VCommand *command = commands ? commands->command(QStringLiteral("DocumentEncryption")) : nullptr;
    if (!command)
        return;
    // A named local, so that it lives until trigger() has returned.
    VCmdPropertyTemporarySet entrance(command, "security_documents_flag", QStringLiteral("KeyWoardBubble"));
    command->trigger();
}

// Reports a tick but not its removal. The clicked signal does not fire for setChecked(), so the
// reset in event() sends nothing.
void AccountEncryptionBubble::onNeverRemindCheckClicked()
{
    if (isNeverRemindChecked())
        sendUsageEventList(6, 56, QString());
}

void AccountEncryptionBubble::onCloseBtnClicked()
{
    // Read before reject() so that the event reports the state at the moment of the click.
    const int dontRemind = isNeverRemindChecked() ? 1 : 0;
    reject();
    sendUsageEventList(2, 6, QString());
    postKeywordBubbleCloseEvent(dontRemind);
}

void AccountEncryptionBubble::onCurrentSubWindowChanged(QMdiSubWindow *)
{
    // Without this test, switching documents would write an answer for a bubble that is not on
    // screen.
    if (isVisible())
        reject();
}

void AccountEncryptionBubble::refresh()
{
    // The guarded pointer turns null when the ribbon widget is deleted, so a late tick does not
    // touch it.
    if (!m_anchor || isHidden())
        return;
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // This looks at the window the bubble belongs to, while the next test looks at the
    // application's current main window. Either one closes the bubble.
    if (!m_anchor->isVisible() || isRibbonFolded(window)) {
        reject();
        return;
    }
    if (!isOperable(VxApplication::currentMainWindow())) {
        reject();
        return;
    }
    // The middle of the anchor's bottom edge: an anchor 80 wide and 24 high gives the local point
    // (40, 23), which is then mapped to the screen.
    const QPoint p = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height() - 1));
    // Most ticks find the anchor where it was; the bubble is moved only when the point has
    // changed.
    if (p == m_lastPoint)
        return;
    // Shifts the bubble left by the arrow offset and a margin, and up by 10 scaled pixels so that
    // it overlaps the anchor.
    move(p.x() - arrowOffset() - vxscale::px(13), p.y() - vxscale::px(10));
    m_lastPoint = p;
}

// Calls the QWidget handler directly and so passes over any focus handling of DocSecBubbleWidget.
void AccountEncryptionBubble::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// The base class sees the event first, and its result is returned unchanged; the steps below only
// add to it.
bool AccountEncryptionBubble::event(QEvent *event)
{
    const bool handled = DocSecBubbleWidget::event(event);
    if (event->type() == QEvent::Show) {
        ui->checkBox->setChecked(false);
        // Places the bubble at once, since the first timer tick comes 100 ms later.
        refresh();
        m_refreshTimer.start(100);
        sendSampledUsageEvent(12, 5, {}, 1000);
        postKeywordBubbleOpenEvent();
    } else if (event->type() == QEvent::Hide) {
        m_refreshTimer.stop();
    }
    return handled;
}
