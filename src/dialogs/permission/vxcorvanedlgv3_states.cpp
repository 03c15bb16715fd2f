// The compact permission dialog's display states, the rights and avatars it shows, and the
// team-document check.

#include "dialogs/permission/vxcorvanedlgv3.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/featureswitch.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/vxcorvanedlgv3_shared.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "service/teamsecurity.h"
#include "service/vgroupidgeteventloop.h"
#include "service/vxcorvanememberservice.h"
#include "ui_corvanedlgv3.h"
#include "widgets/plaintooltip.h"

using namespace corvanedlgv3;

namespace {

// The slots are the text before, the colour, the highlighted part and the text after. Fill them
// with one four-argument arg call: it replaces all markers in a single pass, so a percent sign
// inside a text is not taken for a marker.
const QString kOwnerTemplate = QStringLiteral(
    "<div style='font-family:微软雅黑;color:#808080;'>%1<font color='%2'>%3</font>%4</div>");

// Both texts are translated once per process, at their first use.
const QString &unprotectedOwnerText()
{
    static const QString text =
        VxCorvaneDlgV3::tr("After opening, only your own ZEL account can view or edit documents");
    return text;
}

const QString &unprotectedSpecifyText()
{
    static const QString text = VxCorvaneDlgV3::tr("Once added, only the specified person can view or edit the documents");
    return text;
}

// The owner's display name and login type, read through the document's creator id.
void documentOwnerDisplayName(IVDocument *document, QString *name, QString *loginType)
{
    const QString creator = documentCreatorId(document);
    QString ownerName;
    QString type;
    // Name and type are taken together or not at all, so a half-finished lookup never reaches the
    // caller.
    if (!creator.isEmpty() && loginTypeDisplayName(creator, &ownerName, &type, false)) {
        *name = ownerName;
        *loginType = type;
        return;
    }
    // The fallback is the creator name kept in the document. Without security info the caller's
    // name stays as it was passed in, and the cleared login type makes both callers leave out the
    // "(type)" part.
    if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
        *name = tlv::fromBstr(info->creatorName());
    loginType->clear();
}

} // namespace

// --- display states

void VxCorvaneDlgV3::updateDisplayState(IVDocument *document)
{
    // Redraws the dialog from the document: one of three states by protection and creator, then
    // the name, the buttons and the height. A null document stands for the active one, and without
    // that nothing is touched.
    if (!document)
        document = activeDocument();
    if (!document)
        return;
    // Only showProtectionByOtherState shows this label again; hidden up front, it cannot survive a
    // change to another state.
    ui->modify_permission_label->hide();

    int drawnHeight = 0;
    if (!isDocumentProtected(document)) {
        drawnHeight = showUnprotectedState();
    } else {
        // With securityFlagSet the lookup is left out and serverFileId keeps its earlier value.
        if (!securityFlagSet)
            serverFileId = documentFileId(document, true);
        // Set here for both protected states, while showUnprotectedState clears it.
        // runProtectSwitch reads it to choose between protecting and decrypting.
        shownProtected = true;
        ui->widget_stat_tag->setProtected(true);
        QString ownerName;
        QString ownerType;
        documentOwnerDisplayName(document, &ownerName, &ownerType);
        drawnHeight = isCurrentUserDocumentCreator() ? showOwnProtectionState(ownerName, ownerType)
                                                     : showProtectionByOtherState(document, ownerName, ownerType);
        ui->owner_widget->show();
        ui->widget_stat_tag->setFixedWidth(qMax(scaled(65), ui->widget_stat_tag->minimumWidth()));
    }

    const QString docNameStyle =
        shownProtected ? QStringLiteral("rgba(31, 187, 125, 11)") : QStringLiteral("rgba(246, 127, 94, 9)");
    ui->doc_name_widget->setStyleSheet(
        QStringLiteral("#doc_name_widget{background:%1;border-radius:4px;}").arg(docNameStyle));
    updateDocumentName();
    fitButtonsToTexts();
    // Has to come last: it measures the labels, so the texts and button widths must be final by
    // now.
    fitHeightToTexts(drawnHeight);
}

