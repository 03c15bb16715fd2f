#include "vxmainwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVariantMap>

#include "vapicommand.h"
#include "vapplication.h"
#include "vcacheinfoforfiledialog.h"
#include "vcommand.h"
#include "vcommandfactory.h"
#include "vcommands.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vmdiarea.h"
#include "vrbfilemenu.h"
#include "vrbhscrollwidget.h"
#include "vrbtabwidget.h"
#include "vrbtabwidgetcommand.h"
#include "vxlogger.h"
#include "vxsubwindow.h"

namespace {

const char kSecurityContext[] = "SecurityDoc";
const char kHomeContext[] = "Home";

// One command of the window's layout, created from the factory registered for its class.
struct LayoutEntry
{
    const char *id;
    const char *className;
    VxMainWindow::Place place;
    const char *text;
    const char *icon;
    const char *defaultPage;
};

// The suite's places for the document-protection commands.
const LayoutEntry s_layout[] = {
    {"CurUserPermissionInSecurytyTab", "VxCorvaneCommand", VxMainWindow::PlaceSecurityTab,
     QT_TRANSLATE_NOOP("VxMainWindow", "My Permission"), "Ribbon_Permission", nullptr},
    {"AccountEncyption", "VxCorvaneCommand_AccountEncyption", VxMainWindow::PlaceNone,
     QT_TRANSLATE_NOOP("VxMainWindow", "Account Encryption"), "Ribbon_AccountEncryption", "Account"},
    {"PasswordEncryption", "VxCorvaneCommand", VxMainWindow::PlaceSecurityTab,
     QT_TRANSLATE_NOOP("VxMainWindow", "Password Encryption"), "Ribbon_PasswordEncryption", "Password"},
    {"AccountEncyptionAdvanced", "VxCorvaneCommand_AccountEncyptionAdvanced",
     VxMainWindow::PlaceSecurityTab, QT_TRANSLATE_NOOP("VxMainWindow", "Advanced Permission"),
     "Ribbon_AdvancedPermission", "Account"},
    {"DocumentAuthentication", "VxDocAuthenticationCommand", VxMainWindow::PlaceSecurityTab,
     QT_TRANSLATE_NOOP("VxMainWindow", "Document Authentication"), "Ribbon_Authentication", nullptr},
    {"DocumentSecurityCenter", "VxDocumentSecurityCenterCommand", VxMainWindow::PlaceSecurityTab,
     QT_TRANSLATE_NOOP("VxMainWindow", "Security Center"), "Ribbon_SecurityCenter", nullptr},
    {"WechatPermission", "VxWechatPermissionCommand", VxMainWindow::PlaceNone, nullptr, nullptr,
     nullptr},
    {"FileMenuAccountEncryption", "VxFileMenuCorvaneCommand", VxMainWindow::PlaceFileMenu,
     QT_TRANSLATE_NOOP("VxMainWindow", "Document Encryption"), "Ribbon_AccountEncryption", "Account"},
    {"FileMenuHardwareEncryption", "VxFileMenuCorvaneCommand", VxMainWindow::PlaceFileMenu,
     QT_TRANSLATE_NOOP("VxMainWindow", "USB-Key Encryption"), "Ribbon_Hardware", "Hardware"},
    {"AccountEncrypted", "VxStatusCorvaneCommand", VxMainWindow::PlaceStatusBar, nullptr, nullptr,
     nullptr},
    {"StatusPermissionLabelCommand", "VStatusPermissionLabelCommand2", VxMainWindow::PlaceStatusBar,
     QT_TRANSLATE_NOOP("VxMainWindow", "Document protected"), "StateBar_PermissionsProtection", nullptr},
    {"StatusAuthenticateLabelCommand", "VStatusAuthenticateLabelCommand",
     VxMainWindow::PlaceStatusBar, QT_TRANSLATE_NOOP("VxMainWindow", "No authentication status"),
     "Statusbar_UnAuthenticate", nullptr},
};

// The host command that opens account encryption through the module's command.
const char kDocumentEncryption[] = "DocumentEncryption";
const char kDocumentEncryptionTarget[] = "AccountEncyption";

} // namespace

