#include "dialogs/protection/vxpasswordencrydlg.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>

#include "core/documentfunctions.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxcorvanedlgv3.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "ui_passwordencrydlg.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxpwdlineeditreveal.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kActionAdvance = 0;
constexpr int kActionClose = 2;
constexpr int kActionApply = 3;
constexpr int kActionShown = 4;
constexpr int kTitleBand = 76;
// Where the dialog waits while the account-protection dialog stands in for it.
const QPoint kOutOfSight(100000, 100000);

// A style-sheet number: the scaled value in its shortest form, fractions kept.
QString cssNumber(double length)
{
    return QString::number(VZELStyle::dpiScaled(length));
}

// The unbounded maximum stays unbounded.
QSize scaledBound(const QSize &size)
{
    const QSize s = VZELStyle::dpiScaledSize(size);
    return QSize(size.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.width(), QWIDGETSIZE_MAX),
                 size.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.height(), QWIDGETSIZE_MAX));
}

const QString kFont = QStringLiteral("*{font-family:\"微软雅黑\";}");

// Bullets of the size of the text (U+2022), so that a long password stays inside its field.
QString openEditStyle(const QString &type)
{
    return kFont
           + QStringLiteral("%1{background:white;border:%2px solid rgba(0,0,0,51);border-radius:%3px;"
                            "lineedit-password-character:8226;}"
                            "%1:disabled{color:#CCCCCC;border:%2px solid rgba(229,229,229,255);"
                            "background:rgba(229,229,229,255);}")
                 .arg(type, cssNumber(1), cssNumber(3));
}

QString writeEditStyle()
{
    return kFont
           + QStringLiteral("VxPwdLineEditReveal{border:%1px solid rgba(0,0,0,51);border-radius:%2px;"
                            "lineedit-password-character:8226;}")
                 .arg(cssNumber(1), cssNumber(3));
}

void setPixelFont(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

VxPasswordEncryDlg::VxPasswordEncryDlg(QWidget *parent)
    : VxPermissionTitleBaseDlg(parent)
    , ui(std::make_unique<Ui_PasswordEncryDlg>())
    , shadowBorder(nullptr)
    , m_entrySource(0)
    , m_hasOpen(false)
    , m_hasModify(false)
    , m_openEdited(false)
    , m_modifyEdited(false)
    , m_hintEdited(false)
{
    ui->setupUi(this);

    shadowBorder = new VShadowBorder(this, this, false, 10);
    shadowBorder->setLegacyDrawingStyle(true);
    shadowBorder->setRadius(vxscale::px(4));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setTitleHeight(kTitleBand);

    adjustForDpi();
    initWidgets();
    initFonts();

    connect(ui->pushButton_close, &QPushButton::clicked, this, &VxPasswordEncryDlg::onCloseBtnClicked);
    connect(ui->pushButton_apply, &QPushButton::clicked, this, &VxPasswordEncryDlg::onApplyBtnClicked);
    connect(ui->label_advance, &UserLineLinkLabel::labelClicked, this, &VxPasswordEncryDlg::onAdvanceBtnClicked);
    connect(ui->label_convert2privatedoc, &UserLineLinkLabel::labelClicked, this,
            &VxPasswordEncryDlg::onCovert2PrivateDocBtnClicked);

    // Only what the user types counts as a change.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(ui->edPassword), static_cast<QLineEdit *>(ui->edConfirmPassword)}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { markEdited(false); });
        edit->installEventFilter(this);
    }
    for (QLineEdit *edit :
         {static_cast<QLineEdit *>(ui->edWritePassword), static_cast<QLineEdit *>(ui->edConfirmWritePassword)}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { markEdited(true); });
        edit->installEventFilter(this);
    }
    connect(ui->edPasswordHint, &QLineEdit::textEdited, this, [this] { m_hintEdited = true; });

    QMetaObject::invokeMethod(this, "initPasswordEncryPage", Qt::QueuedConnection);
}

