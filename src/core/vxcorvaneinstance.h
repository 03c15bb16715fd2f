#pragma once
// The process-wide module object: receives the host's notifications and events, owns the
// member service, the file-usage recorder and the worker pools, and goes when the
// application quits.

#include <memory>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include "core/docsaveuserverifynotifier.h"
#include "core/rightssnapshot.h"
#include "service/moduleservices.h"
#include "tips/bubbledetectthreadpool.h"
#include "tips/docprotectionbubbledetectthreadpool.h"
#include "vcom.h"
#include "vcloudaccountservice.h"
#include "vcorenotify.h"

struct IVDocument;
class HostRegistration;
class QThreadPool;
class QWidget;
class TipChooser;
class VFileUsingSetter;
class VxCorvaneMemberService;

class VxCorvaneInstance : public QObject, public ModuleInstance, public IVCoreNotifyFilter, public IEventNotify
{
    Q_OBJECT

public:
    using DocSaveUserVerifyNotifier = ::DocSaveUserVerifyNotifier;

    // A "getFileState" call in flight.
    struct FileStateRequest
    {
        QString path;
        int kind = 0;
    };

    // The instance of the process, created on first use; null without an application object
    // or when the application property holds an object of another class.
    static VxCorvaneInstance *instance();
    // The instance if one exists; never creates one.
    static VxCorvaneInstance *existingInstance();

    ~VxCorvaneInstance() override;

    // Host callbacks; they never fail towards the host.
    int filterNotify(VCoreNotifyRecord *record) override;
    int onEvent(int reserved, int event, int param, int reserved2, int reserved3) override;

    HRESULT adviseEventNotify();
    HRESULT unadviseEventNotify();

    DocSaveUserVerifyNotifier *docSaveUserVerifyNotifier();

    QObject *moduleObject() override { return this; }
    VxCorvaneMemberService *memberService() const override { return m_memberService; }
    VFileUsingSetter *fileUsingSetter() const { return m_fileUsingSetter; }
    QThreadPool *threadPool() const override { return m_threadPool; }
    BubbleDetectThreadPool *bubbleDetectPool() { return &m_bubbleDetectPool; }
    DocProtectionBubbleDetectThreadPool *docProtectionDetectPool() { return &m_docProtectionDetectPool; }
    QString translationDir() const { return m_translationDir; }

    void setSaveAsRetryPending(bool pending) override { m_saveAsRetryPending = pending; }
    bool isSaveAsRetryPending() const override { return m_saveAsRetryPending; }
    void setFileExportPending(bool pending) override { m_fileExportPending = pending; }
    bool isFileExportPending() const override { return m_fileExportPending; }
    void setOnlyAddPermissionPending(bool pending) { m_onlyAddPermissionPending = pending; }
    bool isOnlyAddPermissionPending() const { return m_onlyAddPermissionPending; }
    void setEncryptionApplied(bool applied) override { m_encryptionApplied = applied; }
    bool isEncryptionApplied() const { return m_encryptionApplied; }
    void setSecurityCenterEntry(int entry) override { m_securityCenterEntry = entry; }
    int securityCenterEntry() const override { return m_securityCenterEntry; }
    void setSecurityTabAnchor(QWidget *anchor);
    void setStatusLabelAnchor(QWidget *anchor);
    QWidget *statusLabelAnchor() const;

    // The document's full path is marked as showing the permission-not-open status entry.
    bool isPermissionNotOpenStatusShown(IVDocument *document) const;
    void setPermissionNotOpenStatusShown(const QString &fullPath, bool shown);
    bool isCurrentDocumentProtected() const;
    // Ends a visible document-protection bubble: counted for an automatic showing or when its
    // document closes, a plain close for a hover showing.
    void closeDocProtectionBubble(bool documentClosed = false);
    // Creates the document-protection bubble over the current main window when there is
    // none and the status-label anchor is set; it is not shown here.
    void ensureDocProtectionBubble();
    // Keep the active document's rights across the save of the only-add-permission export.
    void saveDocumentRights();
    void restoreDocumentRights(bool discard);

    // Turns a not yet known permission status into 0; whether it is set.
    bool isPermissionStatusSet();