VxMainWindow::VxMainWindow(QWidget *parent)
    : VMainWindow(parent)
{
    setObjectName(QStringLiteral("VxMainWindow"));
    resize(1000, 700);
    if (VApplication *app = VApplication::instance())
        app->addMainWindow(this);

    headerBar()->addTab(tr("Home"), QLatin1String(kHomeContext));
    headerBar()->addTab(tr("Security"), QLatin1String(kSecurityContext));
    buildCommands();

    VHostCore *core = VHostCore::instance();
    // The application's default save-as asks through the same dialog as the command.
    core->setSaveAsChooser([](VHostDocument *doc) { return askSaveAsPath(VApplication::currentMainWindow(), doc); });
    core->setPasswordAsker([](const QString &fileName, bool askModify, QString *openPassword, QString *modifyPassword) {
        return askPasswords(VApplication::currentMainWindow(), fileName, askModify, openPassword, modifyPassword);
    });
    connect(core, &VHostCore::documentOpened, this, [this](VHostDocument *doc) {
        if (VApplication::currentMainWindow() == this || !VApplication::instance())
            addDocumentWindow(doc);
        updateCommands();
    });
    connect(core, &VHostCore::documentClosed, this, [this](VHostDocument *doc) {
        removeDocumentWindow(doc);
        updateCommands();
    });
    connect(core, &VHostCore::activeDocumentChanged, this, &VxMainWindow::onActiveDocumentChanged);
    connect(core, &VHostCore::documentSaved, this, &VxMainWindow::updateCommands);
    connect(core, &VHostCore::accountChanged, this, &VxMainWindow::updateCommands);
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, &VxMainWindow::onSubWindowActivated);

    // Documents opened before the first window was made go into it.
    if (VApplication::mainWindows().size() <= 1) {
        for (VHostDocument *doc : core->documents())
            addDocumentWindow(doc);
    }
    updateCommands();
}

VxMainWindow::~VxMainWindow()
{
    // The base destructor hides the MDI area, which then activates no sub-window: that must
    // not reach this object's slot once this part of it is gone.
    disconnect(mdiArea(), nullptr, this, nullptr);
    if (VApplication *app = VApplication::instance())
        app->removeMainWindow(this);
}

void VxMainWindow::buildCommands()
{
    VCommands *list = commands();

    auto *tabs = new VRbTabWidgetCommand(this, list, headerBar());
    tabs->setProperty("id", QStringLiteral("tabwidget"));
    list->addCommand(tabs);

    auto *save = new VApiCommand(this, list, [this](VApiCommand *) { saveActiveDocument(); },
                                 [](VApiCommand *c) {
                                     c->setEnabled(VHostCore::instance()->activeDocument());
                                 });
    save->setProperty("id", QStringLiteral("Save"));
    save->setText(tr("Save"));
    save->setIcon(VApplication::loadIcon(QStringLiteral("Ribbon_Save")));
    list->addCommand(save);
    placeCommand(save, PlaceHomeTab);

    auto *saveAs = new VApiCommand(this, list, [this](VApiCommand *) { saveActiveDocumentAs(); },
                                   [](VApiCommand *c) {
                                       c->setEnabled(VHostCore::instance()->activeDocument());
                                   });
    saveAs->setProperty("id", QStringLiteral("SaveAs"));
    saveAs->setText(tr("Save As"));
    saveAs->setIcon(VApplication::loadIcon(QStringLiteral("Ribbon_SaveAs")));
    list->addCommand(saveAs);
    placeCommand(saveAs, PlaceHomeTab);

    // Copy and print of the active document; the host refuses them without the right.
    const auto documentOperation = [this, list](const char *id, const QString &text,
                                                HRESULT (VHostCore::*operation)(VHostDocument *, QString *)) {
        auto *command = new VApiCommand(
            this, list,
            [operation, id](VApiCommand *) {
                VHostCore *core = VHostCore::instance();
                QString error;
                const HRESULT hr = (core->*operation)(core->activeDocument(), &error);
                if (FAILED(hr))
                    VxLogger::writeError(QStringLiteral("mainwindow"),
                                         QStringLiteral("%1 refused: 0x%2: %3")
                                             .arg(QLatin1String(id))
                                             .arg(quint32(hr), 8, 16, QLatin1Char('0'))
                                             .arg(error));
            },
            [](VApiCommand *c) { c->setEnabled(VHostCore::instance()->activeDocument()); });
        command->setProperty("id", QLatin1String(id));
        command->setText(text);
        list->addCommand(command);
        placeCommand(command, PlaceHomeTab);
    };
    documentOperation("Copy", tr("Copy"), &VHostCore::copyContent);
    documentOperation("Print", tr("Print"), &VHostCore::printDocument);

    // The host's entry to account encryption: runs the module's command, handing on the
    // caller's dynamic properties (where the user came from).
    auto *encryption = new VApiCommand(
        this, list,
        [list](VApiCommand *self) {
            VCommands::triggerWithPropertiesOf(list->command(QLatin1String(kDocumentEncryptionTarget)),
                                               self);
        },
        [list](VApiCommand *self) {
            VCommand *target = list->command(QLatin1String(kDocumentEncryptionTarget));
            self->setVisible(target != nullptr);
            self->setEnabled(target && target->isEnabled());
        });
    encryption->setProperty("id", QLatin1String(kDocumentEncryption));
    encryption->setText(tr("Document Encryption"));
    encryption->setIcon(VApplication::loadIcon(QStringLiteral("Ribbon_AccountEncryption")));
    list->addCommand(encryption);
    placeCommand(encryption, PlaceSecurityTab);

    for (const LayoutEntry &entry : s_layout) {
        const QString id = QLatin1String(entry.id);
        VCommand *command = VCommandFactory::createCommand(QLatin1String(entry.className), this, list);
        if (!command) {
            m_missing.append(id);
            continue;
        }
        command->setProperty("id", id);
        if (entry.defaultPage)
            command->setProperty("defaultPage", QLatin1String(entry.defaultPage));
        if (entry.text)
            command->setText(tr(entry.text));
        if (entry.icon)
            command->setIcon(VApplication::loadIcon(QLatin1String(entry.icon)));
        list->addCommand(command);
        placeCommand(command, entry.place);
    }
    if (!m_missing.isEmpty())
        VxLogger::writeInfo(QStringLiteral("mainwindow"),
                            QStringLiteral("no factory for: %1").arg(m_missing.join(QLatin1Char(','))));
    tabs->syncTabs();
}

