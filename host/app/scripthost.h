#pragma once
// What a script drives: the host's documents, account, commands and main window.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// "0xFFF40009": how scripts show result codes.
inline QString hresultText(qint64 code)
{
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(code), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

class QWidget;
struct IVDocument;

// Each operation may run a modal dialog before it returns; on failure *error says why.
class ScriptHost
{
public:
    virtual ~ScriptHost() = default;

    virtual bool openDocument(const QString &path, QString *error) = 0;
    // With the document's open password (may be empty) and modify password.
    virtual bool openDocumentWithPasswords(const QString &path, const QString &openPassword,
                                           const QString &modifyPassword, QString *error)
    {
        Q_UNUSED(path);
        Q_UNUSED(openPassword);
        Q_UNUSED(modifyPassword);
        *error = QStringLiteral("this host opens no documents with passwords");
        return false;
    }
    // A new empty document of the application, saved at path.
    virtual bool newDocument(const QString &path, QString *error) = 0;
    virtual bool save(QString *error) = 0;
    // formatCode < 0 keeps the document's format.
    virtual bool saveAs(const QString &path, int formatCode, QString *error) = 0;
    // The save-as retry flow: the command is triggered in only-add-permission mode for the file
    // being written, then the document is saved as path; the save-as cache's update starts the
    // command's activation. formatCode < 0 keeps the document's format.
    virtual bool retrySaveAs(const QString &commandId, const QString &path, int formatCode, QString *error)
    {
        Q_UNUSED(commandId);
        Q_UNUSED(path);
        Q_UNUSED(formatCode);
        *error = QStringLiteral("this host has no save-as retry");
        return false;
    }
    virtual bool closeDocument(QString *error) = 0;
    virtual bool signIn(const QString &account, QString *error) = 0;
    virtual bool signOut(QString *error) = 0;
    virtual bool triggerCommand(const QString &id, QString *error) = 0;
    // Triggers the command with its dynamic properties set to the values for the time of the
    // trigger (the previous values are put back afterwards).
    virtual bool triggerCommandWith(const QString &id, const QList<QPair<QByteArray, QString>> &properties,
                                    QString *error)
    {
        if (properties.isEmpty())
            return triggerCommand(id, error);
        *error = QStringLiteral("this host sets no command properties");
        return false;
    }
    // Replaces the active document's text, as typing would (the document becomes modified).
    virtual bool editDocument(const QString &text, QString *error)
    {
        Q_UNUSED(text);
        *error = QStringLiteral("this host edits no documents");
        return false;
    }
    // The command's current text; false when there is no such command.
    virtual bool commandText(const QString &id, QString *text) const
    {
        Q_UNUSED(id);
        Q_UNUSED(text);
        return false;
    }
    // The class of the command, the context its texts are translated in; empty when unknown.
    virtual QString commandClass(const QString &id) const
    {
        Q_UNUSED(id);
        return QString();
    }
    // Shows the ribbon tab with that title (or context name); hosts without a ribbon fail.
    virtual bool selectTab(const QString &name, QString *error)
    {
        *error = QStringLiteral("no ribbon tab '%1'").arg(name);
        return false;
    }

    virtual IVDocument *activeDocument() const = 0;       // borrowed; null without one
    virtual QString activeDocumentPath() const = 0;       // empty without one
    virtual QString signedInAccount() const = 0;          // empty when signed out
    virtual QWidget *mainWindow() const = 0;
};
