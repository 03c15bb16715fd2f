#include "zelscripthost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "vcacheinfoforfiledialog.h"
#include "vcmdpropertytemporaryset.h"
#include "vcommand.h"
#include "vcommands.h"

#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vsecdocserverhelper.h"
#include "vxmainwindow.h"
#include "vxservicesrequest.h"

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

bool ZelScriptHost::openDocumentWithPasswords(const QString &path, const QString &openPassword,
                                              const QString &modifyPassword, QString *error)
{
    QString reason;
    if (VHostCore::instance()->openDocument(path, &reason, openPassword, modifyPassword))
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

bool ZelScriptHost::retrySaveAs(const QString &commandId, const QString &path, int formatCode, QString *error)
{
    VHostDocument *doc = requireDocument(error);
    if (!doc)
        return false;
    // The dialogs show the name of the file being written while they only add people.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty("VxCorvaneCommand_OnlyAddPermissionName", QFileInfo(path).fileName());
    VCacheInfoForFileDialog &cache = VCacheInfoForFileDialog::instance();
    cache.activateSaveAsCache();
    const QList<QPair<QByteArray, QString>> retry{{"retrySaveAsFlag", QStringLiteral("true")},
                                                  {"asyncActivation", QStringLiteral("true")},
                                                  {"onlyAddPermission", QStringLiteral("true")}};
    if (!triggerCommandWith(commandId, retry, error)) {
        cache.resetParams();
        return false;
    }
    const int format = formatCode < 0 ? doc->formatCode() : formatCode;
    const HRESULT hr = VHostCore::instance()->saveAs(doc, path, format, 0, error);
    if (FAILED(hr)) {
        cache.resetParams();
        return report(hr, QStringLiteral("saving as %1").arg(path), error);
    }
    cache.recordSaveAs(doc->filePath(), format);
    return true;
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

bool ZelScriptHost::isAccountName(const QString &account)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._@+-]{1,128}$"));
    bool numeric = false;
    account.toULongLong(&numeric);
    return !numeric && pattern.match(account).hasMatch();
}

bool ZelScriptHost::signIn(const QString &account, QString *error)
{
    const QString services = SecDocServerHelper::getDomain();
    if (!services.isEmpty() && isAccountName(account))
        return signInThroughServices(services, account, error);
    VHostAccount parsed;
    if (!parseAccount(account, &parsed, error)) {
        if (!services.isEmpty())
            *error += QStringLiteral(", or an account name of the web services");
        return false;
    }
    VHostCore::instance()->signIn(parsed.userId, parsed.userName, parsed.email, parsed.companyId);
    return true;
}

bool ZelScriptHost::signInThroughServices(const QString &services, const QString &account, QString *error)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("account"), account}}).toJson(QJsonDocument::Compact);
    const VxServicesReply reply = VxServicesRequest::send("POST", services + QStringLiteral("/api/signin"), body, QString());
    if (!reply.answered()) {
        *error = QStringLiteral("cannot sign %1 in at %2: %3").arg(account, services, reply.error);
        return false;
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    const QJsonObject user = answer.value(QStringLiteral("user")).toObject();
    const QString sessionId = answer.value(QStringLiteral("sessionid")).toString();
    const qint64 userId = qint64(user.value(QStringLiteral("userid")).toDouble());
    if (reply.status != 200 || answer.value(QStringLiteral("result")).toString() != QLatin1String("ok")
        || sessionId.isEmpty() || userId <= 0) {
        const QString why = answer.value(QStringLiteral("msg")).toString();
        *error = QStringLiteral("the web services refused to sign %1 in (HTTP %2%3)")
                     .arg(account)
                     .arg(reply.status)
                     .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return false;
    }
    // A personal account has company 0.
    const qint64 companyId = qint64(user.value(QStringLiteral("companyid")).toDouble());
    VHostCore::instance()->signIn(QString::number(userId), user.value(QStringLiteral("nickname")).toString(),
                                  user.value(QStringLiteral("email")).toString(), QString::number(companyId),
                                  sessionId, user.value(QStringLiteral("pic")).toString());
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
    return triggerCommandWith(id, {}, error);
}

bool ZelScriptHost::triggerCommandWith(const QString &id, const QList<QPair<QByteArray, QString>> &properties,
                                       QString *error)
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
    // Set for the trigger only, as the suite's own callers do.
    std::vector<std::unique_ptr<VCmdPropertyTemporarySet>> set;
    for (const auto &property : properties)
        set.push_back(std::make_unique<VCmdPropertyTemporarySet>(command, property.first.constData(), property.second));
    command->trigger();
    set.clear();
    // The suite refreshes its commands once a command has run (its dialog closed).
    if (window)
        window->updateCommands();
    return true;
}

bool ZelScriptHost::editDocument(const QString &text, QString *error)
{
    VHostDocument *doc = requireDocument(error);
    if (!doc)
        return false;
    doc->setContent(text);
    return true;
}

bool ZelScriptHost::commandText(const QString &id, QString *text) const
{
    auto *window = qobject_cast<VxMainWindow *>(m_mainWindow.data());
    VCommand *command = window ? window->commands()->findCommand(id) : nullptr;
    if (!command)
        return false;
    *text = command->text();
    return true;
}

QString ZelScriptHost::commandClass(const QString &id) const
{
    auto *window = qobject_cast<VxMainWindow *>(m_mainWindow.data());
    VCommand *command = window ? window->commands()->findCommand(id) : nullptr;
    return command ? QString::fromLatin1(command->metaObject()->className()) : QString();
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
