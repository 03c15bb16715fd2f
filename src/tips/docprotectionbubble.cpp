/*
 * Shows a bubble above an anchor label that tells who protected the active document and which
 * rights the user and others hold. A showing is either a hover one, opened by the anchor's tooltip
 * event and closed once the pointer has left, or an automatic one, which m_refreshTimer keeps in
 * place over the anchor. A Show event that starts a new showing calls updateContent, which picks
 * one of three pages; answers from CurrentDocRightDataHandler build the page again later. A
 * running m_refreshTimer marks an automatic showing even while the bubble is hidden, so code that
 * ends a showing must post its telemetry before stopping the timer.
 */
#include "docprotectionbubble.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

#include "bubbledisplayrecords.h"
#include "bubbleformscaling.h"
#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/featureswitch.h"
#include "core/passworddocumentroad.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/vxloginguidedlg.h"
#include "ui_docprotectionbubble.h"
#include "vcmdpropertytemporaryset.h"
#include "vcom.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vmdiarea.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "widgets/vxbubbletipslabel.h"
#include "widgets/vxpermissioninfolabelwidget.h"
#include "widgets/vxwidgetscale.h"
#include "widgets/userlinelinklabel.h"

namespace {

const QString kGrey = QStringLiteral("rgba(0, 0, 0, 153)");
const QString kBlue = QStringLiteral("rgba(80, 135, 229, 255)");
// A font family in a style sheet drops the widget's font size: the size goes with it.
QString linkStyle()
{
    return QStringLiteral("QLabel{color:#5087E5;font-family:微软雅黑;font-size:%1;}QLabel:hover{color:#7CABF2;}"
                          "QLabel:pressed{color:#3966BF;}")
        .arg(vxscale::css(12));
}
// Host event sent to the status-bar label while the pointer moves elsewhere.
constexpr int kHostPointerEvent = 32770;
// Time for the pointer to cross from the label to the bubble: a check that finds it on either one
// clears m_hideArmed, and the pending hide then does nothing.
constexpr int kHideDelayMs = 200;

// Height of the row's items laid out in lines of `width`, spacing 0, from their size hints:
// items added while the row is shown are still hidden to its layout.
int flowHeight(QWidget *row, int width)
{
    int x = 0;
    int top = 0;
    int lineHeight = 0;
    // Direct children only, as widgets inside an item are already part of that item's size.
    for (QWidget *item : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        item->ensurePolished(); // the style sheet's font family changes the size
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        // With a width of 100 and items of 60x12, 50x14 and 30x12, the second item starts a new
        // line at top 12 and the third joins it, giving 12 + 14 = 26. The lineHeight test keeps an
        // item wider than the row from leaving an empty line above itself.
        if (x + hint.width() > width && lineHeight > 0) {
            top += lineHeight;
            x = 0;
            lineHeight = 0;
        }
        x += hint.width();
        lineHeight = qMax(lineHeight, hint.height());
    }
    return top + lineHeight;
}

QString rowStyle(const QString &color)
{
    return QStringLiteral("color:%1;font-family:微软雅黑;font-size:%2").arg(color, vxscale::css(12));
}

// The host's main window takes input: shown, enabled and not minimised.
bool isOperable(QWidget *window)
{
    return window && window->isVisible() && window->isEnabled() && !window->isMinimized();
}

bool hasActiveProtectedDocument()
{
    IVDocument *document = activeDocument();
    return document && isDocumentProtected(document);
}

// Users whose hover opening has been reported. The set lives as long as the process, so the
// opening is posted once per user and run; an empty id, with no one signed in, counts as one more
// user.
QSet<QString> &hoverOpenUsers()
{
    static QSet<QString> users;
    return users;
}

// Kept apart from the hover set, so one user can be reported once for each way of opening.
QSet<QString> &automaticOpenUsers()
{
    static QSet<QString> users;
    return users;
}

// The signed-in user's current permission mask on the active document; 0 without one.
RightsMask currentPermissionMask()
{
    IVDocumentRights *rights = activeDocumentRights();
    IVPermission *permission = nullptr;
    if (!rights || FAILED(rights->currentPermission(&permission)) || !permission)
        return 0;
    // Read before Release(), after which the permission may be gone.
    const RightsMask mask = permission->rightsBits();
    permission->Release();
    return mask;
}

// Tells a missing permission from one without any bits, which currentPermissionMask() both reports
// as 0.
bool hasCurrentPermission()
{
    IVDocumentRights *rights = activeDocumentRights();
    IVPermission *permission = nullptr;
    if (!rights || FAILED(rights->currentPermission(&permission)) || !permission)
        return false;
    permission->Release();
    return true;
}

// Empty when the entry can't be read; loadGrantees then treats a single entry as no grantee.
QString principalIdAt(IVDocumentRights *rights, int index)
{
    IVDocumentPrincipal *principal = nullptr;
    if (FAILED(rights->principalAt(index, &principal)) || !principal)
        return QString();
    const QString text = tlv::fromBstr(principal->id());
    principal->Release();
    return text;
}

void runMainWindowCommand(const QString &name, const QString &flag)
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    VCommand *command = commands ? commands->command(name) : nullptr;
    if (!command)
        return;
    // Stays in scope until trigger() has returned, so the command can read where it was started
    // from while it runs.
    VCmdPropertyTemporarySet entrance(command, "security_documents_flag", flag);
    command->trigger();
}

} // namespace

