#include "zelscripthost.h"

#include <QStringList>
#include <QWidget>

#include "vcommand.h"
#include "vcommands.h"

#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vxmainwindow.h"

namespace {

// True for a success; else *error becomes "WHAT failed: 0x...: reason".
bool report(HRESULT hr, const QString &what, QString *error)
{
    if (SUCCEEDED(hr))
        return true;
    const QString reason = error->isEmpty() ? QString() : QStringLiteral(": ") + *error;
    *error = QStringLiteral("%1 failed: %2%3").arg(what, hresultText(hr), reason);
    return false;
}

} // namespace

ZelScriptHost::ZelScriptHost(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
}

VHostDocument *ZelScriptHost::requireDocument(QString *error) const
{
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    if (!doc)
        *error = QStringLiteral("no document is open");
    return doc;
}

bool ZelScriptHost::openDocument(const QString &path, QString *error)
{
    QString reason;
    if (VHostCore::instance()->openDocument(path, &reason))
        return true;
    *error = QStringLiteral("cannot open %1: %2").arg(path, reason);
    return false;
}

bool ZelScriptHost::newDocument(const QString &path, QString *error)
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->newDocument(path);
    if (!doc) {
        *error = QStringLiteral("cannot create a document at %1").arg(path);
        return false;
    }
    return report(core->save(doc, error), QStringLiteral("saving the new document %1").arg(path), error);
}

bool ZelScriptHost::save(QString *error)
{
    VHostDocument *doc = requireDocument(error);
    if (!doc)
        return false;
    return report(VHostCore::instance()->save(doc, error), QStringLiteral("saving %1").arg(doc->filePath()), error);
}

bool ZelScriptHost::saveAs(const QString &path, int formatCode, QString *error)
{
    VHostDocument *doc = requireDocument(error);
    if (!doc)
        return false;
    const int format = formatCode < 0 ? doc->formatCode() : formatCode;
    return report(VHostCore::instance()->saveAs(doc, path, format, 0, error),
                  QStringLiteral("saving as %1").arg(path), error);
}

bool ZelScriptHost::closeDocument(QString *error)
{
    VHostDocument *doc = requireDocument(error);
    if (!doc)
        return false;
    VHostCore::instance()->closeDocument(doc);
    return true;
}

bool ZelScriptHost::parseAccount(const QString &account, VHostAccount *parsed, QString *error)
{
    // USERID[:NAME[:EMAIL[:COMPANYID]]]
    const QStringList parts = account.split(QLatin1Char(':'));
    bool numeric = false;
    parts.value(0).toULongLong(&numeric);
    if (parts.size() > 4 || !numeric) {
        *error = QStringLiteral("'%1' is not an account: USERID[:NAME[:EMAIL[:COMPANYID]]] with a decimal user id")
                     .arg(account);
        return false;
    }
    parsed->userId = parts.at(0);
    parsed->userName = parts.value(1, parsed->userId);
    parsed->email = parts.value(2);
    parsed->companyId = parts.value(3);
    return true;
}

bool ZelScriptHost::signIn(const QString &account, QString *error)
{
    VHostAccount parsed;
    if (!parseAccount(account, &parsed, error))
        return false;
    VHostCore::instance()->signIn(parsed.userId, parsed.userName, parsed.email, parsed.companyId);
    return true;
}

bool ZelScriptHost::signOut(QString *)
{
    VHostCore::instance()->signOut();
    return true;
}

bool ZelScriptHost::selectTab(const QString &name, QString *error)
{
    auto *window = qobject_cast<VxMainWindow *>(m_mainWindow.data());
    VRbTabWidget *tabs = window ? window->headerBar() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->subTabBar()->tabText(i).remove(QLatin1Char('&')) == name || tabs->contextName(i) == name) {
            tabs->setCurrentIndex(i);
            return true;
        }
    }
    *error = QStringLiteral("no ribbon tab '%1'").arg(name);
    return false;
}

bool ZelScriptHost::triggerCommand(const QString &id, QString *error)
{
    auto *window = qobject_cast<VxMainWindow *>(m_mainWindow.data());
    VCommand *command = window ? window->commands()->findCommand(id) : nullptr;
    if (!command) {
        *error = QStringLiteral("no command '%1'").arg(id);
        return false;
    }
    command->update();
    if (!command->isEnabled()) {
        *error = QStringLiteral("the command '%1' is disabled").arg(id);
        return false;
    }
    command->trigger();
    return true;
}

IVDocument *ZelScriptHost::activeDocument() const
{
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    return doc ? doc->comDocument() : nullptr;
}

QString ZelScriptHost::activeDocumentPath() const
{
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    return doc ? doc->filePath() : QString();
}

QString ZelScriptHost::signedInAccount() const
{
    const VHostAccount account = VHostCore::instance()->account();
    return account.loggedIn ? account.userId : QString();
}