QString VxCorvaneDlgV3::ownerHighlightColor() const
{
    // The grey equals the text colour in kOwnerTemplate, so with securityFlagSet the highlighted
    // part no longer stands out.
    return securityFlagSet ? QStringLiteral("#808080") : QStringLiteral("#5087E5");
}

// Each state returns the dialog's drawn height.
int VxCorvaneDlgV3::showUnprotectedState()
{
    shownProtected = false;
    ui->widget_stat_tag->setProtected(false);
    updateProtectSwitch(SwitchMode::Off);
    updateSpecifyButton(SpecifyMode::Add);
    ui->label_owner->setText(unprotectedOwnerText());
    ui->label_specify1->setText(unprotectedSpecifyText());
    // The three states share one set of widgets, so what a protected state may have shown has to
    // be hidden here by hand.
    for (QWidget *w : QList<QWidget *>{ui->label_owner_name, ui->label_owner_2, ui->owner_widget, ui->label_specify2,
                                       ui->label_specify3, ui->specify_group_widget, ui->specify_person_widget})
        w->hide();
    // showProtectionByOtherState can hide this block, so it is shown again explicitly.
    ui->specfiy_widget->show();
    ui->pushButton_specify->show();
    ui->widget_stat_tag->setFixedWidth(qMax(scaled(56), ui->widget_stat_tag->minimumWidth()));
    return scaled(314);
}

int VxCorvaneDlgV3::showOwnProtectionState(const QString &ownerName, const QString &ownerType)
{
    const QString myAccount = tr("My account");
    ui->label_protect_2->show();
    updateProtectSwitch(SwitchMode::On);
    QString ownerText;
    // The owner is counted in usersCount: 1 user and no group means nobody else was specified,
    // while 2 users or one group lead to the other branch.
    if (groupsCount <= 0 && usersCount <= 1) {
        ownerText = kOwnerTemplate.arg(tr("Only"), ownerHighlightColor(),
                                       QStringLiteral("&ensp;") + myAccount + QStringLiteral("&ensp;"),
                                       tr("can view or edit document"));
        ui->label_specify1->setText(securityFlagSet
                                        ? tr("Once added, only the specified person can view or edit the documents")
                                        : tr("Not specify else can view or edit document"));
        for (QWidget *w : QList<QWidget *>{ui->specify_group_widget, ui->specify_person_widget, ui->label_specify2,
                                           ui->label_specify3})
            w->hide();
        updateSpecifyButton(SpecifyMode::Add);
    } else {
        ownerText = kOwnerTemplate.arg(QString(), ownerHighlightColor(), myAccount + QStringLiteral("&ensp;"),
                                       tr("can view or edit document"));
        ui->label_specify1->setText(tr("the document specified"));
        ui->label_specify3->setText(tr("can read or edit document"));
        showPrincipalSummaries();
        // showPrincipalSummaries does not handle this label, and the branch above hides it, so it
        // is shown separately.
        ui->label_specify3->show();
        updateSpecifyButton(SpecifyMode::Modify);
        // Pictures are looked up only here, where at least one person or group besides the owner
        // exists.
        showAvatarsOrRequest();
    }
    ui->label_owner->setText(ownerText);
    // In this state the whole owner sentence sits in label_owner; the two further labels belong to
    // showProtectionByOtherState and may still be visible from it.
    ui->label_owner_name->hide();
    ui->label_owner_2->hide();
    // The note is one wrapping text: the account name sits in the sentence, cut only
    // when longer than a whole line, with the whole name as tool tip.
    QString name;
    // Cleared first, so the tool tip of a name cut in an earlier draw does not stay behind.
    ui->label_protect_1->setToolTip(QString());
    // Without a login type the name stays empty even if ownerName is known, and the sentence
    // without an account is chosen below.
    if (!ownerType.isEmpty()) {
        const QString typeText = QStringLiteral("(%1)").arg(ownerType);
        QString elided;
        const QFontMetrics fm(ui->label_protect_1->font());
        const bool wasElided = truncatedElidedText(fm, ui->owner_widget->width(), typeText, ownerName, &elided);
        // The type is added whole after the cut, so only the account name is ever shortened.
        name = (wasElided ? elided : ownerName) + typeText;
        if (wasElided)
            ui->label_protect_1->setToolTip(plainToolTip(ownerName));
    }
    // The account name is outside text and must not be read as markup. The format has to be set on
    // each draw, because showProtectionByOtherState switches the same label to AutoText.
    ui->label_protect_1->setTextFormat(Qt::PlainText);
    ui->label_protect_1->setText(
        name.isEmpty()
            ? tr("If you have many accounts, please remember the current protected account, documents cannot be "
                 "opened by other accounts")
            : tr("If you have many accounts, please remember the current protected account %1, documents cannot be "
                 "opened by other accounts")
                  .arg(name));
    ui->label_protect_username->hide();
    ui->label_protect_2->hide();
    ui->specfiy_widget->setVisible(true);
    return scaled(340);
}

