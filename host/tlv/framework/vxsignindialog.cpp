/*
 * Asks for account details and hands them to the host core when the user confirms. Only the
 * account id is required: each edit of it re-evaluates the sign-in button, and accept tests it
 * again before signing in. Cancelling closes the dialog without calling the core.
 */
#include "vxsignindialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "vhostcore.h"

VxSignInDialog::VxSignInDialog(QWidget *parent, const QString &message)
    : QDialog(parent)
    , m_message(new QLabel(this))
    , m_userId(new QLineEdit(this))
    , m_userName(new QLineEdit(this))
    , m_email(new QLineEdit(this))
    , m_companyId(new QLineEdit(this))
{
    setObjectName(QStringLiteral("VxSignInDialog"));
    setWindowTitle(tr("Sign in"));
    m_message->setObjectName(QStringLiteral("labelMessage"));
    m_message->setWordWrap(true);
    m_message->setText(message.isEmpty() ? tr("Sign in to your account.") : message);

    // One validator serves both id fields and admits 1 to 19 digits, so neither text needs
    // trimming later.
    const auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), this);
    m_userId->setObjectName(QStringLiteral("lineUserId"));
    m_userId->setValidator(digits);
    m_userName->setObjectName(QStringLiteral("lineUserName"));
    m_email->setObjectName(QStringLiteral("lineEmail"));
    m_companyId->setObjectName(QStringLiteral("lineCompanyId"));
    m_companyId->setValidator(digits);

    auto *form = new QFormLayout;
    form->addRow(tr("Account id"), m_userId);
    form->addRow(tr("Name"), m_userName);
    form->addRow(tr("E-mail"), m_email);
    form->addRow(tr("Company id"), m_companyId);

    auto *buttons = new QDialogButtonBox(this);
    // The button is created here, so updateButton must not run before this point.
    m_signIn = buttons->addButton(tr("Sign in"), QDialogButtonBox::AcceptRole);
    m_signIn->setObjectName(QStringLiteral("btnSignIn"));
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &VxSignInDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &VxSignInDialog::reject);
    connect(m_userId, &QLineEdit::textChanged, this, &VxSignInDialog::updateButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // No textChanged has fired yet, so this call disables the button for the empty id.
    updateButton();
}

void VxSignInDialog::updateButton()
{
    // An empty field does not satisfy the validator, as at least one digit is needed.
    m_signIn->setEnabled(m_userId->hasAcceptableInput());
}

void VxSignInDialog::accept()
{
    // accept is a slot that can be called without the button, so its enabled state alone does not
    // guard the sign-in.
    if (!m_userId->hasAcceptableInput())
        return;
    // A name of blanks only counts as missing: with id 42 the account is then named "42".
    const QString name = m_userName->text().trimmed().isEmpty() ? m_userId->text()
                                                                 : m_userName->text().trimmed();
    // Called before the dialog closes, so a caller waiting in exec returns after the sign-in call.
    // The company id is passed empty when left blank.
    VHostCore::instance()->signIn(m_userId->text(), name, m_email->text().trimmed(),
                                  m_companyId->text());
    QDialog::accept();
}
