#pragma once
// Sections of the security center: cloud backup (the account's roaming mode), document
// authentication (the evidence state) and password encryption. Each first row ends with a
// clickable label whose object name is the section's current action.

#include "dialogs/protection/vxdocumentsecuritycenterdlgelementbase.h"
#include "vcloudaccountservice.h"

class QLabel;
class SecurityCenterDescLabel;
class QSpacerItem;

class VxDocumentSecurityCenterDlgBackupSetting : public VxDocumentSecurityCenterDlgElementBase
{
    Q_OBJECT

public:
    VxDocumentSecurityCenterDlgBackupSetting(QWidget *parent, bool cloud);
    ~VxDocumentSecurityCenterDlgBackupSetting() override;

    bool roamingAuto() const { return m_roamingAuto; }

public slots:
    void updateContent(const bool *isAuto);
    void updateContent();
    void onSwitch();
    void doSwitch();
    void onGetRoamingMode(bool ok, const QString &requestId, const VRpcResponse &response);
    void onChangeRoamingMode(bool ok, const QString &requestId, const VRpcResponse &response);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_roamingAuto = false;
    QLabel *m_switchLabel = nullptr;
    SecurityCenterDescLabel *m_descLabel = nullptr;
    bool m_cloud;
};

class VxDocumentSecurityCenterDlgAuthenticateSetting : public VxDocumentSecurityCenterDlgElementBase
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgAuthenticateSetting(QWidget *parent);
    ~VxDocumentSecurityCenterDlgAuthenticateSetting() override;

public slots:
    void updateContent();
    void onSwitch();
    void doSwitch();
    void onCheckAuthState();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SecurityCenterDescLabel *m_descLabel = nullptr;
    QLabel *m_linkLabel = nullptr;
    int m_lastState = -1;
};

class VxDocumentSecurityCenterDlgPasswordEncryptSetting : public VxDocumentSecurityCenterDlgElementBase
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgPasswordEncryptSetting(QWidget *parent);
    ~VxDocumentSecurityCenterDlgPasswordEncryptSetting() override;

public slots:
    void onSwitch();
    void updateContent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SecurityCenterDescLabel *m_descLabel = nullptr;
    QLabel *m_linkLabel = nullptr;
    QLabel *m_openLabel = nullptr;
    QLabel *m_editLabel = nullptr;
    QSpacerItem *m_topSpacer = nullptr;
    QSpacerItem *m_bottomSpacer = nullptr;
};

// Styles shared by the sections.
QString securityCenterTitleStyle();
QString securityCenterDescStyle();
QString securityCenterLinkStyle();
QString securityCenterGreyStyle();
// The underlined link text.
QString securityCenterLinkText(const QString &text);
// Caps the link's height at the row's height, never below its font's line.
void capLinkHeight(QLabel *link);
// A mouse-button release on clickable queues section's onSwitch().
void queueSwitchOnRelease(QObject *section, QObject *clickable, QObject *watched, QEvent *event);