    // Runs the main window's "SaveAs" command once control is back in the event loop.
    void retrySaveAs();
    // Always false: the automatic-encryption choice is not read back.
    bool falseForString(const QString &text) const;
    // Writes the account's automatic-encryption choice ("autoEncrypt").
    void saveAutoEncryptChoice(int choice) override;
    // Empties the host's "SecdocLastActiveUser".
    void clearLastActiveUser();
    // As clearLastActiveUser() when another account than userId is stored.
    void clearLastActiveUserIfOther(const QString &userId);

public slots:
    // Counts the open protected documents for the file-usage recorder.
    void refreshPermissionFileCount() override;
    // Marks the path for the permission-not-open status entry (show), or decides whether it
    // is due: sensitive file name of an unprotected, writable document without password.
    void checkNeedShowPermissionNotOpenStatusButton(const QString &path, bool show = false);
    void delayShowEncryptWindow();
    void delayDestroyApp();
    void showDocProtectionBubble();
    void showAccountEncryptionBubble();
    void deActiveWorkSpaceTab();
    // The password-document road for one document.
    void dealDocument(IVDocument *document, bool offerConversion, bool skipServer = false);
    void onGetFileState(bool ok, const QString &requestId, const VRpcResponse &response);
    void askCvtPasswordDocToAccountEncrypt(const QString &path);

    void on_coreAppInited();
    void on_appAboutToQuit();
    void onUserInfoChanged(int state);
    void onTerm();

    void on_retrySaveas();
    void onActiveAccountEncryption();
    void onSaveAsNormalDocFromTipDlg();
    void on_ignoreAutoEncryptSaveTip();
    void on_requestDocRightsInfo(QString docGuid);
    void on_requestTeamInfo(QString first, QString second);
    void on_teamAuthorizationResult(bool first, bool second, int value);

private:
    explicit VxCorvaneInstance(QObject *parent);

    void handleDocumentClosed(IUnknown *object);
    void handleDocumentLoaded(IUnknown *object);
    void handleDocumentInfoChanged(IUnknown *object, void *extra);
    void handleDocumentAdded(IUnknown *object, bool added);
    void checkPasswordDocumentOnOpen(IVDocument *document);
    void collectPasswordDocument(IVDocument *document, bool sendUsage, bool collect);
    void checkDocProtectionBubble(IVDocument *document);
    void dispatchNotify(VCoreNotifyRecord *record);
    void handleSecurityRequest(VCoreNotifyRecord *record);
    void handleUserRecordRequest(VCoreNotifyRecord *record);
    void activateSecurityTab();
    // Sends "getFileState" for the path and remembers what its answer is to do (kind).
    void requestFileState(VCloudAccountService *service, const QString &path, int kind);
    void writeWatermarkRecord(const QString &userId);

    void connectCloudAccountService();
    void drainDetectionPools();
    void installTranslation();
    void uninstallTranslation();

    VxCorvaneMemberService *m_memberService = nullptr;
    VFileUsingSetter *m_fileUsingSetter = nullptr;
    QThreadPool *m_threadPool = nullptr;
    QString m_translationDir;
    bool m_secureSaveAllowed = true;
    bool m_saveAsRetryPending = false;
    bool m_fileExportPending = false;
    QString m_watermarkUserId;
    std::unique_ptr<HostRegistration> m_host;
    std::unique_ptr<TipChooser> m_tips;
    RightsSnapshot m_rightsSnapshot;
    QPointer<QWidget> m_securityTabAnchor;
    BubbleDetectThreadPool m_bubbleDetectPool;
    QPointer<QWidget> m_statusLabelAnchor;
    DocProtectionBubbleDetectThreadPool m_docProtectionDetectPool;
    int m_savedRibbonTabIndex = -1;
    int m_permissionStatus = -1;
    QMap<QString, FileStateRequest> m_fileStateRequests;
    QMap<QString, bool> m_permissionNotOpenPaths;
    bool m_onlyAddPermissionPending = false;
    bool m_encryptionApplied = false;
    int m_securityCenterEntry = -1;
    QPointer<QWidget> m_docProtectionBubble;
    QPointer<QWidget> m_accountEncryptionBubble;
};