int VxCorvaneDlgV3::showProtectionByOtherState(IVDocument *document, const QString &ownerName,
                                                const QString &ownerType)
{
    // The Hidden mode does more than hide the switch: it is also the one mode in which
    // updateProtectSwitch may offer the button to apply for more permission.
    updateProtectSwitch(SwitchMode::Hidden);
    updateSpecifyButton(SpecifyMode::Hidden);
    const QString typeText = ownerType.isEmpty() ? QString() : QStringLiteral("(%1)").arg(ownerType);
    // The owner line runs the dialog's whole width, below the apply button; the name gets what
    // the two texts and the gaps between the three labels leave.
    QString elided;
    QFontMetrics fm(ui->label_owner->font());
    const QMargins margins = layout()->contentsMargins();
    // Two spacings are the gaps between the three labels. At a width of 500 with margins of 20 on
    // each side and a spacing of 4, 452 are left for the line.
    const int lineWidth = width() - margins.left() - margins.right() - 2 * ui->horizontalLayout_10->spacing();
    const bool wasElided =
        truncatedElidedText(fm, lineWidth, tr("Document Owner") + tr("have opened document protection") + typeText,
                            ownerName, &elided);
    ui->label_owner->setText(tr("Document Owner"));
    ui->label_owner_name->setText((wasElided ? elided : ownerName) + typeText);
    ui->label_owner_name->setTipsText(ownerName);
    // The tip is only of use when the name was cut; otherwise the label already shows all of it.
    ui->label_owner_name->setTipsEnabled(wasElided);
    ui->label_owner_name->setToolTip(wasElided ? plainToolTip(ownerName + typeText) : QString());
    ui->label_owner_name->show();
    ui->label_owner_2->setText(tr("have opened document protection"));
    ui->label_owner_2->show();

    // One sentence around the rights list, so that a language puts the spaces it needs.
    const QString rightsText =
        tr("have %1 permission").arg(currentRightDisplayNames(document).join(QStringLiteral("、")));
    // The text below is built from kOwnerTemplate, and the PlainText that showOwnProtectionState
    // leaves on this label would print its tags.
    ui->label_protect_1->setTextFormat(Qt::AutoText);
    ui->label_protect_1->setToolTip(QString());
    ui->label_protect_1->setText(
        kOwnerTemplate.arg(QString(), ownerHighlightColor(), tr("My account") + QStringLiteral("&ensp;"), rightsText));
    ui->label_protect_username->hide();
    ui->label_protect_2->hide();

    // With securityFlagSet the document is not even asked. The block is for users who may
    // authorize others, although they are not the creator.
    const bool specifyBlockShown = !securityFlagSet && canAuthorizeDocument(document);
    if (specifyBlockShown) {
        ui->label_specify1->setText(tr("the document specified"));
        ui->label_specify3->setText(tr("can read or edit document") + tr(",") + tr("you can"));
        showPrincipalSummaries();
        ui->label_specify3->show();
        ui->modify_permission_label->show();
        showAvatarsOrRequest();
    }
    ui->specfiy_widget->setVisible(specifyBlockShown);
    // The lower height is for the dialog without the block of specified persons.
    return specifyBlockShown ? scaled(340) : scaled(274);
}