VxPasswordEncryDlg::~VxPasswordEncryDlg() = default;

// --- form

void VxPasswordEncryDlg::adjustForDpi()
{
    const QList<QLayout *> layouts{ui->verticalLayout,    ui->horizontalLayout,   ui->horizontalLayout_2,
                                   ui->horizontalLayout_3, ui->formLayout,        ui->formLayout_2,
                                   ui->verticalLayout_2,  ui->horizontalLayout_6, ui->verticalLayout_3,
                                   ui->horizontalLayout_8, ui->verticalLayout_4,  ui->verticalLayout_tip,
                                   ui->horizontalLayout_4, ui->horizontalLayout_5};
    for (QLayout *l : layouts) {
        for (int i = 0; i < l->count(); ++i) {
            QSpacerItem *spacer = l->itemAt(i)->spacerItem();
            if (!spacer)
                continue;
            const QSizePolicy policy = spacer->sizePolicy();
            if (policy.horizontalPolicy() != QSizePolicy::Fixed && policy.verticalPolicy() != QSizePolicy::Fixed)
                continue;
            // The fixed direction stays fixed, so that the two columns line up.
            const QSize size = VZELStyle::dpiScaledSize(spacer->sizeHint());
            spacer->changeSize(size.width(), size.height(),
                               policy.horizontalPolicy() == QSizePolicy::Fixed ? QSizePolicy::Fixed : QSizePolicy::Minimum,
                               policy.verticalPolicy() == QSizePolicy::Fixed ? QSizePolicy::Fixed : QSizePolicy::Minimum);
        }
        l->setContentsMargins(VZELStyle::dpiScaledMargins(l->contentsMargins()));
        if (auto *form = qobject_cast<QFormLayout *>(l)) {
            form->setHorizontalSpacing(vxscale::px(form->horizontalSpacing()));
            form->setVerticalSpacing(vxscale::px(form->verticalSpacing()));
        } else {
            l->setSpacing(vxscale::px(l->spacing()));
        }
    }

    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.append(this);
    for (QWidget *w : qAsConst(widgets)) {
        if (w->window() != this || w == shadowBorder || w->parentWidget() == shadowBorder)
            continue;
        w->setMinimumSize(scaledBound(w->minimumSize()));
        w->setMaximumSize(scaledBound(w->maximumSize()));
    }

    setStyleSheet(kFont
                  + QStringLiteral("#PasswordEncryDlg{background:white;border:%1px solid rgba(0,0,0,51);"
                                   "border-radius:%2px;box-shadow:%3px %4px %5px %6px rgba(0,0,0,51);}")
                        .arg(cssNumber(1), cssNumber(4), cssNumber(0), cssNumber(10), cssNumber(30), cssNumber(0)));
    ui->edPassword->setStyleSheet(openEditStyle(QStringLiteral("VxPwdLineEditReveal")));
    ui->edConfirmPassword->setStyleSheet(openEditStyle(QStringLiteral("VxPwdLineEditReveal")));
    ui->edPasswordHint->setStyleSheet(openEditStyle(QStringLiteral("QLineEdit")));
    ui->edWritePassword->setStyleSheet(writeEditStyle());
    ui->edConfirmWritePassword->setStyleSheet(writeEditStyle());
    ui->pushButton_apply->setStyleSheet(
        kFont
        + QStringLiteral("QPushButton{color:#FFFFFF;background:#5087E5;border-radius:%1px;}"
                         "QPushButton:hover{background:#7CABF2;}QPushButton:pressed{background:#3966BF;}")
              .arg(cssNumber(3)));
}

