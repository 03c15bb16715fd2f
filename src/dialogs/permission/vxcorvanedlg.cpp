#include "dialogs/permission/vxcorvanedlg.h"

#include <QLabel>
#include <QLayout>

#include "dialogs/pendingdialogbody.h"

VxCorvaneDlg::VxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : QDialog(parent)
    , m_page(page)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    setObjectName(QStringLiteral("DlgDocSecurity"));
    buildPendingDialogBody(this, tr("Document Encryption"),
                           tr("Protect the document with your account or a password."));
    m_secureLink = new QLabel(tr("User security center"), this);
    m_secureLink->setObjectName(QStringLiteral("labelSecureLink"));
    layout()->addWidget(m_secureLink);
    connect(m_secureLink, &QLabel::linkActivated, this, &VxCorvaneDlg::switchToUserSecureCenter);
}

VxCorvaneDlg::~VxCorvaneDlg() = default;

void VxCorvaneDlg::setSecureLinkVisible(bool visible)
{
    m_secureLinkVisible = visible;
    m_secureLink->setVisible(visible);
}