// The order matters: form, texts and style sheets first, then one scaling pass, and after it the
// fonts and the heights that are measured from them.
DocProtectionBubble::DocProtectionBubble(QWidget *mainWindow, QWidget *anchor)
    : DocSecBubbleWidget(mainWindow, 0, 1)
    , ui(std::make_unique<Ui_DocProtectionBubble>())
    , m_anchor(anchor)
{
    ui->setupUi(this);
    // The pages by index: 0 when only the owner has access, 1 for the user's own rights, 2 for the
    // list of grantees.
    ui->stackedWidget->setCurrentIndex(1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    const QString svg = svgPathFormat(false);
    ui->pushButton_close->setStyleSheet(
        QStringLiteral("QPushButton{border:none;image:url(%1);background-position:center;background-repeat:no-repeat;}"
                       "QPushButton:hover{image:url(%2);}QPushButton:pressed{image:url(%3);}")
            .arg(svg.arg(QStringLiteral("bobo_close")), svg.arg(QStringLiteral("bobo_close-hover")),
                 svg.arg(QStringLiteral("bobo_close-click"))));
    ui->label_grant2Others->setText(tr("Grant to others"));
    ui->label_grant2Others->setUnderline(true);
    ui->label_more->setText(tr("more"));
    ui->label_more->setUnderline(true);
    setArrowSize(20, 6);
    setBorderColor(QColor(0, 0, 0, 52));
    ui->label_title1->setTipsArrowSize(12, 5);
    ui->label_title1->setTipsArrowDirection(1);

    setStyleSheet(QStringLiteral("QDialog#DocProtectionBubble{background-color:rgba(255, 255, 255, 255);"
                                 "border:%1 solid rgba(0,0,0,51);border-top-left-radius:%2;"
                                 "border-top-right-radius:0px;border-bottom-right-radius:%3;"
                                 "border-bottom-left-radius:0px;}")
                      .arg(vxscale::css(1), vxscale::css(4), vxscale::css(2)));
    for (QLabel *title : {ui->label_title, static_cast<QLabel *>(ui->label_title1), ui->label_title2})
        title->setStyleSheet(QStringLiteral("color:rgba(0, 0, 0, 204);"));
    ui->label_grant2Others->setStyleSheet(linkStyle());
    ui->label_more->setStyleSheet(linkStyle());
    // The handle's minimum and maximum heights share one value, which fixes its length however
    // long the list is.
    ui->listWidget->setStyleSheet(
        QStringLiteral("QListWidget{background:rgb(255, 255, 255);border:none;}"
                       "QScrollBar:vertical{width:%1;background:rgb(240, 240, 240);margin:0px;}"
                       "QScrollBar::handle:vertical{min-height:%2;max-height:%2;border-radius:%3;"
                       "background:rgb(193,193,193);margin:0px %3 0px %3;}"
                       "QScrollBar::handle:vertical:hover{background:rgb(209,209,209);}"
                       "QScrollBar::handle:vertical:pressed{background:rgb(169,169,169);}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical,QScrollBar::add-line:vertical,"
                       "QScrollBar::sub-line:vertical{background:transparent;border:none;}")
            .arg(vxscale::css(6), vxscale::css(125), vxscale::css(3)));

    connect(ui->pushButton_close, &QPushButton::clicked, this, &DocProtectionBubble::onCloseBtnClicked);
    connect(ui->label_more, &UserLineLinkLabel::labelClicked, this, &DocProtectionBubble::onMoreBtnClicked);
    connect(ui->label_grant2Others, &UserLineLinkLabel::labelClicked, this,
            &DocProtectionBubble::onGrantPermission2OthersBtnClicked);
    connect(ui->label_title1, &VxBubbleTipsLabel::tipsLabelActived, this, &DocProtectionBubble::onTipsLabelActived);
    // The anchor's events drive the hover showing through eventFilter. Without an anchor the
    // bubble has no hover, and refresh keeps it hidden.
    if (anchor) {
        anchor->installEventFilter(this);
        anchor->setMouseTracking(true);
    }
    connect(&m_refreshTimer, &QTimer::timeout, this, &DocProtectionBubble::refresh);
    CurrentDocRightDataHandler *model = CurrentDocRightDataHandler::instance();
    connect(model, &CurrentDocRightDataHandler::sig_finishedDealDocRights, this,
            &DocProtectionBubble::onDealDocRightsFinished);
    connect(model, &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas, this,
            &DocProtectionBubble::onDealAvatarDatasFinished);
    if (VxMainWindow *window = VxApplication::currentMainWindow()) {
        // Queued, so the slot runs from the event loop after the switch and asks for the active
        // document then.
        if (QMdiArea *area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, &DocProtectionBubble::onCurrentSubWindowChanged,
                    Qt::QueuedConnection);
    }

    // Sizes set after this line must be scaled by their own code, as the pass is not repeated.
    scaleBubbleForm(this);
    resize(VZELStyle::dpiScaledSize(QSize(323, 201)));
    for (QWidget *title : {static_cast<QWidget *>(ui->label_title), static_cast<QWidget *>(ui->label_title1),
                           static_cast<QWidget *>(ui->label_title2)})
        setBubblePixelFont(title, 14);
    // Saved after scaling, because setTitles overwrites the maximum height on each call and needs
    // the original as its lower bound.
    m_titleDesignHeight = ui->label_title->maximumHeight();
    for (QWidget *text : {static_cast<QWidget *>(ui->label_ownerInfo), static_cast<QWidget *>(ui->label_grant2Others),
                          static_cast<QWidget *>(ui->label_more), static_cast<QWidget *>(ui->listWidget),
                          static_cast<QWidget *>(ui->widget_permission_info),
                          static_cast<QWidget *>(ui->widget_permissionInfo)})
        setBubblePixelFont(text, 12);
    // The two links keep their design height unless their font needs more.
    for (UserLineLinkLabel *link : {ui->label_grant2Others, ui->label_more}) {
        // Applies the style sheet now, so that the size hint is measured with the link's final
        // font.
        link->ensurePolished();
        link->setMaximumHeight(qMax(link->maximumHeight(), link->sizeHint().height()));
    }
    m_refreshTimer.setInterval(100);
    m_hoverTimer.setInterval(50);
    connect(&m_hoverTimer, &QTimer::timeout, this, &DocProtectionBubble::checkHoverHide);
}

DocProtectionBubble::~DocProtectionBubble() = default;

// Without report the showing ends with no close event, but it is still recorded as no longer
// shown.
void DocProtectionBubble::closeBubble(bool report)
{
    if (report)
        postCloseTelemetry(0);
    recordDocProtectionBubbleShown(false);
    endShowing();
}

// Ends a showing and posts its close event. The post comes first because it reads the refresh
// timer, which endShowing stops.
void DocProtectionBubble::endCounted(int closingMode)
{
    postCloseTelemetry(closingMode);
    recordDocProtectionBubbleShown(false);
    endShowing();
}

void DocProtectionBubble::endShowing()
{
    // A showing hidden by a refresh ends too: no Hide event comes for it.
    m_refreshTimer.stop();
    // Cleared before reject(): with the flag set, the Hide event would start the refresh timer
    // again and the bubble could come back.
    m_hidingByRefresh = false;
    reject();
}

void DocProtectionBubble::endLinkClick()
{
    // A hover showing stays open after a link and is not counted.
    if (!m_shownByHover)
        endCounted(0);
}

void DocProtectionBubble::postCloseTelemetry(int closingMode)
{
    int protection = 0, role = 0, receiver = 0, authorization = 0, users = 0, groups = 0;
    // The first argument is 0 for an automatic showing and 1 for a hover one, the same values as
    // in the open events. Nothing is posted when the document's state can't be read.
    if (documentProtectionTelemetryState(&protection, &role, &receiver, &authorization, &users, &groups))
        postGuideBubbleCloseEvent(m_refreshTimer.isActive() ? 0 : 1, role, receiver, authorization, closingMode);
}

// The action is 0 for granting to others, 1 for modifying, 2 for "more" and 3 for applying for
// more rights.
void DocProtectionBubble::postClickTelemetry(int action)
{
    int protection = 0, role = 0, receiver = 0, authorization = 0, users = 0, groups = 0;
    if (documentProtectionTelemetryState(&protection, &role, &receiver, &authorization, &users, &groups))
        postGuideBubbleClickEvent(role, receiver, authorization, action);
}

// Unlike a link, the close button ends and counts a hover showing as well.
void DocProtectionBubble::onCloseBtnClicked()
{
    sendUsageEventList(6, 111, QString());
    endCounted(1);
}

void DocProtectionBubble::onGrantPermission2OthersBtnClicked()
{
    postClickTelemetry(0);
    sendUsageEventList(6, 113, QString());
    // Delayed so that the click is finished and an automatic bubble is gone before the dialog
    // opens. The timer is bound to this object and does not fire after its destruction.
    QTimer::singleShot(100, this, &DocProtectionBubble::onJumpToAdvancePermissionDlg);
    endLinkClick();
}

void DocProtectionBubble::onModifyPermissionBtnClicked()
{
    postClickTelemetry(1);
    sendUsageEventList(6, 115, QString());
    QTimer::singleShot(100, this, &DocProtectionBubble::onJumpToAdvancePermissionDlg);
    endLinkClick();
}

void DocProtectionBubble::onMoreBtnClicked()
{
    postClickTelemetry(2);
    sendUsageEventList(6, 114, QString());
    QTimer::singleShot(100, this, &DocProtectionBubble::onJumpToAdvancePermissionDlg);
    endLinkClick();
}

void DocProtectionBubble::onApply4MorePermissionBtnClicked()
{
    postClickTelemetry(3);
    sendUsageEventList(6, 116, QString());
    // The slot is found by its name at run time: renaming it without this string still compiles,
    // but the link then opens nothing.
    QMetaObject::invokeMethod(this, "onShowApplyMorePermissionDlg", Qt::QueuedConnection);
    endLinkClick();
}

void DocProtectionBubble::onJumpToAdvancePermissionDlg()
{
    // Checked here and not at the click, as the document or window may have gone during the delay.
    VxMainWindow *window = VxApplication::currentMainWindow();
    if (!hasActiveProtectedDocument() || !window || !hostCloudAccountService())
        return;
    if (currentUserId().isEmpty()) {
        VxLoginGuideDlg guide(window, QCoreApplication::translate(
                                          "AccountEncryptionBubble",
                                          "You have not logged in yet, you can log in to experience account encryption."));
        // A result of 0 from the sign-in guide gives up the jump; other results go on to the
        // command.
        if (guide.exec() == 0)
            return;
    }
    runMainWindowCommand(QStringLiteral("AccountEncyptionAdvanced"), QStringLiteral("DocProtectionBubble"));
}

void DocProtectionBubble::onShowApplyMorePermissionDlg()
{
    // m_companyId comes from the last updateContent, while the held rights are read afresh when
    // the dialog opens.
    VxApplyForMorePermissionDlg dialog(1, VxApplication::currentMainWindow(), m_companyId > 0);
    dialog.setHeldRights(currentPermissionMask());
    dialog.exec();
}

void DocProtectionBubble::hideByRefresh()
{
    // A hidden widget gets no Hide event, so the flag would stay set and a later, ordinary hide
    // would be taken for one by refresh.
    if (isHidden())
        return;
    // Set before hide(), which delivers the Hide event before it returns; event() reads the flag
    // there and keeps the timer running.
    m_hidingByRefresh = true;
    hide();
}

// Follows the anchor: hides the bubble while the anchor can't be seen, shows it again later and
// keeps it in place. The timer calls it during an automatic showing; a hover showing calls it when
// it opens and when new content may have changed the size.
void DocProtectionBubble::refresh()
{
    if (!m_anchor) {
        hideByRefresh();
        return;
    }
    VxMainWindow *window = VxApplication::currentMainWindow();
    if (!isOperable(window)) {
        // Counted once: the timer stops, also when refresh had hidden the bubble.
        postCloseTelemetry(0);
        recordDocProtectionBubbleShown(false);
        m_refreshTimer.stop();
        m_hidingByRefresh = false;
        reject();
        return;
    }
    const QRect r = m_anchor->geometry();
    // An anchor squeezed below this size by its layout counts as hidden, even if isVisible() still
    // says otherwise.
    const int least = vxscale::px(2);
    if (r.height() >= least && r.width() >= least && m_anchor->isVisible()) {
        if (isHidden()) {
            // The showing was about another document, closed or left meanwhile: it ends.
            IVDocument *document = activeDocument();
            if (!m_filePath.isEmpty() && (document ? documentFullPath(document) : QString()) != m_filePath) {
                endCounted(0);
                return;
            }
            // The timer is running at this point in an automatic showing, so the Show event
            // neither rebuilds the content nor counts a second opening.
            show();
        }
    } else {
        hideByRefresh();
    }
    // Centred on the anchor, with the bubble's bottom edge at the anchor's top. This also runs
    // after hideByRefresh, so a hidden bubble comes back in the right place.
    QPoint p = m_anchor->mapToGlobal(QPoint(r.width() / 2, 0)) - QPoint(width() / 2, height());
    int shift = 0;
    const int left = window->mapToGlobal(QPoint(0, 0)).x();
    // Keeps the bubble 10 pixels inside the window's left edge while the arrow still points at the
    // anchor. With the window at 0, the anchor's centre at 120 and a width of 300, x would be -30;
    // it becomes 10, the shift is 40 and the arrow offset 150 - 40 = 110, which is again 120 on
    // screen.
    if (p.x() < left) {
        shift = left + 10 - p.x();
        p.setX(left + 10);
    }
    setArrowOffset(width() / 2 - shift);
    // Comparing with pos() as well puts the bubble back when something else has moved it.
    if (p != m_lastPosition || p != pos()) {
        move(p);
        m_lastPosition = p;
    }
}

void DocProtectionBubble::onCurrentSubWindowChanged(QMdiSubWindow *)
{
    // A hidden bubble is left alone here; refresh makes the same comparison before it shows it
    // again.
    if (!m_anchor || !m_anchor->isVisible() || !isVisible())
        return;
    IVDocument *document = activeDocument();
    if ((document ? documentFullPath(document) : QString()) != m_filePath)
        endCounted(0);
}

bool DocProtectionBubble::isAnswerForContent() const
{
    // The model answers for whatever document is active; content built for another stays.
    return !m_contentGuid.isEmpty() && documentGuid(activeDocument()) == m_contentGuid;
}

void DocProtectionBubble::onDealAvatarDatasFinished()
{
    if (!isAnswerForContent())
        return;
    // Set just for this call, so that loadGrantees fills the list from what has arrived. Otherwise
    // an incomplete answer would send a new request, whose answer would lead here again.
    m_avatarsReady = true;
    updateContent();
    m_avatarsReady = false;
    // The new content may have another height, and the bubble hangs from its bottom edge, so it
    // has to be moved.
    if (isVisible())
        refresh();
}

void DocProtectionBubble::onDealDocRightsFinished()
{
    if (!isAnswerForContent())
        return;
    updateContent();
    if (isVisible())
        refresh();
}

void DocProtectionBubble::onTipsLabelActived(const QString &text)
{
    // Hidden before the signal, so receivers run with the bubble out of the way. The Hide event
    // stops the timers; no close event is posted.
    hide();
    emit tipsLabelActived(text);
}

void DocProtectionBubble::onShowByEnterEvent()
{
    // Tested again because the call comes from the event loop after the tooltip event. A running
    // refresh timer means an automatic showing is under way, perhaps hidden for now.
    if (!hasActiveProtectedDocument() || isActiveDocumentSecurityFlagSet() || m_refreshTimer.isActive() || !isHidden())
        return;
    // Must be set before show(), as the Show event chooses between hover and automatic by it.
    m_shownByHover = true;
    show();
    sendUsageEventList(6, 117, QStringLiteral("0"));
}

void DocProtectionBubble::onHideByLeaveEvent()
{
    // Cleared before the early return, so that a hide called off now can be scheduled again later.
    m_hideScheduled = false;
    if (!m_hideArmed || m_refreshTimer.isActive() || !isVisible())
        return;
    hide();
    m_shownByHover = false;
    sendUsageEventList(6, 117, QStringLiteral("1"));
}

// Runs every 50 ms during a hover showing and on the host's pointer event. It hides nothing
// itself: it arms or disarms the hide and starts at most one delayed call at a time.
void DocProtectionBubble::checkHoverHide()
{
    if (m_cursorOnAnchor || !m_anchor)
        return;
    const QPoint global = QCursor::pos();
    // The label is tested in its own coordinates, the bubble in screen coordinates, which
    // geometry() gives for a top-level window.
    const QPoint onAnchor = m_anchor->mapFromGlobal(global);
    const bool onLabel = QRect(0, 0, m_anchor->width(), m_anchor->height()).contains(onAnchor);
    m_hideArmed = isVisible() && !onLabel && !geometry().contains(global);
    if (m_hideArmed && !m_refreshTimer.isActive() && isVisible() && !m_hideScheduled) {
        m_hideScheduled = true;
        QTimer::singleShot(kHideDelayMs, this, &DocProtectionBubble::onHideByLeaveEvent);
    }
}

// Watches the anchor without taking its events: the result is false, so the label still handles
// them.
bool DocProtectionBubble::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_anchor.data())
        return DocSecBubbleWidget::eventFilter(watched, event);
    // Switched on as an int, since the host's event number is not a named QEvent type.
    switch (static_cast<int>(event->type())) {
    case QEvent::Enter:
        m_cursorOnAnchor = true;
        m_hideArmed = false;
        break;
    case QEvent::Leave:
        m_cursorOnAnchor = false;
        break;
    case QEvent::ToolTip:
        // Opened from the event loop, not from inside the anchor's event handling.
        if (isHidden())
            QTimer::singleShot(0, this, &DocProtectionBubble::onShowByEnterEvent);
        break;
    case kHostPointerEvent:
        checkHoverHide();
        break;
    default:
        break;
    }
    return false;
}

