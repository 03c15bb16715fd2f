#pragma once
// Inner state of the core application and its documents, shared by the host's COM objects.

#include <functional>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include "ivdocument.h"
#include "vcomapplication.h"
#include "vcomdocument.h"
#include "vcomobject.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"


// One save, as saveWithParams and the core's save functions describe it.
struct VSaveRequest
{
    const char *op = "save";
    QString path;               // empty: the document's own file
    int formatCode = -1;        // -1: the document's current format
    int flag = 0;               // 1: before a decryption
    bool pdfProtect = false;    // the PDF viewer's protection save
    bool plainCopy = false;     // an ordinary copy: the protection is left out
    QString openPassword;       // automation save-as: the copy's open password (empty: kept)
    QString modifyPassword;     // automation save-as: the copy's modify password (empty: kept)
    void *params = nullptr;     // handed to filters and notifiers as they came
    QJsonArray principals;      // the document's list as the save found it, for the log
};

// The host's failure for a save or an open the account's rights do not allow.
constexpr HRESULT VHostNoPermission = static_cast<HRESULT>(0xFFF40012u);

class VHostDocumentPrivate
{
public:
    QString appName;
    QString filePath;
    VHostDocumentData data;
    bool modified = false;
    bool readOnly = false;
    bool shown = false;
    bool backup = false;
    bool protectionBlocked = false;
    bool rightsLoaded = true;
    int hardwareEncrypt = 0;
    int rightsChanged = 0;
    int evidenceFlag = 0;
    int mode = 0;
    int usersOverride = -1;
    int groupsOverride = -1;
    // setCurrentPermission: what the module set, kept for tests; it grants nothing.
    std::optional<VPrincipal> currentPermission;
    // The rights server's answer for the account it names (user id and session); dropped
    // when the module refreshes the document's rights, fetched again when next needed.
    struct ServerRights
    {
        QString account;
        unsigned int rights = 0;
    };
    std::optional<ServerRights> serverRights;
    // The permission list handed over with IVDocumentRights::setPermissionList, until
    // IVSecurityDocument::applyPermissionList applies or drops it.
    std::optional<VPrincipalVector> handedPermissions;
    // A non-empty list applied to an unprotected document: its next save, by a signed-in
    // account, protects it in the application's protection format.
    bool protectAtNextSave = false;
    // The last save was refused because the file in its way is protected against the
    // account (IVSecurityDocument::isSaveBlocked); a save that succeeds clears it.
    bool saveRefused = false;
    QList<IVCoreNotifyFilter *> filters;
    QList<QPair<int, IVCoreNotify *>> coreNotifies;
    VHostRef<VComDocument> com;
};

class VHostCorePrivate
{
public:
    explicit VHostCorePrivate(VHostCore *q) : q(q) {}

    static VHostCorePrivate *get() { return VHostCore::instance()->d_func(); }

    // Registration lists: the core, the collection, the security service.
    HRESULT addFilter(QList<IVCoreNotifyFilter *> &list, IVCoreNotifyFilter *filter);
    HRESULT removeFilter(QList<IVCoreNotifyFilter *> &list, IVCoreNotifyFilter *filter);
    bool isRegistered(VHostDocument *doc, IVCoreNotifyFilter *filter) const;

    // Sends a document notification once to each distinct filter of the document, the
    // collection and the core.
    void notifyDocument(VHostDocument *doc, int code, void *extra = nullptr);
    void notifyTargetGone(QList<IVCoreNotifyFilter *> &list, IUnknown *target);

    HRESULT saveWithParams(VHostDocument *doc, void *params);
    // A save-as whose file the user picks in the save-as dialog; an ordinary copy in the
    // application's open format (formatCode -1 or a code the application does not know).
    HRESULT saveAsChosenFile(VHostDocument *doc, VSaveRequest request, QString *error);
    HRESULT performSave(VHostDocument *doc, const VSaveRequest &request, QString *error);
    void appendSaveLog(VHostDocument *doc, const VSaveRequest &request, const QString &path, int format, HRESULT hr,
                       const QString &error);
    // Appends one JSON line to <root>/logs/<name>; nothing without a root.
    void appendLogFile(const QString &name, const QJsonObject &entry) const;
    // A copy or print: run only with the right, recorded in the operation log either way.
    HRESULT runOperation(VHostDocument *doc, const char *op, unsigned int right,
                         const std::function<HRESULT(QString *)> &action, QString *error);

    // The signed-in account's rights on a document: the rights server's answer when the
    // host has a services address and the server knows the document, else the file's list.
    unsigned int rightsOf(const VHostDocument *doc) const;
    // The account's rights on the protected document a file holds (full control for any
    // other); the server's answer when it gives one.
    unsigned int rightsOfStoredFile(const QString &path) const;
    // The server's answer (cached per document and account); nothing when it gave none.
    std::optional<unsigned int> serverRightsOf(const VHostDocument *doc) const;
    // Whether the account may change the rights of a protected document: its creator, or
    // the authorise right.
    bool mayEditRights(const VHostDocument *doc) const;
    // A refused open of a protected document: the sign-in tip, then the module's export;
    // true when the account may now read it.
    bool resolveRefusedOpen(VHostDocument *doc);

    VHostCore *q;
    QString appName = QStringLiteral("zel");
    int appMode = 0;
    int productVersion = 0;
    bool networkDown = false;
    bool commandsBlocked = false;
    QString rootPath;
    bool rootPathSet = false;
    VHostAccount account;
    VHostPromptHandler promptHandler;
    VHostOpenRefusedHandler openRefusedHandler;
    VHostSaveAsChooser saveAsChooser;
    VHostPasswordAsker passwordAsker;
    QList<VHostDocument *> documents;
    QPointer<VHostDocument> active;
    int frameKind = 1;                          // the active frame's kind; 0: no frame
    QPointer<VHostDocument> secondHostDocument; // the second document host's active document
    QList<IVCoreNotifyFilter *> coreFilters;
    QList<IVCoreNotifyFilter *> collectionFilters;
    QList<IVCoreNotifyFilter *> serviceFilters;
    QList<IEventNotify *> eventSinks;
    VHostRef<VComApplication> application;
    VHostRef<VComDocuments> collection;
    VHostRef<VComSecurityService> securityService;
    VHostRef<VComAutomationApp> automation;
    VHostRef<VComSecondDocumentHost> secondHost;
};

namespace tlv {
// Appends one entry to the in-memory save log that tests read.
void appendSaveLog(const QJsonObject &entry);
// Appends one entry to the in-memory log of securityChanged calls.
void appendSecurityChangeLog(const QJsonObject &entry);
void appendOperationLog(const QJsonObject &entry);
}