void VxMainWindow::placeCommand(VCommand *command, Place place)
{
    QWidget *widget = nullptr;
    switch (place) {
    case PlaceNone:
        break;
    case PlaceHomeTab:
    case PlaceSecurityTab: {
        const int index = headerBar()->indexOfContext(
            QLatin1String(place == PlaceHomeTab ? kHomeContext : kSecurityContext));
        VRbHScrollWidget *page = headerBar()->page(index);
        widget = command->createPocketWidget(page->content());
        page->addPocket(widget);
        break;
    }
    case PlaceFileMenu:
        widget = fileMenu()->addCommand(command);
        break;
    case PlaceStatusBar:
        widget = command->createPocketWidget(statusBar());
        if (widget)
            statusBar()->addPermanentWidget(widget);
        break;
    }
    m_places.insert(command->id(), place);
    if (widget)
        m_widgets.insert(command->id(), widget);
}

QWidget *VxMainWindow::commandWidget(const QString &id) const
{
    return m_widgets.value(id);
}

VxMainWindow::Place VxMainWindow::commandPlace(const QString &id) const
{
    return m_places.value(id, PlaceNone);
}

VxSubWindow *VxMainWindow::documentWindow(VHostDocument *doc) const
{
    return mdiArea()->documentWindow(doc);
}

VxSubWindow *VxMainWindow::currentDocumentWindow() const
{
    return mdiArea()->currentDocumentWindow();
}

void VxMainWindow::updateCommands()
{
    if (commands())
        commands()->updateAll();
}

void VxMainWindow::addDocumentWindow(VHostDocument *doc)
{
    if (!doc || documentWindow(doc))
        return;
    for (VxMainWindow *other : VApplication::mainWindows()) {
        if (other != this && other->documentWindow(doc))
            return;
    }
    auto *window = new VxSubWindow(doc);
    connect(window, &VxSubWindow::firstShown, this,
            [](VHostDocument *shown) { VHostCore::instance()->markShown(shown); });
    connect(doc, &VHostDocument::protectionChanged, this, &VxMainWindow::updateCommands);
    QMdiSubWindow *sub = mdiArea()->addSubWindow(window);
    // The user closing the window closes the document; the core then removes the window.
    sub->installEventFilter(this);
    sub->show();
    mdiArea()->setActiveSubWindow(sub);
}