void DocProtectionBubble::focusOutEvent(QFocusEvent *event)
{
    // Calls QWidget's handler by name, so an override in DocSecBubbleWidget does not run for this
    // bubble.
    QWidget::focusOutEvent(event);
}

bool DocProtectionBubble::event(QEvent *event)
{
    // A Show event with the timer stopped begins a new showing; with the timer running, refresh is
    // only bringing back the old one.
    if (event->type() == QEvent::Show && !m_refreshTimer.isActive()) {
        m_hidingByRefresh = false;
        m_cursorOnAnchor = false;
        m_hideArmed = false;
        // Off until a page with a long creator name turns it on, as the owner-only page does not
        // set the balloon.
        ui->label_title1->setTipsEnabled(false);
        updateContent();
        const QString user = currentUserId();
        const bool hasDocument = activeDocument() != nullptr;
        int protection = 0, role = 0, receiver = 0, authorization = 0, users = 0, groups = 0;
        if (m_shownByHover) {
            if (hasDocument && !hoverOpenUsers().contains(user)) {
                if (documentProtectionTelemetryState(&protection, &role, &receiver, &authorization, &users, &groups))
                    postGuideBubbleOpenEvent(1, role, receiver, authorization);
                hoverOpenUsers().insert(user);
            }
            sendUsageEventList(6, 108, QString());
            m_hoverTimer.start();
            // No refresh timer runs for a hover showing, so the bubble is placed here once.
            refresh();
        } else {
            // The first tick, 100 ms later, places the bubble.
            m_refreshTimer.start();
            if (hasDocument && !automaticOpenUsers().contains(user)) {
                sendUsageEventList(6, 108, QString());
                if (documentProtectionTelemetryState(&protection, &role, &receiver, &authorization, &users, &groups))
                    postGuideBubbleOpenEvent(0, role, receiver, authorization);
                automaticOpenUsers().insert(user);
            }
        }
    } else if (event->type() == QEvent::Hide) {
        m_refreshTimer.stop();
        m_hoverTimer.stop();
        // After a hide by refresh the timer goes on, so that refresh can show the bubble again
        // when the anchor returns. Other hides end the showing.
        if (m_hidingByRefresh) {
            m_hidingByRefresh = false;
            m_refreshTimer.start();
        } else {
            m_shownByHover = false;
        }
    }
    return DocSecBubbleWidget::event(event);
}