void VxPasswordEncryDlg::initWidgets()
{
    ui->pushButton_close->setStyleSheet(vxbuttonstyle::dialogClose());

    const QPixmap error =
        renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("error_hint")), ui->label_error_pic->minimumSize());
    ui->label_error_pic->setPixmap(error);
    ui->label_error_pic_2->setPixmap(error);
    clearErrorRows();

    const bool protectedDocument = isDocumentProtected(activeDocument());
    QString tip = tr("Please keep the password properly, once forgotten, it can not be restored.");
    if (!protectedDocument)
        tip += tr("Worried about")
               + QStringLiteral("<font style='font-weight:bold;'>%1</font>").arg(tr("forgetting passwords?"));
    ui->label_tip->setText(QStringLiteral("<div style='font-family:微软雅黑;font-size:%1px;color:%2;'>%3</div>")
                               .arg(cssNumber(12), QStringLiteral("#333333"), tip));
    ui->label_advance->setUnderline(true);
    ui->label_convert2privatedoc->setUnderline(true);
    ui->label_convert2privatedoc->setVisible(!protectedDocument);
    ui->label_16->setVisible(!protectedDocument);
}

void VxPasswordEncryDlg::initFonts()
{
    setPixelFont(ui->label_title, vxscale::px(22));
    const QList<QWidget *> small{ui->label,    ui->label_2,  ui->label_4,  ui->label_5,     ui->label_6,
                                 ui->label_7,  ui->label_8,  ui->label_9,  ui->label_10,    ui->label_12,
                                 ui->label_16, ui->label_17, ui->label_tip, ui->label_advance,
                                 ui->label_convert2privatedoc, ui->pushButton_apply};
    for (QWidget *w : small)
        setPixelFont(w, vxscale::px(12));
    // The fields take the labels' size, so that the hint and the bullets fit the field.
    for (QWidget *w : {static_cast<QWidget *>(ui->edPassword), static_cast<QWidget *>(ui->edConfirmPassword),
                       static_cast<QWidget *>(ui->edPasswordHint), static_cast<QWidget *>(ui->edWritePassword),
                       static_cast<QWidget *>(ui->edConfirmWritePassword)})
        setPixelFont(w, vxscale::px(12));
}

// --- error rows

void VxPasswordEncryDlg::clearErrorRows()
{
    ui->label_error_pic->hide();
    ui->label_error_pic_2->hide();
    ui->label_12->clear();
    ui->label_17->clear();
}

void VxPasswordEncryDlg::showErrorRow(bool modifyRow, const QString &message)
{
    (modifyRow ? ui->label_error_pic_2 : ui->label_error_pic)->show();
    (modifyRow ? ui->label_17 : ui->label_12)->setText(message);
}

void VxPasswordEncryDlg::showPasswordLengthError(bool modifyRow)
{
    clearErrorRows();
    showErrorRow(modifyRow, tr("The encryption algorithm you chose requires a password of 15 characters or shorter."));
    QLineEdit *edit = modifyRow ? static_cast<QLineEdit *>(ui->edWritePassword) : ui->edPassword;
    edit->selectAll();
    edit->setFocus();
}

// --- the unchanged state

void VxPasswordEncryDlg::setDocumentPasswords(bool hasOpen, bool hasModify, const QString &hint)
{
    m_hasOpen = hasOpen;
    m_hasModify = hasModify;
    m_openEdited = false;
    m_modifyEdited = false;
    m_hintEdited = false;
    for (QLineEdit *edit : {static_cast<QLineEdit *>(ui->edPassword), static_cast<QLineEdit *>(ui->edConfirmPassword),
                            static_cast<QLineEdit *>(ui->edWritePassword),
                            static_cast<QLineEdit *>(ui->edConfirmWritePassword)})
        edit->clear();
    ui->edPasswordHint->setText(hasOpen ? hint : QString());
    updatePlaceholders();
}

void VxPasswordEncryDlg::markEdited(bool modifyPair)
{
    bool &edited = modifyPair ? m_modifyEdited : m_openEdited;
    if (edited)
        return;
    edited = true;
    updatePlaceholders();
}