void VxCorvaneDlgV3::showPrincipalSummaries()
{
    ui->specify_group_widget->setCounts(groupsCount);
    ui->specify_group_widget->setVisible(groupsCount > 0);
    // The owner is taken off: a usersCount of 3 shows 2 persons, and a count of 1 hides the
    // widget.
    ui->specify_person_widget->setCounts(usersCount - 1);
    ui->specify_person_widget->setVisible(usersCount > 1);
    // Joins the two summaries, so it is needed only when both are visible.
    ui->label_specify2->setVisible(groupsCount > 0 && usersCount > 1);
}

// The drawn sizes are the minimum: buttons as wide as their texts.
void VxCorvaneDlgV3::fitButtonsToTexts()
{
    for (QPushButton *button : {ui->pushButton_specify, ui->pushButton_apply4more}) {
        // Applies a style sheet that was just set; otherwise the hint could be measured with the
        // old font and icon size.
        button->ensurePolished();
        const int needed = button->sizeHint().width();
        // The widths only grow. A text needing 130 raises a minimum of 100 to 130, and a later one
        // needing 90 leaves it there.
        if (needed > button->minimumWidth())
            button->setMinimumWidth(needed);
        // The maximum is raised as well, since a smaller one would stand against the new minimum.
        if (needed > button->maximumWidth())
            button->setMaximumWidth(needed);
    }
}

// Nested layouts otherwise settle only when their posted requests are handled.
void VxCorvaneDlgV3::layOutNow()
{
    // Invalidated first, because activate does nothing for a layout that counts as up to date. The
    // outer layout goes ahead of the nested ones, so that they divide the space it has just given
    // them.
    layout()->invalidate();
    layout()->activate();
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->layout()) {
            child->layout()->invalidate();
            child->layout()->activate();
        }
    }
}

void VxCorvaneDlgV3::fitHeightToTexts(int drawnHeight)
{
    // Laid out at the drawn height first: a row whose text is cut there wraps at the width it
    // got, and the dialog grows by the lines it adds, up to the screen.
    const QList<QLabel *> rows{ui->label_owner, ui->label_protect_1, ui->label_specify1};
    for (QLabel *label : rows) {
        // Undoes the wrapping and minimum sizes of the last call. Left in place, they would
        // falsify the one-line measure, and the dialog could not shrink again after a shorter
        // text.
        label->setWordWrap(false);
        label->setMinimumSize(0, 0);
    }
    setFixedHeight(drawnHeight);
    layOutNow();
    int added = 0;
    for (QLabel *label : rows) {
        // isVisibleTo also answers correctly before the dialog itself is on screen, when isVisible
        // would be false for each row.
        if (!label->isVisibleTo(this) || label->sizeHint().width() <= label->width())
            continue;
        // Both values are taken before wrapping is switched on, which changes the size hint.
        const int oneLine = label->sizeHint().height();
        const int width = label->width();
        label->setWordWrap(true);
        // Keeps the row at least as wide as the width its wrapped height is computed for; a
        // narrower one would need more lines.
        label->setMinimumWidth(width);
        const int wrapped = label->heightForWidth(width);
        label->setMinimumHeight(wrapped);
        // Only the extra lines count: a row of 16 that wraps to 48 adds 32.
        added += qMax(0, wrapped - oneLine);
    }
    // The drawn height never squeezes a row below what its controls need; the block's own
    // minimum height in the form is less than its button's.
    ui->specfiy_widget1->setMinimumHeight(
        qMax(scaled(20), ui->specfiy_widget1->layout()->minimumSize().height()));
    // The layout may need more than the drawn height even without wrapping. With 340 drawn, a
    // layout minimum of 352 and 32 added, the dialog gets 384.
    const int base = qMax(drawnHeight, layout()->minimumSize().height());
    // The drawn height was already fixed above, so nothing is left to do.
    if (added == 0 && base == drawnHeight)
        return;
    // There is no window handle until the native window exists, as on a draw before the first
    // show; the primary screen then stands in.
    const QScreen *screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The limit never falls below the drawn height, even on a lower screen. Without any screen
    // only Qt's own maximum applies.
    const int limit = screen ? qMax(drawnHeight, screen->availableGeometry().height()) : QWIDGETSIZE_MAX;
    setFixedHeight(qMin(base + added, limit));
}

