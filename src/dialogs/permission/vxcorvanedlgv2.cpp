#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QLabel>
#include <QLayout>

#include "core/vxcorvaneinstance.h"
#include "dialogs/pendingdialogbody.h"

VxCorvaneDlgV2::VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : QDialog(parent)
    , m_page(page)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    setObjectName(QStringLiteral("DlgDocSecurityV2"));
    buildPendingDialogBody(this, tr("Document Encryption"),
                           tr("Protect the document with your account, a password, document "
                              "authentication or a USB key."));
    m_secureLink = new QLabel(tr("User security center"), this);
    m_secureLink->setObjectName(QStringLiteral("labelSecureLink"));
    layout()->addWidget(m_secureLink);
    connect(m_secureLink, &QLabel::linkActivated, this, &VxCorvaneDlgV2::switchToUserSecureCenter);
}

VxCorvaneDlgV2::~VxCorvaneDlgV2() = default;

void VxCorvaneDlgV2::setSecureLinkVisible(bool visible)
{
    VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance();
    const bool centerEntryShown = instance && instance->securityCenterEntry() >= 0;
    m_secureLink->setVisible(visible && !centerEntryShown);
}

bool VxCorvaneDlgV2::isSecureLinkVisible() const
{
    return !m_secureLink->isHidden();
}

void VxCorvaneDlgV2::setRedirectToAdvanced(bool redirect)
{
    m_redirectToAdvanced = redirect;
}
