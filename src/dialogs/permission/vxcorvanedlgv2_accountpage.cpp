// The second-generation permission dialog's account page.

#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStackedWidget>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/documentfunctions.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/accountrequests.h"
#include "service/teamsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "ui_dlgdocsecurityv2.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"

using namespace corvanedlgv2;

namespace {

// Name of the dynamic property on qApp that supplies the document name shown in
// only-add-permission mode.
const char kOnlyAddPermissionName[] = "VxCorvaneCommand_OnlyAddPermissionName";

// Creator id and name of a protected document, from the rights server.
bool documentCreator(IVDocument *document, qint64 *creatorId, QString *name)
{
    // With no document or no security object this returns before touching the outputs, so callers
    // must initialise them.
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return false;
    BSTR guid = nullptr;
    security->guid(&guid);
    const QString id = takeBstr(guid);
    // The id is reset to -1 before the query, so a -1 afterwards means that no creator was found,
    // even when the call itself succeeded.
    qint64 first = -1, fileId = -1;
    *creatorId = -1;
    // An empty guid ends here without a request to the server.
    if (id.isEmpty() || !docSecurityClientServ().getDocInfo(id, &first, creatorId, &fileId, name))
        return false;
    return *creatorId != -1;
}

} // namespace

// --- account page

void VxCorvaneDlgV2::showAccountPage()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    QStackedWidget *pages = ui->accountEncryptPageContent;
    // The first match wins, so the order decides which page shows: a hardware-encrypted document
    // gets its own notice even when nobody is signed in, and the creator test further down runs
    // only for a signed-in user.
    if (isHardwareEncrypted(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForHardwarePage);
    } else if (isSharedWorkbook(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForShareDocPage);
    } else if (!isUserLogined()) {
        // This has to precede the creator test, which compares the document with the current user.
        pages->setCurrentWidget(ui->logoutPage);
    } else if (isDocumentProtected(document) && !isCompanyAccount() && !isDocumentCreatedByCurrentUser(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForNotAutherPage);
        // Filling the line asks the rights server, so it is left out while m_showing is set and
        // the labels keep their present content.
        if (!m_showing)
            fillCreatorLine(ui->horizontalLayout_encryptor);
    } else {
        pages->setCurrentWidget(ui->accountencryptPage);
        updateAccountEncryptButtons();
        refreshAccountPage();
        updateAccountEncryptTexts();
    }
}

void VxCorvaneDlgV2::updateAccountEncryptButtons()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    ui->applyAccountEncryptBtn->setFixedSize(scaled(164), scaled(45));
    const bool encrypted = isEncryptedDocument(document);
    // The decrypt link and the encrypt button exclude each other: exactly one of them is enabled
    // for display, depending on the document's state.
    ui->accountDecrypt->setVisible(encrypted);
    // An underlined decrypt link has no icon to show (see initPageStyles).
    ui->labelAccountDecrypt->setVisible(encrypted && !ui->accountDecrypt->isUnderline());
    ui->applyAccountEncryptBtn->setVisible(!encrypted);
}