// Chooses the page: the user's own rights when they can't authorize others, the owner-only page
// when there are no grantees, else the list. Without a protected document the earlier content
// stays.
void DocProtectionBubble::updateContent()
{
    IVDocument *document = activeDocument();
    if (!document || !isDocumentProtected(document))
        return;
    m_contentGuid = documentGuid(document);
    m_companyId = documentCompanyId(document, true);
    if (!canAuthorizeDocument(document)) {
        showMyRightsPage();
        return;
    }
    const QString summary = granteeSummary();
    if (summary.isEmpty())
        showOwnerOnlyPage();
    else
        showGranteesPage(summary);
}

// Also stores the user and group counts that loadGrantees and fillGranteeList work with, so it
// must run before them. One user is not counted as a grantee: 3 users and 2 groups give "2 groups
// and 2 persons", 1 user and 1 group give "1 group", and 1 user alone gives an empty text.
QString DocProtectionBubble::granteeSummary()
{
    if (!documentPrincipalCounts(&m_userCount, &m_groupCount) || (m_groupCount == 0 && m_userCount < 2))
        return QString();
    const int persons = m_userCount - 1;
    // The number and its word as one text each, so that a language puts the space it needs.
    const QString groups = (m_groupCount == 1 ? tr("%1 group") : tr("%1 groups")).arg(m_groupCount);
    const QString people = (persons == 1 ? tr("%1 person") : tr("%1 persons")).arg(persons);
    if (persons <= 0)
        return groups;
    if (m_groupCount == 0)
        return people;
    return tr("%1 and %2").arg(groups, people);
}

