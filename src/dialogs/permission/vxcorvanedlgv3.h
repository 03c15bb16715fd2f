#pragma once
// The compact permission dialog: shows the active document's protection and switches it.

#include <memory>

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "vcom.h"
#include "widgets/vxpermissiontitlebasedlg.h"

class QEvent;
class QShowEvent;
class VShadowBorder;
class Ui_CorvaneDlgV3;
struct IVDocument;

// Abstract: each application fills the four document hooks (see the Zel/Vok/Ux classes).
class VxCorvaneDlgV3 : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    explicit VxCorvaneDlgV3(QWidget *parent = nullptr);
    ~VxCorvaneDlgV3() override;

    void setEnterpriseWebPageUrl(const QString &url);
    void setRedirectToAdvanced(bool redirect, const QString &tabName);
    int execWithStartTab(int entry);

    bool wasModifiedBeforeEncrypt() const;
    // Tells once per account and kind that a protected copy is saved next to the file.
    void showCopyForProtectionNotice(bool readOnly);

    // Application hooks.
    virtual HRESULT prepareEncryptCopy(bool onlyAddPermission);
    virtual HRESULT saveBeforeDecrypt();
    virtual int isDocumentReadOnly(IUnknown *document);
    virtual QStringList supportedSuffixes() = 0;

    // Protect the active document with the advanced dialog's result (possibly empty).
    // companyValue -1: the document's company value stays.
    void applyAccountEncryptCore(const QVariantMap &result, qint64 companyValue = -1);
    // False when the result names rights that could not be written (an empty map and empty
    // texts write nothing and succeed).
    bool applyRightsFromResult(const QVariantMap &result);
    void onApplyAccountDecryptClicked();

signals:
    void fileExport();

public slots:
    void onCloseBtn();
    void onProtectedBtn();
    void onGrantBtn();
    void onWechatPermissionClicked(bool fromTitle);
    void onWechatPermissionClicked();
    void onDelayLoad();
    void onUserLoginFinished(const bool &ok);
    void onRedirect();
    void onApplyAccountEncryptBtnClicked(bool fromAdvancedPage, qint64 companyId);
    void onApplyAccountEncryptBtnClicked(bool fromAdvancedPage);
    void onApplyAccountEncryptBtnClicked();
    void jumpToUserAccountSecurity();
    void changeAccount();
    void initIsTeamSecurityDoc();
    void onModifyPermissionBtnClicked();
    void onApply4MorePermissionBtnClicked();
    void onDealAvatarDatasFinished();
    void onDealDocRightsFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The protected copy the last protect saved beside a read-only document; empty when it
    // saved the document itself.
    QString m_protectedCopy;

private:
    // The protection switch: off, on (the owner may turn it off) or hidden (someone else's).
    enum class SwitchMode { Off, On, Hidden };
    // The specify button: adds the first person, changes the list, or is hidden.
    enum class SpecifyMode { Add, Modify, Hidden };
    // What a sign-in prompted by a click resumes.
    enum class PendingAction { None, Switch, Specify };
    // Whether an action started with a click on the dialog's own button (counted as such).
    enum class ClickOrigin { OwnButton, Elsewhere };

    void adjustForDpi();
    void initWidgets();
    void initFonts();
    void updateAccountArea();
    // The state of `document`, the active one when null: an action passes the document it
    // changed, so that a failed second look-up does not leave the old state shown.
    void updateDisplayState(IVDocument *document = nullptr);
    int showUnprotectedState();
    int showOwnProtectionState(const QString &ownerName, const QString &ownerType);
    int showProtectionByOtherState(IVDocument *document, const QString &ownerName, const QString &ownerType);
    void showPrincipalSummaries();
    void fitButtonsToTexts();
    QString ownerHighlightColor() const;
    void runProtectSwitch(ClickOrigin origin);
    void applyAccountEncrypt(bool fromAdvancedPage, qint64 companyId, ClickOrigin origin);
    void applyAccountDecrypt(ClickOrigin origin);
    void runSpecify(ClickOrigin origin);
    void updateProtectSwitch(SwitchMode mode);
    void updateSpecifyButton(SpecifyMode mode);
    void fitHeightToTexts(int drawnHeight);
    void layOutNow();
    void updateDocumentName();
    void updateFileTypeIcon();
    bool isSupportedSuffix(const QString &fileName);
    void showAvatarsOrRequest();
    void checkTeamSecurityDoc(const QString &path);
    QString displayedDocumentName() const;

    std::unique_ptr<Ui_CorvaneDlgV3> ui;
    QString enterpriseWebPageUrl;
    bool shownProtected;
    bool m_wasModifiedBeforeEncrypt;
    VShadowBorder *shadowBorder;
    bool isTeamSecurityDoc;
    int usersCount;
    int groupsCount;
    int changeStatus;
    bool protectedAtOpen;
    qint64 serverFileId;
    SpecifyMode specifyMode;
    PendingAction pendingAction;
    bool redirectToAdvanced;
    QString tabName;
    bool shownOnce;
    bool securityFlagSet;
    int entrySource;
    int baselineUsers;
    int baselineGroups;
};
