#pragma once
// The script's view of the running host: the core's documents and account, the main window.

#include <QPointer>

#include "scripthost.h"

class VHostDocument;
struct VHostAccount;

class ZelScriptHost : public ScriptHost
{
public:
    explicit ZelScriptHost(QWidget *mainWindow = nullptr);

    void setMainWindow(QWidget *window) { m_mainWindow = window; }

    // Reads USERID[:NAME[:EMAIL[:COMPANYID]]]; the name defaults to the user id.
    static bool parseAccount(const QString &account, VHostAccount *parsed, QString *error);
    // An account name of the web services, e.g. "alice.owner": not a bare number.
    static bool isAccountName(const QString &account);

    bool openDocument(const QString &path, QString *error) override;
    bool openDocumentWithPasswords(const QString &path, const QString &openPassword, const QString &modifyPassword,
                                   QString *error) override;
    bool newDocument(const QString &path, QString *error) override;
    bool save(QString *error) override;
    bool saveAs(const QString &path, int formatCode, QString *error) override;
    bool retrySaveAs(const QString &commandId, const QString &path, int formatCode, QString *error) override;
    bool closeDocument(QString *error) override;
    // USERID[:NAME...], or with a services address an account name signed in there.
    bool signIn(const QString &account, QString *error) override;
    bool signOut(QString *error) override;
    bool triggerCommand(const QString &id, QString *error) override;
    bool triggerCommandWith(const QString &id, const QList<QPair<QByteArray, QString>> &properties,
                            QString *error) override;
    bool editDocument(const QString &text, QString *error) override;
    bool commandText(const QString &id, QString *text) const override;
    QString commandClass(const QString &id) const override;
    bool selectTab(const QString &name, QString *error) override;

    IVDocument *activeDocument() const override;
    QString activeDocumentPath() const override;
    QString signedInAccount() const override;
    QWidget *mainWindow() const override { return m_mainWindow; }

private:
    VHostDocument *requireDocument(QString *error) const;
    // POST /api/signin; signs the core in with the answer's account and session.
    static bool signInThroughServices(const QString &services, const QString &account, QString *error);

    QPointer<QWidget> m_mainWindow;
};