void DocProtectionBubble::setTitles(const QString &name)
{
    ui->label_title->setText(tr("The document"));
    // The first part keeps its design height unless its text needs more, as a Chinese one does.
    ui->label_title->setMaximumHeight(qMax(m_titleDesignHeight, ui->label_title->sizeHint().height()));
    ui->label_title1->setText(QStringLiteral(" ") + name + QStringLiteral(" "));
    ui->label_title2->setText(tr("open protecion"));
}

void DocProtectionBubble::setCreatorBalloon(const QString &fullName)
{
    ui->label_title1->setTipsText(fullName);
    // The title shows the first 7 characters of the name, so from 8 on the balloon is needed to
    // read it in full.
    ui->label_title1->setTipsEnabled(fullName.size() >= 8);
}

// Takes design pixels. The page must already be chosen, as the current one decides which info row
// is measured.
void DocProtectionBubble::setBubbleSize(int width, int height)
{
    // The design width, or wider when a translation makes the title row longer.
    QSize size = VZELStyle::dpiScaledSize(QSize(width, height));
    const QMargins margins = layout()->contentsMargins();
    size.setWidth(qMax(size.width(), ui->tritleWidget->minimumSizeHint().width() + margins.left() + margins.right()));
    // The info row of the page keeps its design height unless its texts need more lines.
    const bool myRights = ui->stackedWidget->currentWidget() == ui->page_3;
    VxPermissionInfoLabelWidget *row = myRights ? ui->widget_permissionInfo : ui->widget_permission_info;
    const int rowWidth = size.width() - margins.left() - margins.right() - (myRights ? vxscale::px(6) : 0);
    const int needed = flowHeight(row, rowWidth);
    const int designed = vxscale::px(36);
    // At a scale of 1, texts that need 54 set both limits to 54 and make the bubble 18 higher;
    // texts that need 18 leave the maximum at 36 and the bubble as designed.
    row->setMaximumHeight(qMax(designed, needed));
    row->setMinimumHeight(qMin(needed, row->maximumHeight()));
    if (ui->stackedWidget->currentWidget() != ui->page && needed > designed)
        size.rheight() += needed - designed;
    setFixedSize(size);
}

