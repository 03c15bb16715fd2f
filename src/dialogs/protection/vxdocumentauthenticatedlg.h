#pragma once
// The document-authentication dialog: registers the active document's DNA with the evidence
// service and shows whether the document is authenticated, tampered or not verified.

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "dialogs/protection/vxevidencedocinfo.h"
#include "vcom.h"
#include "widgets/vxpermissiontitlebasedlg.h"

class Ui_DocumentAuthenticateDlg;
class VLiteShadowBorder;
struct IVDocument;

class VxDocumentAuthenticateDlg : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    explicit VxDocumentAuthenticateDlg(QWidget *parent = nullptr);
    ~VxDocumentAuthenticateDlg() override;

    // Saves the document so that the host stamps the pending auth number into a new
    // evidence record; 0 when the save ran.
    virtual HRESULT prepareAuthenticateCopy(IVDocument *doc);
    // Saves the document after its evidence record was taken out; 0 when the save ran.
    virtual HRESULT saveBeforeAuthenticate(IVDocument *doc);
    // Lower-case suffixes, without the dot, that the application can authenticate.
    virtual QStringList supportedSuffixes() = 0;

    int evidenceStateShown() const { return m_state; }
    VxEvidenceDocInfo evidenceShown() const { return m_evidence; }
    // A name without a dot, or one whose suffix is in supportedSuffixes(), ignoring case.
    bool isSupportedFileName(const QString &name);

public slots:
    void onCloseBtn();
    void onUserLoginFinished(bool logined);
    void onAuthBtn();
    void onCancelAuthBtn();
    void onCopyDNABtn();
    void onAuthNoticeBtn();
    void onAuthSecretBtn();
    void onHelpWidgetClicked();
    void onDelayLoad();
    void onCheckDocAuthenticate();
    void onReflashLinkClicked();
    void initIsTeamSecurityDoc();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum Page { PageInfo = 0, PageAuthenticating = 1, PageFailed = 2 };

    void applyScaledStyles();
    void applyFonts();
    void initWidgets();
    void fitToTexts();
    void updateAccountRow();
    void updateDocumentName();
    void updateDocumentIcon();
    QString displayedDocumentName() const;

    int showAuthenticateNotice();
    bool confirmDepartmentProtection();
    HRESULT prepareAuthenticateCopyQuietly(IVDocument *doc);
    int authenticateAndFetchEvidence();
    bool canCancelAuthentication();
    bool confirmCloseAuthentication();
    void showAuthorMismatchTip();
    void showNotFounderTip();
    void resolveTeamSecurityDocument(const QString &path);
    // The state of doc (null: the active document) read and shown.
    void refreshEvidenceState(IVDocument *doc = nullptr);
    void updateStatePage(int state);

    std::unique_ptr<Ui_DocumentAuthenticateDlg> ui;
    VLiteShadowBorder *m_shadow = nullptr;
    bool m_teamDocument = false;
    bool m_securityFlag = false;
    bool m_startAfterSignIn = false;
    bool m_reauthenticateClicked = false;
    VxEvidenceDocInfo m_evidence;
    int m_state = EvidenceNone;
    int m_initialState = EvidenceNone;
    QString m_authNo;
    QByteArray m_evidenceData;
};
