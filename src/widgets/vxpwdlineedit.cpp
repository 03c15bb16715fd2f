/*
 * Implements a password field that refuses the copy and cut keys, drops those entries from its
 * menu and turns text dragging off. It owns two balloons, one for Caps Lock and one for a refused
 * copy, and opens both through showTip. Key presses, loss of focus, and moves, resizes or hiding
 * of the watched parent and dialog close them again. Where the system has a selection buffer, the
 * field's own text is cleared from it after key and mouse input.
 */
#include "widgets/vxpwdlineedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include "core/vxcorvaneutils.h"
#include "vdrawhelpfunc.h"
#include "vrtkeyboard.h"
#include "widgets/vxpwdtooltipwidget.h"

namespace {

const QColor kTitleColor(0, 51, 153);
const char kCapsLockIcon[] = ":/icons/16x16/WaringCapsLock.png";

QPixmap capsLockPixmap()
{
    // The bundled PNG is preferred; the drawn SVG stands in when that resource is absent.
    if (QFile::exists(QLatin1String(kCapsLockIcon)))
        return QPixmap(QLatin1String(kCapsLockIcon));
    return renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("warn")), QSize(16, 16));
}

QFont titleFont()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

} // namespace

VxPwdLineEdit::VxPwdLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_capsLockTip(nullptr)
    , m_copyTip(nullptr)
    , m_tipTimeout(10000)
    , m_dialogFilterInstalled(false)
{
    // 42 is the character code of the asterisk, which replaces the style's own mask character.
    setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    setEchoMode(QLineEdit::Password);
    setMaxLength(255);
    setDragEnabled(false);
    buildTips();
    // The balloons are windows of their own and do not follow the field, so its surroundings are
    // watched to close them when something shifts.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    watchDialog();
}

VxPwdLineEdit::~VxPwdLineEdit()
{
    // The balloons are also children of this field. Deleting a child takes it off its parent's
    // list, so the base destructor does not delete it a second time.
    delete m_capsLockTip;
    delete m_copyTip;
}

void VxPwdLineEdit::buildTips()
{
    m_capsLockTip = new VxPwdToolTipWidget(this);
    m_capsLockTip->setProperty("qtspyName", QStringLiteral("qs_pn_PwdLineEdit_CapsLockTip"));
    m_capsLockTip->setObjectName(QStringLiteral("capsLockTip"));
    m_capsLockTip->setIcon(capsLockPixmap());
    m_capsLockTip->setTitle(tr("Caps Lock is on."));
    m_capsLockTip->setText(tr("Having Caps Lock on may cause you to enter your password incorrectly. ")
                           + QStringLiteral("\r\n\r\n")
                           + tr("You should press Caps Lock to turn it off before entering your password."));
    m_capsLockTip->setTitleColor(kTitleColor);
    m_capsLockTip->setTitleFont(titleFont());
    QColor border = VDrawHelpFunc::getColorFromTheme(QStringLiteral("VHintBox"), QStringLiteral("border"));
    // A theme without this colour yields an invalid one; grey takes its place.
    if (!border.isValid())
        border = QColor(0x99, 0x99, 0x99);
    m_capsLockTip->setBorderColor(border);

    m_copyTip = new VxPwdToolTipWidget(this);
    m_copyTip->setProperty("qtspyName", QStringLiteral("qs_pn_PwdLineEdit_CopyTip"));
    m_copyTip->setObjectName(QStringLiteral("copyTip"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QPixmap critical = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize, iconSize);
    m_copyTip->setIcon(critical.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_copyTip->setTitle(tr("Not Allowed."));
    m_copyTip->setText(tr("You cannot copy from the password."));
    m_copyTip->setTitleColor(kTitleColor);
    m_copyTip->setTitleFont(titleFont());
    m_copyTip->setBorderColor(Qt::black);
}

// Finds the nearest dialog above the field, because moving a dialog sends a Move event to the
// dialog and not to the widgets inside it. The flag stays set once a dialog is found, which ends
// the retries in showEvent.
void VxPwdLineEdit::watchDialog()
{
    // A field created directly in a dialog already has the constructor's filter on it, so no
    // second one is installed.
    if (qobject_cast<QDialog *>(parentWidget())) {
        m_dialogFilterInstalled = true;
        return;
    }
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QDialog *>(w)) {
            w->installEventFilter(this);
            m_dialogFilterInstalled = true;
            return;
        }
    }
}