void DocProtectionBubble::showOwnerOnlyPage()
{
    ui->stackedWidget->setCurrentIndex(0);
    setTitles(tr("My account"));
    QString name;
    QString loginType;
    loginTypeDisplayName(documentCreatorId(activeDocument()), &name, &loginType, true);
    const QString account =
        tr("My account") + QStringLiteral("（%1 %2）").arg(truncateWithEllipsis(name, 16), loginType);
    // The name is escaped because the label shows rich text, where a "<" in it would be read as
    // markup.
    const QString line = tr("Only") + QStringLiteral("&ensp;")
                         + QStringLiteral("<font color='#5087E5'>%1</font>").arg(account.toHtmlEscaped())
                         + tr("can view or edit document");
    ui->label_ownerInfo->setTextFormat(Qt::RichText);
    ui->label_ownerInfo->setText(QStringLiteral("<div style=\"color:rgba(0, 0, 0, 153);\">%1</div>").arg(line));
    setBubbleSize(301, 147);
}

void DocProtectionBubble::addHeldRights(VxPermissionInfoLabelWidget *row)
{
    row->addTextLabel(tr("My account have"), rowStyle(kGrey));
    const QStringList names = currentRightDisplayNames(activeDocument());
    // The separator is part of the name's own label, so a line break can't part them; the last
    // name has none.
    for (int i = 0; i < names.size(); ++i)
        row->addTextLabel(i + 1 < names.size() ? names.at(i) + QStringLiteral("、") : names.at(i), rowStyle(kBlue));
    row->addTextLabel(tr("rights"), rowStyle(kGrey));
}