void VxCorvaneDlgV2::updateAccountEncryptTexts()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    // Read once, before this method first overwrites the maximum. Reading it again on a later call
    // would scale a width that had already been scaled. Being static, the value also serves every
    // later dialog.
    static const int remembered = ui->label_encryptbyaccount2->maximumWidth();
    int bound = remembered;
    if (isEncryptedDocument(document)) {
        ui->label_encryptbyaccount->setText(tr("ZEL account decryption"));
        ui->label_encryptbyaccount2->setText(tr("For documents encrypted with ZEL account, only the encrypter can have "
                                                "permission to release the encryption status of the current document."));
        bound = ui->label_encryptbyaccount2->maximumHeight();
    } else {
        ui->label_encryptbyaccount->setText(QCoreApplication::translate("DlgDocSecurityV2", "ZEL account encryption"));
        ui->label_encryptbyaccount2->setText(QCoreApplication::translate(
            "DlgDocSecurityV2",
            "Documents encrypted with the ZEL account can be opened only by the encryptor or authorized user, and "
            "others will not be able to open it. Encrypting a document at the same time only allows the encrypter to "
            "deactivate the encryption."));
    }
    // Qt's default maximum is QWIDGETSIZE_MAX, 16777215. Scaled by 1.5 it would pass the limit
    // that Qt accepts, so the result is capped there.
    ui->label_encryptbyaccount2->setMaximumWidth(qMin(scaled(bound), QWIDGETSIZE_MAX));
    // The other text may need more lines than the one before it.
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::setCreatorRowVisible(bool visible)
{
    ui->lable_documentcreator->setVisible(visible);
    for (int i = 0; i < ui->horizontalLayout_documentcreator->count(); ++i) {
        // Spacers and nested layouts have no widget and return null here; they are skipped.
        if (QWidget *w = ui->horizontalLayout_documentcreator->itemAt(i)->widget())
            w->setVisible(visible);
    }
}

QString VxCorvaneDlgV2::displayedDocumentName(IVDocument *document) const
{
    // An unset property yields an empty string, which then becomes the displayed name.
    if (onlyAddPermissionMode() && qApp)
        return qApp->property(kOnlyAddPermissionName).toString();
    return fileNameOf(document);
}

bool VxCorvaneDlgV2::isSupportedSuffix(const QString &fileName)
{
    // The text after the last dot counts: "plan.v2.DOCX" gives "docx", and a name without a dot is
    // never supported. The hook's list must hold suffixes without the dot; their case does not
    // matter.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return supportedSuffixes().contains(fileName.mid(dot + 1).toLower(), Qt::CaseInsensitive);
}

