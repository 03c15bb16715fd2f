/*
 * Asks the user to sign in and closes with Accepted once a user is signed in. There are two ways
 * to that result: the login button accepts at once if somebody is already signed in, otherwise it
 * opens the sign-in, and the account service's change signal later triggers the same check. The
 * close and cancel buttons both reject. The dialog stays open during the sign-in, so its caller
 * waits for a single result.
 */
#include "tips/vxloginguidedlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vxcorvaneusage.h"
#include "tips/accountencryptionchrome.h"
#include "tips/permissionapplication.h"
#include "tips/tipaccountservice.h"
#include "tips/vxaccountencryptiontitle.h"
#include "vcloudaccountservice.h"
#include "widgets/vxwidgetscale.h"

VxLoginGuideDlg::VxLoginGuideDlg(QWidget *parent, const QString &message)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VxLoginGuideDlg"));
    m_shadowBorder = addAccountEncryptionShadow(this);
    // This is the starting size; showEvent() fits the dialog to its content before it appears.
    setFixedSize(VZELStyle::dpiScaledSize(QSize(380, 184)));

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    auto *title = new VxAccountEncryptionTitle(this);
    title->setObjectName(QStringLiteral("titleBar"));
    title->setFixedHeight(vxscale::px(40));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(29, 13, 12, 0)));
    titleLayout->setSpacing(0);
    auto *titleLabel = new QLabel(tr("Prompt"), title);
    titleLabel->setObjectName(QStringLiteral("labelTitle"));
    titleLabel->setStyleSheet(accountEncryptionLabelStyle(20));
    auto *closeButton = new QPushButton(title);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    closeButton->setFixedSize(VZELStyle::dpiScaledSize(QSize(16, 16)));
    styleCloseButton(closeButton);
    titleLayout->addWidget(titleLabel);
    titleLayout->addStretch();
    titleLayout->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *messageRow = new QHBoxLayout;
    // At scale one the side margins leave 380 - 56 = 324 pixels for the message, and longer text
    // wraps.
    messageRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(28, 24, 28, 0)));
    messageRow->setSpacing(0);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("labelMessage"));
    // A message passed in by the caller is shown literally, even when it contains characters that
    // look like markup.
    m_messageLabel->setTextFormat(Qt::PlainText);
    // An empty message selects the built-in prompt, so callers without a text of their own can
    // pass an empty string.
    m_messageLabel->setText(message.isEmpty() ? tr("If you have not logged in, you can login successfully to convert "
                                                   "the account to the encrypted document.")
                                              : message);
    m_messageLabel->setStyleSheet(accountEncryptionLabelStyle(14));
    m_messageLabel->setWordWrap(true);
    messageRow->addWidget(m_messageLabel);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(28, 0, 28, 22)));
    buttonRow->setSpacing(vxscale::px(15));
    const QSize buttonSize = VZELStyle::dpiScaledSize(QSize(90, 30));
    auto *loginButton = new QPushButton(tr("log in immediately"), this);
    loginButton->setObjectName(QStringLiteral("btnLogin"));
    loginButton->setFixedSize(buttonSize);
    loginButton->setStyleSheet(accountEncryptionPrimaryButtonStyle(true));
    auto *cancelButton = new QPushButton(tr("cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    cancelButton->setFixedSize(buttonSize);
    cancelButton->setStyleSheet(accountEncryptionCancelButtonStyle());
    // The leading stretch pushes both buttons to the right edge, up to the margin of 28.
    buttonRow->addStretch();
    buttonRow->addWidget(loginButton);
    buttonRow->addWidget(cancelButton);

    mainLayout->addWidget(title);
    mainLayout->addLayout(messageRow);
    mainLayout->addStretch();
    mainLayout->addLayout(buttonRow);

    connect(loginButton, &QPushButton::clicked, this, &VxLoginGuideDlg::onLoginBtnClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Without a service there is no signal to connect, and the dialog can still be left through
    // cancel or close. With the dialog as receiver, Qt drops the connection when it is destroyed.
    if (VCloudAccountService *service = tipAccountService())
        connect(service, &VCloudAccountService::userInfoChange, this, &VxLoginGuideDlg::onUserLoginInfoChange);
}

// The click is reported first, so it counts even when there is no service and nothing else
// happens. If no user is signed in yet, the dialog stays open after showTipSignIn() and
// onUserLoginInfoChange() finishes it.
void VxLoginGuideDlg::onLoginBtnClicked()
{
    sendUsageEvent(6, 63);
    if (!tipAccountService())
        return;
    if (isTipUserSignedIn())
        accept();
    else
        showTipSignIn();
}

// The signal's argument is ignored and the sign-in state asked for afresh, because account
// information can also change without a sign-in; after a sign-out, for example, the dialog just
// stays open.
void VxLoginGuideDlg::onUserLoginInfoChange(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxLoginGuideDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void VxLoginGuideDlg::showEvent(QShowEvent *event)
{
    // A long message may need more room than the fixed size gives. The fit comes before the base
    // handler, which positions the dialog by its size.
    fitTipToContent(this);
    QDialog::showEvent(event);
}