void DocProtectionBubble::showGranteesPage(const QString &summary)
{
    ui->stackedWidget->setCurrentIndex(2);
    VxPermissionInfoLabelWidget *row = ui->widget_permission_info;
    row->clear();
    // Reset together with the row, so it does not go on pointing at a link from the earlier
    // content.
    m_modifyLink = nullptr;
    IVDocument *document = activeDocument();
    const QString creator = documentCreatorId(document);
    const QString user = currentUserId();
    // With no one signed in the user id is empty; without this test it would match a creator id
    // that is empty too.
    const bool isCreator = !user.isEmpty() && creator == user;
    QString titleName;
    if (isCreator) {
        titleName = tr("My account");
        row->addTextLabel(tr("Granted for ") + summary + tr(",can"), rowStyle(kGrey));
    } else {
        QString name;
        QString loginType;
        loginTypeDisplayName(creator, &name, &loginType, true);
        titleName = name.left(7);
        addHeldRights(row);
        row->addTextLabel(tr(","), rowStyle(kGrey));
        row->addTextLabel(tr("can"), rowStyle(kGrey));
        setCreatorBalloon(name);
    }
    m_modifyLink = newLink(tr("modify permission"));
    m_modifyLink->setObjectName(QStringLiteral("modifyLink"));
    connect(m_modifyLink, &UserLineLinkLabel::labelClicked, this, &DocProtectionBubble::onModifyPermissionBtnClicked);
    row->addWidget(m_modifyLink);
    setTitles(titleName);
    if (!isCreator) {
        m_applyLink = nullptr;
        addApplyMoreLink(row, false);
    }
    // Last, because filling the list also sets the bubble's size, which depends on the finished
    // info row. When data must be requested first, the size stays as it is until the answer comes.
    loadGrantees();
}

void DocProtectionBubble::showMyRightsPage()
{
    ui->stackedWidget->setCurrentIndex(1);
    QString name;
    QString loginType;
    loginTypeDisplayName(documentCreatorId(activeDocument()), &name, &loginType, true);
    setTitles(name.left(7));
    setCreatorBalloon(name);
    VxPermissionInfoLabelWidget *row = ui->widget_permissionInfo;
    row->clear();
    m_applyLink = nullptr;
    addHeldRights(row);
    setBubbleSize(301, 147);
    addApplyMoreLink(row, true);
}

// The link has no parent yet; the caller must add it to a row.
UserLineLinkLabel *DocProtectionBubble::newLink(const QString &text)
{
    auto *link = new UserLineLinkLabel;
    link->setUnderline(true);
    link->setText(text);
    link->setStyleSheet(linkStyle());
    setBubblePixelFont(link, 12);
    // The style sheet has to be applied before the size hint is taken, or the fixed size could cut
    // the text.
    link->ensurePolished();
    link->setFixedSize(link->sizeHint());
    return link;
}

void DocProtectionBubble::addApplyMoreLink(VxPermissionInfoLabelWidget *row, bool leadingComma)
{
    // No link when the feature is off, when the user has no permission entry or when all basic
    // rights are already held. A user whose entry has no bits passes the second test.
    if (!isApplyPermissionEnabled() || !hasCurrentPermission() || hasAllBasicRights(currentPermissionMask()))
        return;
    if (leadingComma) {
        row->addTextLabel(tr(","), rowStyle(kGrey));
        row->addTextLabel(tr("can"), rowStyle(kGrey));
    } else {
        row->addTextLabel(tr("or"), rowStyle(kGrey));
    }
    m_applyLink = newLink(tr("apply for more permissions"));
    m_applyLink->setObjectName(QStringLiteral("applyLink"));
    connect(m_applyLink, &UserLineLinkLabel::labelClicked, this, &DocProtectionBubble::onApply4MorePermissionBtnClicked);
    row->addWidget(m_applyLink);
}