void VxCorvaneDlgV2::refreshAccountPage()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    const QString name = displayedDocumentName(document);
    const bool encrypted = isEncryptedDocument(document);
    const QString app = QCoreApplication::applicationName();
    const QSize iconSize = ui->documentIcon->size();
    if (encrypted) {
        ui->documentIcon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("accountdecrypt_") + app), iconSize));
    } else if (isSupportedSuffix(name)) {
        ui->documentIcon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("accountencrypt_") + app), iconSize));
    } else {
        // Other file types get their icon centred on a transparent square, which keeps its
        // proportions when the shape differs from the label's.
        const int side = scaled(72);
        QPixmap square(side, side);
        square.fill(Qt::transparent);
        const QPixmap icon = fileTypeIcon(name);
        // A missing icon leaves the square empty, and the test also keeps the divisions below away
        // from a zero width or height.
        if (!icon.isNull()) {
            // The smaller ratio makes both sides fit: a 36 by 48 icon gives min(2, 1.5) = 1.5 and
            // is drawn at 54 by 72.
            const double factor = qMin(72.0 / icon.width(), 72.0 / icon.height());
            const QPixmap drawn = icon.scaled(icon.size() * factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&square);
            painter.drawPixmap((side - drawn.width()) / 2, (side - drawn.height()) / 2, drawn);
        }
        ui->documentIcon->setPixmap(square.scaled(iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    updateDocumentStateLabels();

    const QString path = documentFilePath(document);
    const QFileInfo info(path);
    // A document with no file on disk has no modification time, so the current time is shown
    // instead.
    const QDateTime time = !path.isEmpty() && info.exists() ? info.lastModified() : QDateTime::currentDateTime();
    ui->lable_documentdate->setText(tr("update time: ") + time.toString(QStringLiteral("yyyy-MM-dd hh:mm")));

    // The height must be remembered before the first changeSize. An unencrypted document sets the
    // spacer to 0, and its size hint then reports 0, so the row's gap could not be restored after
    // encryption.
    static const int creatorSpacer = ui->spacerCardCreatorTop->sizeHint().height();
    if (!encrypted) {
        setCreatorRowVisible(false);
        ui->spacerCardCreatorTop->changeSize(ui->spacerCardCreatorTop->sizeHint().width(), 0, QSizePolicy::Minimum,
                                             QSizePolicy::Minimum);
    } else {
        setCreatorRowVisible(true);
        ui->spacerCardCreatorTop->changeSize(ui->spacerCardCreatorTop->sizeHint().width(), creatorSpacer,
                                             QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    // A spacer's changeSize takes effect only once its layout is invalidated.
    ui->verticalLayout_2->invalidate();
    // The creator lookup goes to the server, so it is skipped in only-add-permission mode and
    // while m_showing is set.
    if (!onlyAddPermissionMode() && !m_showing)
        fillCreatorLine(ui->horizontalLayout_documentcreator);
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::updateDocumentStateLabels()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    setElidedName(ui->label_documentname, displayedDocumentName(document), 325);
    const QString style = QStringLiteral("#label_document_stat { color: %1; font-size:%2px; font-family:'微软雅黑'; "
                                         "margin-top:0px; margin-bottom:0px; margin-left:0px;}");
    // The 'g' format drops trailing zeros, so 14 is written as "14" and 17.5 as "17.5" in the
    // style sheet.
    const QString px = QString::number(VZELStyle::dpiScaled(14), 'g', 6);
    if (isEncryptedDocument(document)) {
        ui->label_document_stat->setText(onlyAddPermissionMode() ? tr("(Set Encrypted)") : tr("(Encrypted)"));
        ui->label_document_stat->setStyleSheet(style.arg(QStringLiteral("#75C552"), px));
        ui->spacerAccountCardTop->changeSize(0, scaled(48), QSizePolicy::Minimum, QSizePolicy::Fixed);
    } else {
        ui->label_document_stat->setText(tr("(Unencrypted)"));
        ui->label_document_stat->setStyleSheet(style.arg(QStringLiteral("#E5452B"), px));
        ui->spacerAccountCardTop->changeSize(0, scaled(34), QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    // Needed for the new spacer height, which differs between the two states, to reach the layout.
    ui->gridLayout_accountencryptPage->invalidate();
}

// Expects a row of exactly two labels, the icon first and the name second. With any other row, an
// unprotected document or a failed creator lookup, it returns early and the row keeps its earlier
// content.
void VxCorvaneDlgV2::fillCreatorLine(QHBoxLayout *line)
{
    if (!line || line->count() != 2)
        return;
    auto *icon = qobject_cast<QLabel *>(line->itemAt(0)->widget());
    auto *name = qobject_cast<QLabel *>(line->itemAt(1)->widget());
    IVDocument *document = activeDocument();
    if (!icon || !name || !document || !isDocumentProtected(document))
        return;
    qint64 creatorId = -1;
    QString creatorName;
    if (!documentCreator(document, &creatorId, &creatorName))
        return;
    const QString idText = QString::number(creatorId);
    QString key = loginTypeKey(idText, nullptr);
    QString nickname;
    // Without a login type the lookup asks nothing and finds no nickname: the server's
    // creator name stays.
    if (requestOAuthNickname(idText, key, &nickname) && !nickname.isEmpty())
        creatorName = nickname;
    else
        key.clear();
    const int side = scaled(16);
    // An empty key sets a null pixmap, which also removes an icon left by an earlier call.
    icon->setPixmap(key.isEmpty() ? QPixmap() : renderSvgPixmap(svgPathFormat(false).arg(key), QSize(side, side)));
    // Only the name is shortened, so the id appended after it stays whole however long the name
    // is.
    const QString elided = QFontMetrics(name->font()).elidedText(creatorName, Qt::ElideRight, scaled(200));
    // Names come from outside the program; plain text keeps the label from interpreting markup in
    // them.
    name->setTextFormat(Qt::PlainText);
    // Both values go into one arg call, so a "%2" inside the name is not taken for the id's
    // placeholder.
    name->setText(QStringLiteral("%1 （zelID: %2）").arg(elided, idText));
}