void VxCorvaneDlgV3::updateProtectSwitch(SwitchMode mode)
{
    // Hidden leaves the last pixmaps in place, since the button is not shown then.
    if (mode == SwitchMode::Off) {
        ui->pushButton_protect->setIconPixmaps(QStringLiteral("protection_close"), QStringLiteral("protection_close_hover"),
                                               QStringLiteral("protection_close_hover"), QString());
    } else if (mode == SwitchMode::On) {
        ui->pushButton_protect->setIconPixmaps(QStringLiteral("protection_open"), QStringLiteral("protection_open_hover"),
                                               QStringLiteral("protection_open_hover"), QString());
    }
    ui->protect_button_widget->setFixedHeight(scaled(22));
    ui->pushButton_protect->setVisible(mode != SwitchMode::Hidden);

    bool applyVisible = false;
    // Applying makes sense only under someone else's protection and while a basic right is
    // missing. If the rights or the permission cannot be read, the button stays hidden.
    if (mode == SwitchMode::Hidden && isApplyPermissionEnabled()) {
        if (IVDocumentRights *rights = activeDocumentRights()) {
            ComRef<IVPermission> permission;
            if (SUCCEEDED(rights->currentPermission(permission.put())) && permission)
                applyVisible = !hasAllBasicRights(permission->rightsBits());
        }
    }
    ui->pushButton_apply4more->setVisible(applyVisible);
}

void VxCorvaneDlgV3::updateSpecifyButton(SpecifyMode mode)
{
    QString text;
    QString style;
    if (mode != SpecifyMode::Hidden) {
        const bool add = mode == SpecifyMode::Add;
        const QString icon =
            svgPathFormat(true).arg(add ? QStringLiteral("add_specify_person") : QStringLiteral("modify_specify_person"));
        text = add ? tr("add specify person") : tr("modify specify person");
        // Each arg call fills the lowest marker left, so the calls must follow the numbering. %2
        // stands twice and is filled by a single call, which keeps the icon square.
        style = QStringLiteral("QPushButton{\t\t\tqproperty-icon:url(%1);\t\t\tqproperty-iconSize:%2px %2px;"
                               "\t\t\tbackground:%3;\t\t\tborder-radius:%4px;\t\t\tborder:%5px solid %6;"
                               "\t\t\tfont-family: '微软雅黑';}")
                    .arg(icon)
                    .arg(scaled(16))
                    .arg(QStringLiteral("rgb(255,255,255)"))
                    .arg(scaled(3))
                    .arg(scaled(1))
                    .arg(QStringLiteral("rgb(204,204,204)"));
        style += QStringLiteral("QPushButton:hover{background:%1;border:%2px solid %3;}")
                     .arg(QStringLiteral("rgb(242,242,242)"))
                     .arg(scaled(1))
                     .arg(QStringLiteral("rgb(178,178,178)"));
        style += QStringLiteral("QPushButton:hover{background:%1;border:%2px solid %3;}")
                     .arg(QStringLiteral("rgb(229,229,229)"))
                     .arg(scaled(1))
                     .arg(QStringLiteral("rgb(153,153,153)"));
        ui->pushButton_specify->setStyleSheet(style);
    }
    // In Hidden mode the text is empty, and the style sheet keeps its last value.
    ui->pushButton_specify->setText(text);
    ui->pushButton_specify->setVisible(mode != SpecifyMode::Hidden);
    // Kept for runSpecify, which derives the number of its click event from it.
    specifyMode = mode;
}

