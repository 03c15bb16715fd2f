#pragma once
// The second-generation permission dialog: account, password, authentication and hardware
// pages chosen from a list on the left; the applications fill the document hooks.

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "dialogs/protection/vxevidencedocinfo.h"
#include "vcom.h"

class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class VShadowBorder;
class Ui_DlgDocSecurityV2;
struct IVDocument;

// Pages of the second-generation dialog.
enum class TabPageIndex { Account = 0, Password = 1, DocumentAuthenticate = 2, Hardware = 3 };

class VxCorvaneDlgV2 : public QDialog
{
    Q_OBJECT

public:
    VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxCorvaneDlgV2() override;

    // The page asked for when the dialog was built; pageIndex() is the one it opens on.
    TabPageIndex page() const { return m_requestedPage; }
    TabPageIndex pageIndex() const { return m_page; }
    QString enterpriseWebPageUrl() const { return m_enterpriseWebPageUrl; }
    // The link stays hidden while the module's security-center entry value is 0 or more.
    void setSecureLinkVisible(bool visible);
    bool isSecureLinkVisible() const;
    // When set, the dialog hides itself on showing, opens the advanced dialog for a
    // signed-in user and rejects.
    void setRedirectToAdvanced(bool redirect);
    bool isRedirectToAdvanced() const { return m_redirectToAdvanced; }
    bool isTeamSecurityDocument() const { return m_isTeamSecurityDoc; }
    bool isHardwarePageHidden() const { return m_hardwareHidden; }

    bool wasModifiedBeforeEncrypt() const { return m_wasModified; }
    bool savedDocumentFlag() const { return m_wasModified; }
    // Tells once per account and kind that a copy of the document is what gets protected.
    void showCopyForEncryptionNotice(bool readOnly);
    void showPasswordLengthTip();
    // The password page's fields and error label, for the application hooks.
    QString openPassword() const;
    QString openPasswordAgain() const;
    QString modifyPassword() const;
    QString modifyPasswordAgain() const;
    QString passwordHint() const;
    void setPasswordFields(const QString &open, const QString &modify, const QString &hint);
    bool isPasswordHintEnabled() const;
    // Selects and focuses the open (false) or modify (true) password field.
    void focusPasswordField(bool modify);
    bool hasDocumentPasswords() const;

    // Application hooks.
    virtual bool checkInput();
    virtual void initPage() {}
    virtual void onAdvance() {}
    // False when the document did not take the passwords (the user was told).
    virtual bool applyPasswords() { return true; }
    virtual HRESULT prepareEncryptCopy();
    virtual HRESULT saveBeforeDecrypt();
    virtual QString documentFilePath(IVDocument *document) = 0;
    virtual QStringList supportedSuffixes() = 0;
    virtual HRESULT prepareAuthenticateCopy(IVDocument *document);
    virtual void notifyAccept() { accept(); }
    virtual void notifyReject() { reject(); }
    virtual QVariant execCommand(const QVariant &, const QVariant &) { return QVariant(); }

    // Called by the authentication dialog to save the copy it authenticates.
    HRESULT prepareAuthenticateCopyQuietly(IVDocument *document);
    void applyAccountEncryption(const QVariantMap &result);
    // False when the result names rights that could not be written (an empty map and an
    // empty "docRights" write nothing and succeed).
    bool applyRightsFromResult(const QVariantMap &result);

signals:
    void switchToUserSecureCenter();
    void fileExport();

public slots:
    void onTitleButtonClose();
    void onSetCurrentTabIndex(int row);
    void onEnterSafeCenterLnkClicked();
    void onApplyAccountDecryptClicked();
    void onApplyAccountEncryptBtnClicked();
    void onLoginBtnClicked();
    void onUserLoginFinished(bool logined);
    void onAccountForbiddenForHardwareTipsLabelClicked();
    void onPasswordEncryptTipsClicked();
    void onApplyPasswordEncryptionBtn();
    void onPwdForbiddenTipsLabelClicked();
    void onApplyHardsoftBtnClicked();
    void onHardwareDetectStatusChange();
    void onStartCheckBtnClicked();
    void onCheckAgainBtnClicked();
    void onApplyKeyBtnClicked();
    void onUpdateApplyKeyBtnStatus();
    void onAdvancedPermissionLabelClicked();
    void onBtnEncryptByAccountClicked();
    void onBtnEncryptByPasswordClicked();
    void onBtnEncryptByHardwareClicked();
    void onWechatPermissionClicked(bool fromTitle);
    void onWechatPermissionClicked();
    void setCurrentTabPageIndex(TabPageIndex page);
    void onRedirect();
    void initIsTeamSecurityDoc();
    void onBtnDocAuthenticateClicked();
    void onStartAuthenticateClicked();
    void onRecommendationsClicked();
    void onAuthenticateSecretClicked();
    void onCopyDNA();
    void reciveAuthenticateState(int state);
    void onSwitchOverAuthenticateTabPage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The presentation program offers no USB-key page: set before the list is built.
    struct NoHardwarePage
    {
    };
    VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl, NoHardwarePage);

    // The protected copy the last protect saved beside a read-only document; empty when it
    // saved the document itself.
    QString m_protectedCopy;

private:
    void construct(bool hardwareOffered);
    void scaleLayoutForDpi();
    void initTitleAndCompactMode();
    void fitTexts();
    void showPageOfRow(int row);
    void initPageStyles();
    void arrangeLinkRow();
    void initFonts();
    void initLeftList();
    void initAuthenticatePage();
    void initConnections();
    void initHardwarePage();
    void applyOnlyAddPermissionMode();
    void checkTeamSecurity(const QString &filePath);
    void updateAccountEncryptButtons();
    void updateAccountEncryptTexts();
    void setCreatorRowVisible(bool visible);
    void showAccountPage();
    void refreshAccountPage();
    void updateDocumentStateLabels();
    void fillCreatorLine(QHBoxLayout *line);
    void showPasswordPage();
    void refreshAuthenticatePage(int state);
    void showAuthenticateNotice(bool firstUse);
    void showAuthorTip(const QString &text);
    void setAuthenticatingState();
    void resetStartAuthenticateButton();
    void setPasswordError(const QString &text);
    int rowOfPage(TabPageIndex page) const;
    TabPageIndex pageOfRow(int row) const;
    bool isSupportedSuffix(const QString &fileName);
    QString displayedDocumentName(IVDocument *document) const;

    Ui_DlgDocSecurityV2 *ui;
    bool m_hardwareHidden = false;
    VShadowBorder *m_shadowBorder = nullptr;
    TabPageIndex m_requestedPage;
    TabPageIndex m_page;
    bool m_shownOnce = false;
    bool m_wasModified = false;
    QString m_enterpriseWebPageUrl;
    QSet<QWidget *> m_initialisedPages;
    bool m_showing = false;
    bool m_isTeamSecurityDoc = false;
    bool m_redirectToAdvanced = false;
    bool m_authWaitingLogin = false;
    VxEvidenceDocInfo m_evidence;
    int m_evidenceTipState = -1;
    QList<TabPageIndex> m_rowPages;
};