void VxPwdLineEdit::showTip(VxPwdToolTipWidget *tip)
{
    // A visible balloon is left alone, so repeated calls neither move it nor extend its time.
    if (!tip || tip->isVisible())
        return;
    // Half the field's height below the top of the text cursor: with a height of 24 and the
    // cursor's top right at (40, 4), the local point is (40, 16).
    const QPoint anchor = mapToGlobal(cursorRect().topRight()) + QPoint(0, height() / 2);
    // Must come before showAt, since the balloon starts its timer as it is shown.
    tip->setTimeout(m_tipTimeout);
    tip->showAt(anchor, this);
}

void VxPwdLineEdit::hideTips()
{
    if (m_capsLockTip)
        m_capsLockTip->hide();
    if (m_copyTip)
        m_copyTip->hide();
}

void VxPwdLineEdit::showCapsLockTipIfOn()
{
    if (vrt::keyboard::isCapsLockOn())
        showTip(m_capsLockTip);
}

// Only reacts to the events and never consumes them; the watched widgets still handle them as
// usual.
bool VxPwdLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
        hideTips();
        break;
    default:
        break;
    }
    return QLineEdit::eventFilter(watched, event);
}

bool VxPwdLineEdit::isCopyOrCut(QKeyEvent *event) const
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
}

bool VxPwdLineEdit::event(QEvent *event)
{
    // Copy and cut shortcuts (Ctrl+Insert, Shift+Delete, ...) must reach keyPressEvent, where
    // they are refused, rather than a window shortcut.
    if (event->type() == QEvent::ShortcutOverride && isCopyOrCut(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the same key as an ordinary key press instead of
        // triggering a shortcut.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void VxPwdLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Any key closes an open balloon first, so a refused copy shows its balloon afresh at the
    // current cursor.
    hideTips();
    const int key = event->key();
    if (event->modifiers() == Qt::ControlModifier && (key == Qt::Key_X || key == Qt::Key_C)) {
        event->accept();
        // Ctrl+X with nothing selected is swallowed silently, while Ctrl+C brings up the balloon
        // even then.
        if (key == Qt::Key_X && !hasSelectedText())
            return;
        showTip(m_copyTip);
        return;
    }
    // The other bindings of copy and cut (Ctrl+Insert, Shift+Delete, the copy key). Ctrl+Shift+C
    // is none of them and goes on to the line edit.
    if (isCopyOrCut(event)) {
        event->accept();
        showTip(m_copyTip);
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (key == Qt::Key_CapsLock)
        showCapsLockTipIfOn();
    // Keys such as Shift+Left can change the selection, so the buffer is checked after the line
    // edit has handled them.
    dropSelectionBuffer();
}

void VxPwdLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::AltModifier && (key == Qt::Key_X || key == Qt::Key_C)) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void VxPwdLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    showCapsLockTipIfOn();
}

void VxPwdLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    hideTips();
}

void VxPwdLineEdit::showEvent(QShowEvent *event)
{
    // The field may have been built before it was placed in a dialog, so the search is repeated
    // until one is found.
    if (!m_dialogFilterInstalled)
        watchDialog();
    QLineEdit::showEvent(event);
    if (hasFocus())
        showCapsLockTipIfOn();
}

void VxPwdLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The field's own menu offers everything but taking the text out.
    const QString copy = QLineEdit::tr("&Copy");
    const QString cut = QLineEdit::tr("Cu&t");
    for (QAction *action : menu->actions()) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        if (text == copy || text == cut)
            menu->removeAction(action);
    }
    menu->popup(event->globalPos());
    event->accept();
}

void VxPwdLineEdit::mousePressEvent(QMouseEvent *event)
{
    // No drag of the text, whatever dragEnabled says: the press is where a drag is armed.
    if (dragEnabled())
        setDragEnabled(false);
    QLineEdit::mousePressEvent(event);
}

void VxPwdLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Checked again because dragging may have been enabled between the press and this move.
    if (dragEnabled())
        setDragEnabled(false);
    QLineEdit::mouseMoveEvent(event);
}

void VxPwdLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Has to follow the base call, in which the line edit may put the selected text into the
    // buffer.
    dropSelectionBuffer();
}

void VxPwdLineEdit::dropSelectionBuffer()
{
    QClipboard *clipboard = QApplication::clipboard();
    // QLineEdit fills the buffer only in Normal echo mode, the one used while the text is
    // revealed, so the masked modes need no clearing.
    if (!clipboard || !clipboard->supportsSelection() || echoMode() != QLineEdit::Normal || !hasSelectedText())
        return;
    // The comparison keeps a selection made in another program from being wiped.
    if (clipboard->text(QClipboard::Selection) == selectedText())
        clipboard->clear(QClipboard::Selection);
}