QString VxCorvaneDlgV3::displayedDocumentName() const
{
    // In this mode the name comes from an application property instead of the document; a property
    // that is not set gives an empty name.
    if (onlyAddPermissionMode())
        return QCoreApplication::instance()->property("VxCorvaneCommand_OnlyAddPermissionName").toString();
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    // An out BSTR belongs to the caller under COM rules, so it is handed to takeBstr. Starting
    // from null covers a call that sets nothing.
    BSTR name = nullptr;
    document->fileName(&name);
    return takeBstr(name);
}

void VxCorvaneDlgV3::updateDocumentName()
{
    if (!activeDocument())
        return;
    QString name = displayedDocumentName();
    // U+200E is the left-to-right mark. In front of a right-to-left name it makes the line's base
    // direction left to right, the same as for other names.
    if (name.isRightToLeft())
        name.prepend(QChar(0x200E));
    // The font from the style sheet is in force only after polishing, and the measuring below
    // depends on it.
    ui->label_documentname->ensurePolished();
    const QFontMetrics fm(ui->label_documentname->font());
    const int limit = scaled(428);
    const int textWidth = fm.horizontalAdvance(name);
    // The word-wrapping label lays the text out with a little more than its advance.
    ui->label_documentname->setFixedWidth(qMin(textWidth + 2, limit));
    // With a limit of 428, a name of 300 gets a label of 302 on one line; 427 is capped at 428 and
    // still fits. From 428 on the name is split over two lines.
    if (textWidth < limit) {
        ui->label_documentname->setText(name);
        return;
    }
    const int width = ui->label_documentname->width();
    const QString elided = fm.elidedText(name, Qt::ElideRight, width, Qt::TextSingleLine | Qt::AlignCenter);
    // The place of the ellipsis tells how much fits on the first line. If it is at index 4, the
    // first line takes five characters, the ellipsis making way for the fifth, and the second
    // starts with the sixth.
    const int i = elided.lastIndexOf(QChar(0x2026));
    // Nothing was cut, so the name fits after all and is shown whole.
    if (i < 0) {
        ui->label_documentname->setText(name);
        return;
    }
    const QString first = name.left(i + 1);
    // Cut in the middle, so that the end of the name with its suffix stays readable; the label
    // never gets more than these two lines.
    const QString rest = fm.elidedText(name.mid(i + 1), Qt::ElideMiddle, width);
    ui->label_documentname->setText(first + QLatin1Char('\n') + rest);
}

void VxCorvaneDlgV3::updateFileTypeIcon()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    const QString name = displayedDocumentName();
    const QSize size = ui->label_file_type_icon->size();
    const QString app = QCoreApplication::applicationName();
    // Encryption is tested first, so an encrypted document gets its own icon whatever its name.
    // The general file icon is left for names whose suffix is not supported.
    if (isEncryptedDocument(document)) {
        ui->label_file_type_icon->setPixmap(
            renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_encrypt")), size));
        return;
    }
    if (isSupportedSuffix(name) || onlyAddPermissionMode()) {
        ui->label_file_type_icon->setPixmap(
            renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_unencrypt")), size));
        return;
    }
    const QPixmap icon = fileTypeIcon(documentFullPath(document));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image starts out transparent, so a missing icon leaves the label blank instead of
    // keeping the previous picture.
    image.fill(Qt::transparent);
    if (!icon.isNull()) {
        // The smaller ratio keeps the proportions: an icon of 32 by 16 in a label of 48 by 48 is
        // scaled by 1.5 to 48 by 24 and drawn 12 from the top.
        const double ratio = qMin(double(size.width()) / icon.width(), double(size.height()) / icon.height());
        const QSize drawn(int(icon.width() * ratio), int(icon.height() * ratio));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn),
                           icon);
    }
    ui->label_file_type_icon->setPixmap(QPixmap::fromImage(image));
}