void DocProtectionBubble::loadGrantees()
{
    IVDocumentRights *rights = activeDocumentRights();
    if (!rights)
        return;
    // Starts at 0, so a failed call is handled like a document without principals.
    int count = 0;
    rights->principalCount(&count);
    // A single entry that is the creator, or can't be read, is no grantee.
    if (count == 1) {
        const QString id = principalIdAt(rights, 0);
        if (id.isEmpty() || id == documentCreatorId(activeDocument()))
            count = 0;
    }
    CurrentDocRightDataHandler *model = CurrentDocRightDataHandler::instance();
    if (count == 0) {
        model->requestDocRights();
        return;
    }
    if (m_avatarsReady) {
        fillGranteeList();
        return;
    }
    QVector<AvatarItem> principals;
    // The cached data will do if it has six entries, or one for each principal but one: 3 users
    // and 1 group need 3. Otherwise the avatars are requested and the list is filled when
    // onDealAvatarDatasFinished runs.
    if (model->currentDocRights(&principals)
        && (principals.size() >= 6 || principals.size() == m_userCount + m_groupCount - 1))
        fillGranteeList();
    else
        model->requestAvatarDatas();
}

void DocProtectionBubble::fillGranteeList()
{
    ui->listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Removes the earlier rows with their widgets, as each rebuild of the page comes through here.
    ui->listWidget->clear();
    QVector<AvatarItem> principals;
    CurrentDocRightDataHandler::instance()->currentDocRights(&principals);
    int rows = 0;
    for (const AvatarItem &item : qAsConst(principals)) {
        // Counts rows really added, so entries skipped below don't use up one of the three places.
        if (rows == 3)
            break;
        IVPermission *entry = nullptr;
        if (!CurrentDocRightDataHandler::principalEntry(item.key, &entry) || !entry)
            continue;
        const RightsMask mask = entry->rightsBits();
        entry->Release();
        if (mask == 0)
            continue;
        addGranteeItem(item.picture, item.name, mask & rights::Edit);
        ++rows;
    }
    // Counts all grantees, not just the rows shown, so "more" appears even if entries were skipped
    // above.
    const int n = m_userCount + m_groupCount - (m_userCount >= 1 ? 1 : 0);
    ui->label_more->setVisible(n > 3);
    // Each row takes 26 and the rest of the page 103: two grantees give 155 and three give 181.
    // Above three it is 207, the height of four rows, with the fourth one's space left for "more".
    int height = n > 3 ? 207 : 26 * n + 103;
    if (ui->widget_permission_info->count() > 4)
        height += 18;
    setBubbleSize(323, height);
}

void DocProtectionBubble::addGranteeItem(const QPixmap &avatar, const QString &name, bool canEdit)
{
    auto *rowWidget = new QWidget;
    auto *layout = new QHBoxLayout(rowWidget);
    layout->setContentsMargins(0, 0, vxscale::px(8), 0);
    layout->setSpacing(0);
    auto *picture = new QLabel(rowWidget);
    const int side = vxscale::px(18);
    // An empty picture is not scaled, and its label keeps the fixed square, so the names stay in
    // one column.
    picture->setPixmap(avatar.isNull() ? QPixmap()
                                       : avatar.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(side, side);
    layout->addWidget(picture);
    layout->addSpacing(vxscale::px(8));
    auto *nameLabel = new QLabel(name, rowWidget);
    nameLabel->setObjectName(QStringLiteral("granteeName"));
    // Names are shown as typed; with automatic detection one that looks like markup would be
    // rendered.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setStyleSheet(QStringLiteral("color:rgba(0, 0, 0, 104);"));
    setBubblePixelFont(nameLabel, 12);
    layout->addWidget(nameLabel);
    layout->addStretch();
    auto *right = new QLabel(canEdit ? tr("Editable") : tr("Readable"), rowWidget);
    right->setObjectName(QStringLiteral("granteeRight"));
    right->setStyleSheet(QStringLiteral("color:rgba(0, 0, 0, 153);"));
    setBubblePixelFont(right, 12);
    layout->addWidget(right);
    const int limit = vxscale::px(205);
    if (width() >= limit) {
        const QFontMetrics metrics(nameLabel->font());
        const int advance = metrics.horizontalAdvance(name);
        nameLabel->ensurePolished();
        // The size hint can be a little wider than the bare text. At a scale of 1, an advance of
        // 100 with a hint of 102 gives 102, while an advance of 300 is held to 205 and elided.
        nameLabel->setFixedWidth(qMin(qMax(advance, nameLabel->sizeHint().width()), limit));
        // Only a name wider than the limit is elided; eliding at its own width may cut it.
        if (advance > limit)
            nameLabel->setText(metrics.elidedText(name, Qt::ElideRight, limit));
    }
    auto *item = new QListWidgetItem(ui->listWidget);
    // The row height of 26 must match the one fillGranteeList uses for the bubble's height.
    item->setSizeHint(VZELStyle::dpiScaledSize(QSize(210, 26)));
    // The list takes ownership of the row widget here, so it needs no parent or delete of its own.
    ui->listWidget->setItemWidget(item, rowWidget);
}