void VxPasswordEncryDlg::updatePlaceholders()
{
    auto placeholder = [this](bool has, bool edited) {
        if (!has)
            return QString();
        //: A password field of a document that has that password; typing replaces it.
        return edited ? tr("No password") : tr("Unchanged");
    };
    const QString open = placeholder(m_hasOpen, m_openEdited);
    ui->edPassword->setPlaceholderText(open);
    ui->edConfirmPassword->setPlaceholderText(open);
    const QString modify = placeholder(m_hasModify, m_modifyEdited);
    ui->edWritePassword->setPlaceholderText(modify);
    ui->edConfirmWritePassword->setPlaceholderText(modify);
}

bool VxPasswordEncryDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Backspace or Delete in an empty, unchanged field asks to remove that password.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && edit->text().isEmpty() && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
            if (edit == ui->edPassword || edit == ui->edConfirmPassword)
                markEdited(false);
            else if (edit == ui->edWritePassword || edit == ui->edConfirmWritePassword)
                markEdited(true);
        }
    }
    return VxPermissionTitleBaseDlg::eventFilter(watched, event);
}

VxPasswordChanges VxPasswordEncryDlg::changes() const
{
    VxPasswordChanges c;
    if (m_openEdited || (!m_hasOpen && !ui->edPassword->text().isEmpty()))
        c.openPassword = ui->edPassword->text();
    if (m_modifyEdited || (!m_hasModify && !ui->edWritePassword->text().isEmpty()))
        c.modifyPassword = ui->edWritePassword->text();
    if (m_hintEdited && ui->edPasswordHint->isEnabled())
        c.hint = ui->edPasswordHint->text();
    // The hint belongs to the open password and goes with it.
    if (c.openPassword && c.openPassword->isEmpty() && m_hasOpen)
        c.hint = QString();
    // A document without passwords keeps no changed field that writes nothing.
    if (c.openPassword && c.openPassword->isEmpty() && !m_hasOpen)
        c.openPassword.reset();
    if (c.modifyPassword && c.modifyPassword->isEmpty() && !m_hasModify)
        c.modifyPassword.reset();
    return c;
}

// --- slots

void VxPasswordEncryDlg::initPasswordEncryPage()
{
    IVDocument *document = activeDocument();
    if (!document || isHardwareEncrypted(document))
        return;
    if (isSharedWorkbook(document)) {
        ui->edPassword->setEnabled(false);
        ui->edConfirmPassword->setEnabled(false);
        ui->edPasswordHint->setEnabled(false);
    }
    initPage();
}

void VxPasswordEncryDlg::onApplyBtnClicked()
{
    postPasswordDialogEvent(m_entrySource, kActionApply);
    if (!checkInput())
        return;
    const VxPasswordChanges c = changes();
    const bool removesOpen = m_hasOpen && c.openPassword && c.openPassword->isEmpty();
    const bool removesModify = m_hasModify && c.modifyPassword && c.modifyPassword->isEmpty();
    const bool keepsOpen = m_hasOpen && !removesOpen;
    const bool keepsModify = m_hasModify && !removesModify;
    const bool leavesNone = !keepsOpen && !keepsModify && !(c.openPassword && !c.openPassword->isEmpty())
                            && !(c.modifyPassword && !c.modifyPassword->isEmpty());
    if ((removesOpen || removesModify) && leavesNone && !confirmRemovingAllPasswords())
        return;
    if (!applyPasswords()) {
        showWriteFailed();
        return;
    }
    accept();
}

void VxPasswordEncryDlg::onCloseBtnClicked()
{
    postPasswordDialogEvent(m_entrySource, kActionClose);
    close();
}

void VxPasswordEncryDlg::onAdvanceBtnClicked()
{
    postPasswordDialogEvent(m_entrySource, kActionAdvance);
    onAdvance();
}

void VxPasswordEncryDlg::onCovert2PrivateDocBtnClicked()
{
    convertToPrivateDoc();
}