bool VxCorvaneDlgV3::isSupportedSuffix(const QString &fileName)
{
    // A name without a dot counts as supported, and so does an empty one.
    if (!fileName.contains(QLatin1Char('.')))
        return true;
    // Only the part after the last dot counts, so "a.b.docx" is judged by "docx".
    return supportedSuffixes().contains(QFileInfo(fileName).suffix().toLower(), Qt::CaseInsensitive);
}

// --- rights and avatars

void VxCorvaneDlgV3::onDelayLoad()
{
    // With securityFlagSet no rights are requested, but the icon is drawn in either case.
    if (!securityFlagSet)
        CurrentDocRightDataHandler::instance()->requestDocRights();
    updateFileTypeIcon();
}

void VxCorvaneDlgV3::onDealDocRightsFinished()
{
    documentPrincipalCounts(&usersCount, &groupsCount);
    // The baseline keeps the counts as loaded, while usersCount and groupsCount go on changing in
    // runSpecify and applyAccountDecrypt.
    baselineUsers = usersCount;
    baselineGroups = groupsCount;
    updateDisplayState();
}

void VxCorvaneDlgV3::showAvatarsOrRequest()
{
    QVector<AvatarItem> items;
    CurrentDocRightDataHandler *handler = CurrentDocRightDataHandler::instance();
    // The handler keeps the pictures of at most three users besides the owner and three
    // groups: with those, asking again would only fetch the same answer.
    const int shown = qMin(usersCount - 1, 3) + qMin(groupsCount, 3);
    // Six users and one group need min(5, 3) + min(1, 3) = 4 items. With fewer at hand, or none
    // readable, they are requested; otherwise they are drawn at once.
    if (handler->currentDocRights(&items) && items.size() >= shown)
        onDealAvatarDatasFinished();
    else
        handler->requestAvatarDatas();
}

void VxCorvaneDlgV3::onDealAvatarDatasFinished()
{
    QVector<AvatarItem> items;
    // When nothing can be read, the avatars already shown stay.
    if (!CurrentDocRightDataHandler::instance()->currentDocRights(&items))
        return;
    QVector<AvatarItem> users;
    QVector<AvatarItem> groups;
    // One list holds both kinds; the split keeps the handler's order within each.
    for (const AvatarItem &item : items)
        (item.isUser ? users : groups).append(item);
    ui->specify_person_widget->setAvatars(users);
    ui->specify_group_widget->setAvatars(groups);
    updateGeometry();
}

// --- team documents

void VxCorvaneDlgV3::initIsTeamSecurityDoc()
{
    // Without team support or a login the check is skipped and isTeamSecurityDoc keeps its value.
    if (isTeamSecuritySupported() && isUserLogined())
        checkTeamSecurityDoc(activeDocumentPath());
}

void VxCorvaneDlgV3::checkTeamSecurityDoc(const QString &path)
{
    // The group of a file comes from the cloud client's file state.
    VGroupIDGetEventLoop loop;
    loop.getGroupId(path);
    // The group id is read only after getGroupId has returned. applyAccountDecrypt later passes
    // the flag to refuseTeamDocumentDecrypt, so it should be set before the user can decrypt.
    isTeamSecurityDoc = isTeamSecuritySwitchOn(loop.groupId());
}