void VxMainWindow::removeDocumentWindow(VHostDocument *doc)
{
    VxSubWindow *window = documentWindow(doc);
    if (!window)
        return;
    m_closingDocs = true;
    for (QMdiSubWindow *sub : mdiArea()->subWindowList()) {
        if (sub->widget() == window) {
            mdiArea()->removeSubWindow(sub);
            sub->hide();
            // The window may be inside its own close event.
            sub->deleteLater();
        }
    }
    m_closingDocs = false;
}

void VxMainWindow::onSubWindowActivated()
{
    if (VxSubWindow *window = currentDocumentWindow()) {
        if (window->document() && VHostCore::instance()->activeDocument() != window->document())
            VHostCore::instance()->setActiveDocument(window->document());
    }
    updateCommands();
}

void VxMainWindow::onActiveDocumentChanged(VHostDocument *doc)
{
    VxSubWindow *window = documentWindow(doc);
    if (window && currentDocumentWindow() != window) {
        for (QMdiSubWindow *sub : mdiArea()->subWindowList()) {
            if (sub->widget() == window)
                mdiArea()->setActiveSubWindow(sub);
        }
    }
    updateCommands();
}

void VxMainWindow::saveActiveDocument()
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->activeDocument();
    if (!doc)
        return;
    if (doc->filePath().isEmpty()) {
        saveActiveDocumentAs();
        return;
    }
    const HRESULT hr = core->save(doc);
    if (FAILED(hr))
        VxLogger::writeError(QStringLiteral("mainwindow"),
                             QStringLiteral("save failed: 0x%1").arg(quint32(hr), 8, 16, QLatin1Char('0')));
}

QString VxMainWindow::askSaveAsPath(QWidget *parent, VHostDocument *doc)
{
    if (!doc)
        return QString();
    QFileDialog dialog(parent, tr("Save As"), doc->folderPath());
    dialog.setObjectName(QStringLiteral("saveAsDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(doc->fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool VxMainWindow::askPasswords(QWidget *parent, const QString &fileName, bool askModify, QString *openPassword,
                                QString *modifyPassword)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("passwordPromptDialog"));
    dialog.setWindowTitle(tr("Password"));
    auto *form = new QFormLayout(&dialog);
    auto *heading = new QLabel(tr("\"%1\" is protected by a password.").arg(fileName), &dialog);
    heading->setObjectName(QStringLiteral("labelPasswordPrompt"));
    form->addRow(heading);
    auto *open = new QLineEdit(&dialog);
    open->setObjectName(QStringLiteral("edOpenPassword"));
    open->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Open password:"), open);
    QLineEdit *modify = nullptr;
    if (askModify) {
        modify = new QLineEdit(&dialog);
        modify->setObjectName(QStringLiteral("edModifyPassword"));
        modify->setEchoMode(QLineEdit::Password);
        modify->setPlaceholderText(tr("empty: read-only"));
        form->addRow(tr("Modify password:"), modify);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *openPassword = open->text();
    if (modify && modifyPassword)
        *modifyPassword = modify->text();
    return true;
}

void VxMainWindow::saveActiveDocumentAs()
{
    VHostCore *core = VHostCore::instance();
    VHostDocument *doc = core->activeDocument();
    if (!doc)
        return;
    const QString path = askSaveAsPath(this, doc);
    if (path.isEmpty())
        return;
    const HRESULT hr = core->saveAs(doc, path, doc->formatCode());
    if (SUCCEEDED(hr))
        VCacheInfoForFileDialog::instance().recordSaveAs(path, doc->formatCode());
    else
        VxLogger::writeError(QStringLiteral("mainwindow"),
                             QStringLiteral("save as failed: 0x%1").arg(quint32(hr), 8, 16, QLatin1Char('0')));
}

bool VxMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && !m_closingDocs) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(watched)) {
            if (auto *window = qobject_cast<VxSubWindow *>(sub->widget())) {
                if (VHostDocument *doc = window->document()) {
                    event->ignore();
                    VHostCore::instance()->closeDocument(doc);
                    return true;
                }
            }
        }
    }
    return VMainWindow::eventFilter(watched, event);
}

void VxMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (VApplication *app = VApplication::instance())
            app->setCurrentMainWindow(this);
    }
    VMainWindow::changeEvent(event);
}
