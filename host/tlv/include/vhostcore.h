#pragma once
// The stand-in core application: documents, the signed-in account and the notification fan-out.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "vcom.h"
#include "vcorenotify.h"
#include "vhostdocument.h"

struct IVApplication;
struct IVDocument;
struct IEventNotify;
class VHostCorePrivate;

// The signed-in account as the core reports it.
struct VHostAccount
{
    bool loggedIn = false;
    QString userId;       // decimal text
    QString userName;
    QString email;
    QString companyId;    // decimal text, empty without a company
    QString sessionId;
    // The address of the account's picture the sign-in answered with; empty when none.
    QString pictureUrl;
    // The session came with the sign-in (the services know it); a local sign-in makes up
    // its own id, which no server knows, and the host then works as without services.
    bool serverSession = false;
};

// Host sign-in prompt installed by the window layer: (kind, text) -> true when the user acted.
using VHostPromptHandler = std::function<bool(int kind, const QString &text)>;

// Called with a protected document whose open the rights refused, before the core drops it,
// and the failure as JSON ({"hr", "docguid", "remoteResp": {"code", "msg"}}); the module's
// answer 0x00020001 (the user acted) makes the core check the rights once more.
using VHostOpenRefusedHandler = std::function<HRESULT(IVDocument *document, const QString &jsonText)>;

// The host's save-as dialog installed by the window layer: the file the user chose for the
// document, empty when the user cancelled.
using VHostSaveAsChooser = std::function<QString(VHostDocument *document)>;

// The host's password prompt installed by the window layer, for an open that was not given the
// open password: the file's name and whether it also has a modify password that was not given;
// false when the user cancelled. What it answers is checked as a given password is.
using VHostPasswordAsker = std::function<bool(const QString &fileName, bool askModify, QString *openPassword,
                                              QString *modifyPassword)>;

// The core application behind IVApplication; one per process.
class VHostCore : public QObject
{
    Q_OBJECT

public:
    static VHostCore *instance();

    // Borrowed; AddRef it to keep it.
    IVApplication *application() const;

    QString appName() const;            // "zel", "vok", "ux" or "pdf"
    void setAppName(const QString &name);

    // Application mode bits (0x2, 0x4: quiet) and the product version id.
    int applicationMode() const;
    void setApplicationMode(int mode);
    int productVersionId() const;
    void setProductVersionId(int id);

    // Documents. The core owns them; pointers stay valid until closeDocument().
    // Opens an envelope; null with a message in *error when it cannot. A document with an
    // open password needs it; one with a modify password opens read-only without it.
    VHostDocument *openDocument(const QString &path, QString *error = nullptr,
                                const QString &openPassword = QString(),
                                const QString &modifyPassword = QString());
    // A new document, unsaved; path and format are where a plain save puts it
    // (format -1: the application's open format).
    VHostDocument *newDocument(const QString &path = QString(), int formatCode = -1);
    QList<VHostDocument *> documents() const;
    VHostDocument *activeDocument() const;
    void setActiveDocument(VHostDocument *doc);
    // The kind of the window being edited in (IVFrame::kind): 1 (the default) a document
    // window, 2 the second document host's, 0 none; reset() restores 1.
    int activeFrameKind() const;
    void setActiveFrameKind(int kind);
    // The second document host's active document (one of documents(), or null).
    VHostDocument *secondHostDocument() const;
    void setSecondHostDocument(VHostDocument *doc);
    // Saves through the same road as IVDocument::saveWithParams; *error gets a message.
    HRESULT save(VHostDocument *doc, QString *error = nullptr);
    HRESULT saveAs(VHostDocument *doc, const QString &path, int formatCode, int flag = 0,
                   QString *error = nullptr);
    // The word processor's automation save-as: a copy at path in the format; one in the open
    // format is an ordinary document (the protection goes, which needs full control). A
    // non-empty password becomes the copy's open or modify password; empty ones keep the
    // document's.
    HRESULT automationSaveAs(VHostDocument *doc, const QString &path, int formatCode, const QString &openPassword,
                             const QString &modifyPassword, QString *error = nullptr);
    // The application's default save-as: asks the save-as dialog for a file and saves an
    // ordinary (unprotected) document there in the application's open format. E_ABORT when
    // the user cancels or no dialog is installed.
    HRESULT saveAsDefault(VHostDocument *doc, QString *error = nullptr);
    void setSaveAsChooser(VHostSaveAsChooser chooser);
    void setPasswordAsker(VHostPasswordAsker asker);
    // Copies the document's text to the clipboard. Needs the copy right (0x04) of the
    // signed-in account; without it nothing is copied and the result is 0xFFF40012.
    HRESULT copyContent(VHostDocument *doc, QString *error = nullptr);
    // Prints the document: its text goes to ROOT/printed/<file name>.txt. Needs the print
    // right (0x08); without it nothing is printed and the result is 0xFFF40012.
    HRESULT printDocument(VHostDocument *doc, QString *error = nullptr);
    void closeDocument(VHostDocument *doc);
    void closeAll();
    // The window layer calls this once a document's window is first shown (code 37).
    void markShown(VHostDocument *doc);
    // The suite holds its commands back, as while a modal run of its own lasts.
    void setCommandsBlocked(bool blocked);

