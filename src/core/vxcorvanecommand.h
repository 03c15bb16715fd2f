#pragma once
// The document-protection command of the ribbon and the security tab.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "vtriggercommand.h"

namespace corvane {
// Pages a protection command can open.
inline const QString kPageAccount = QStringLiteral("Account");
inline const QString kPagePassword = QStringLiteral("Password");
inline const QString kPageDocumentAuthenticate = QStringLiteral("DocumentAuthenticate");
inline const QString kPageHardware = QStringLiteral("Hardware");
inline const QStringList commandPageNames = {kPageAccount, kPagePassword, kPageDocumentAuthenticate};

// Dynamic properties of the commands.
inline constexpr char kEntranceFlagProperty[] = "security_documents_flag";
inline constexpr char kAuthenticateFlagProperty[] = "security_documents_authenticate_flag";
inline constexpr char kOnlyAddPermissionProperty[] = "onlyAddPermission";
inline constexpr char kAdvancedCommandProperty[] = "VxCorvaneCommand_AccountEncyptionAdvanced";
inline constexpr char kInstanceOnlyAddPermissionProperty[] = "VxCorvaneInstance_OnlyAddPermission";
} // namespace corvane

// What a click asks of the dialog.
struct VxCorvaneActivationParams
{
    QString defaultPage;
    bool retrySaveAsFlag = false;
    bool showSecureLink = true;
    bool asyncActivation = false;
    int infoNum = -1;
    QString enterpriseWebPageUrl;
};

class VxCorvaneCommand : public VTriggerCommand
{
    Q_OBJECT
    Q_PROPERTY(QString defaultPage READ defaultPage WRITE setDefaultPage)
    Q_PROPERTY(bool retrySaveAsFlag READ retrySaveAsFlag WRITE setRetrySaveAsFlag)
    Q_PROPERTY(bool showSecureLink READ showSecureLink WRITE setShowSecureLink)
    Q_PROPERTY(bool asyncActivation READ asyncActivation WRITE setAsyncActivation)
    Q_PROPERTY(int infoNum READ infoNum WRITE setInfoNum)
    Q_PROPERTY(QString enterpriseWebPageUrl READ enterpriseWebPageUrl WRITE setEnterpriseWebPageUrl)

public:
    VxCorvaneCommand(QObject *host, QObject *parent);
    ~VxCorvaneCommand() override;

    QString defaultPage() const { return m_live.defaultPage; }
    void setDefaultPage(const QString &page) { m_live.defaultPage = page; }
    bool retrySaveAsFlag() const { return m_live.retrySaveAsFlag; }
    void setRetrySaveAsFlag(bool on) { m_live.retrySaveAsFlag = on; }
    bool showSecureLink() const { return m_live.showSecureLink; }
    void setShowSecureLink(bool on) { m_live.showSecureLink = on; }
    bool asyncActivation() const { return m_live.asyncActivation; }
    void setAsyncActivation(bool on) { m_live.asyncActivation = on; }
    int infoNum() const { return m_live.infoNum; }
    void setInfoNum(int n) { m_live.infoNum = n; }
    QString enterpriseWebPageUrl() const { return m_live.enterpriseWebPageUrl; }
    void setEnterpriseWebPageUrl(const QString &url) { m_live.enterpriseWebPageUrl = url; }
    // The values the last click took.
    const VxCorvaneActivationParams &pendingParams() const { return m_pending; }

    VCommand *clone(QObject *host, QObject *parent) override;
    QWidget *createPocketWidget(QWidget *parent) override;
    void onTriggered() override;

    // The enable rule of the protection commands: feature 0x1000073 on, a core application
    // whose commands are not blocked and which has a current window, an active document whose
    // security information does not block protection.
    static bool isEnterpriseCommandEnabled();
    // Visible while feature 0x1000073 is on.
    static bool isEnterpriseFeatureOn();
    // Marks the authentication entrance on the command and runs its click.
    static void triggerAuthentication(VxCorvaneCommand *command);

public slots:
    void update() override;

signals:
    void encryptionDlgOpenSaveAsDlg();

public slots:
    void onUserSecureCenterRequired();
    void onFileExportRequired();
    void onFileExport();
    void onOpenUserSecureCenter();
    void onActivation();
    void onDelayedActivation();
    void onFileDialogParamsReset();
    void onDelayedActivationOnlyAddPermission();
    void onActivationOnlyAddPermission();

private:
    VxCorvaneActivationParams m_live;
    VxCorvaneActivationParams m_pending;
};