void VxPasswordEncryDlg::showEvent(QShowEvent *event)
{
    postPasswordDialogEvent(m_entrySource, kActionShown);
    QDialog::showEvent(event);
}

// --- base hooks

bool VxPasswordEncryDlg::checkInput()
{
    clearErrorRows();
    bool result = true;
    IVDocument *document = activeDocument();
    if (document && !documentCipherState(document) && ui->edPassword->text().isEmpty()
        && ui->edWritePassword->text().isEmpty()) {
        showErrorRow(false, tr("Please enter open/edit file password"));
        ui->edPassword->selectAll();
        ui->edPassword->setFocus();
        result = false;
    }
    if (ui->edConfirmPassword->text() != ui->edPassword->text()) {
        showErrorRow(false, tr("Two password inconsistencies"));
        ui->edConfirmPassword->selectAll();
        ui->edConfirmPassword->setFocus();
        result = false;
    }
    if (ui->edConfirmWritePassword->text() != ui->edWritePassword->text()) {
        showErrorRow(true, tr("Two password inconsistencies"));
        ui->edConfirmWritePassword->selectAll();
        ui->edConfirmWritePassword->setFocus();
        return false;
    }
    return result;
}

void VxPasswordEncryDlg::initPage() {}

void VxPasswordEncryDlg::onAdvance() {}

bool VxPasswordEncryDlg::applyPasswords()
{
    return changes().isEmpty();
}

void VxPasswordEncryDlg::convertToPrivateDoc()
{
    IVDocument *document = activeDocument();
    if (document && isDocumentProtected(document))
        close();
}

// --- helpers for the hooks

ComRef<IVDocumentPasswords> VxPasswordEncryDlg::loadDocumentPasswords()
{
    ComRef<IVDocumentPasswords> service;
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    if (!document)
        return service;
    if (FAILED(document->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(service.put())))
        || !service) {
        service.reset();
        return service;
    }
    const bool hasOpen = service->hasOpenPassword() != 0;
    // Only whether there is one; the text is not kept.
    const OLECHAR *modify = service->modifyPassword(-1);
    const bool hasModify = modify && modify[0] != 0;
    const OLECHAR *hint = service->passwordHint();
    setDocumentPasswords(hasOpen, hasModify, hint ? QString::fromUtf16(hint) : QString());
    return service;
}

void VxPasswordEncryDlg::runAccountProtection(VxCorvaneDlgV3 *dialog)
{
    if (!dialog)
        return;
    const QPoint position = pos();
    centerOnMainWindow(dialog, this);
    move(kOutOfSight);
    connect(dialog, &VxCorvaneDlgV3::fileExport, this, &VxPasswordEncryDlg::fileExport);
    dialog->execWithStartTab(5);
    VxPasswordEncryDlg::convertToPrivateDoc();
    if (isVisible())
        move(position);
}

// --- notices

bool VxPasswordEncryDlg::confirmRemovingAllPasswords()
{
    VxCorvaneTipDlg tip(this, false);
    tip.setObjectName(QStringLiteral("RemovePasswordsConfirm"));
    tip.setMessageText(tr("All passwords will be removed and anyone can open and edit the document. Remove them?"));
    tip.okButton()->setText(tr("Remove"));
    tip.cancelButton()->setText(tr("Cancel"));
    tip.setIconName(QStringLiteral("permission_tip"));
    return tip.exec() == 1;
}

void VxPasswordEncryDlg::showWriteFailed()
{
    VxCorvaneTipDlg tip(this, false);
    tip.setObjectName(QStringLiteral("PasswordWriteFailedTip"));
    tip.setMessageText(tr("The passwords could not be set on the document. Check whether it can be edited and try again."));
    tip.okButton()->setText(tr("OK"));
    tip.cancelButton()->hide();
    tip.setIconName(QStringLiteral("warn"));
    tip.exec();
}