    // Account. A sign-in emits accountChanged, then sends request 0x1B02 (sign-in finished).
    void signIn(const QString &userId, const QString &userName, const QString &email = QString(),
                const QString &companyId = QString(), const QString &sessionId = QString(),
                const QString &pictureUrl = QString());
    void signOut();
    VHostAccount account() const;
    void setPromptHandler(VHostPromptHandler handler);
    // Runs the installed prompt; E_NOTIMPL without one. *acted gets 1 when the user acted.
    HRESULT runPrompt(int kind, const QString &text, int *acted);
    void setOpenRefusedHandler(VHostOpenRefusedHandler handler);
    // Asks the security layer's filters for a tip (request 0x1B08) and returns the answer.
    int requestTip(int kind, const QString &text = QString());
    // The application's open and protection format codes.
    int openFormatCode() const;
    int protectionFormatCode() const;

    // Sends a security-layer request (0x1B0x) to the filters of the security service.
    VCoreNotifyRecord &sendSecurityRequest(VCoreNotifyRecord &record);
    // The module fetched a document's rights again: its next check asks the rights server.
    // Any thread; takes effect on the core's thread.
    void rightsRefreshed(const QString &docGuid);
    // Fires a host event to every advised IEventNotify; returns how many were called.
    int fireEvent(int event, int param = 0);

    // Team documents: documents of a team whose automatic protection is on. The suite lists
    // them by server file id (decimal) in the application property
    // "__VxCorvane_Instance__securityTeamDocList", which the module reads; reset() empties it.
    void addSecurityTeamDocument(qint64 fileId);
    void removeSecurityTeamDocument(qint64 fileId);
    QStringList securityTeamDocuments() const;

    // Local network state that TxIsLocalNetworkDisconnect reports.
    bool isLocalNetworkDisconnected() const;
    void setLocalNetworkDisconnected(bool down);

    // Host root folder (env ZEL_ROOT unless set); the save log is written under it.
    QString rootPath() const;
    void setRootPath(const QString &path);

    // Tells every registered filter that its target goes away (code 16), then drops all
    // registrations; the window layer calls it before quitting.
    void shutdown();
    // Closes every document, drops registrations, signs out and restores the defaults.
    void reset();

    VHostCorePrivate *d_func() const { return d.get(); }

signals:
    void documentOpened(VHostDocument *doc);
    void documentClosed(VHostDocument *doc);
    void activeDocumentChanged(VHostDocument *doc);
    void documentSaved(VHostDocument *doc);
    void accountChanged();
    // The local network went down (true) or came back (false).
    void localNetworkChanged(bool down);
    // IVAppFrame::close: the application is asked to end.
    void quitRequested();

private:
    VHostCore();
    ~VHostCore() override;
    std::unique_ptr<VHostCorePrivate> d;
};
