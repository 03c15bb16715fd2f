// The instance's remaining slots: quitting after a document-encryption start, the change of
// the signed-in user with the watermark account record, the bubbles and the ribbon tab.

#include "core/vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/passworddocumentroad.h"
#include "core/vxdocumentsecurity.h"
#include "core/watermarkrecord.h"
#include "tips/accountencryptionbubble.h"
#include "tips/docprotectionbubble.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vcommands.h"
#include "vfeaturestate.h"
#include "vrbhscrollwidget.h"
#include "vrbsubtabbar.h"
#include "vrbtabwidget.h"
#include "vrbtabwidgetcommand.h"
#include "vtextwatermark.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxstartup.h"
#include "vzeluserinfo.h"

namespace {

bool isActiveDocumentReadOnly()
{
    return isDocumentReadOnly(VxApplication::coreApplication() ? activeDocument() : nullptr);
}

VRbSubTabBar *ribbonSubTabBar()
{
    static QPointer<VRbSubTabBar> bar;
    if (!bar) {
        VxMainWindow *window = VxApplication::currentMainWindow();
        VRbTabWidget *header = window ? window->headerBar() : nullptr;
        bar = header ? header->subTabBar() : nullptr;
    }
    return bar;
}

VRbTabWidgetCommand *ribbonTabWidgetCommand()
{
    static QPointer<VRbTabWidgetCommand> command;
    if (!command) {
        VxMainWindow *window = VxApplication::currentMainWindow();
        VCommands *commands = window ? window->commands() : nullptr;
        command = commands ? qobject_cast<VRbTabWidgetCommand *>(commands->findCommand(QStringLiteral("tabwidget")))
                           : nullptr;
    }
    return command;
}

void ensureWidgetVisibleInRibbon(QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<VRbHScrollWidget *>(w)) {
            scroll->ensureWidgetVisible(widget);
            return;
        }
    }
}

} // namespace

void VxCorvaneInstance::delayDestroyApp()
{
    VxStartup *startup = VxApplication::startupInfo();
    IVApplication *core = VxApplication::coreApplication();
    if (!startup || !core || !startup->isDocEncryptStart() || !startup->canNewInstance()
        || !startup->isQuitAfterCloseDocEncrypt())
        return;
    ComRef<IVAppFrame> frame;
    if (SUCCEEDED(core->appFrame(frame.put())) && frame)
        frame->close();
}

void VxCorvaneInstance::onUserInfoChanged(int)
{
    VCloudAccountService *service = hostCloudAccountService();
    if (!service)
        return;
    VZELUserInfo user;
    service->userInfo(&user);
    clearLastActiveUserIfOther(user.userId());
    if (!user.logined())
        return;
    const int mode = vtextwatermark::watermarkMode();
    const bool watermarkOn = vtextwatermark::IsWatermarkEnable() && mode == 3;
    const bool featureOn = _tlv_QueryFeatureState(0x1000084) > 0 && mode == 0;
    if (!watermarkOn && !featureOn)
        return;
    vtextwatermark::requestCfgsFromServer();
    if (user.userId() == m_watermarkUserId)
        return;
    m_watermarkUserId = user.userId();
    watermark::writeAccountRecord(m_watermarkUserId);
}

void VxCorvaneInstance::showDocProtectionBubble()
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    if (!document)
        return;
    const QString path = documentFullPath(document);
    if (auto *current = qobject_cast<DocProtectionBubble *>(m_docProtectionBubble.data())) {
        if (current->isVisible()) {
            current->setFilePath(path);
            return;
        }
        // Hidden by a refresh, the showing is still under way: for the same document it goes
        // on; for another it ends, counted, so that the new one starts with its own content.
        if (current->isRefreshTimerActive()) {
            if (current->filePath() == path)
                return;
            current->closeBubble(true);
        }
    }
    if (!VxApplication::currentMainWindow())
        return;
    ensureDocProtectionBubble();
    if (auto *bubble = qobject_cast<DocProtectionBubble *>(m_docProtectionBubble.data())) {
        bubble->setFilePath(path);
        bubble->show();
        bubble->setFocus();
    }
    m_docProtectionDetectPool.cancelAll();
}

void VxCorvaneInstance::showAccountEncryptionBubble()
{
    IVDocument *document = VxApplication::coreApplication() ? activeDocument() : nullptr;
    if (!document)
        return;
    if (m_encryptionApplied || isActiveDocumentFormatUnencryptable() || isActiveDocumentReadOnly()) {
        m_encryptionApplied = false;
        m_bubbleDetectPool.cancelAll();
        return;
    }
    const QString path = documentFullPath(document);
    if (auto *visible = qobject_cast<AccountEncryptionBubble *>(m_accountEncryptionBubble.data());
        visible && visible->isVisible()) {
        visible->setFilePath(path);
        return;
    }
    activateSecurityTab();
    VxMainWindow *window = VxApplication::currentMainWindow();
    if (!m_securityTabAnchor || !window)
        return;
    if (!m_accountEncryptionBubble)
        m_accountEncryptionBubble = new AccountEncryptionBubble(window, m_securityTabAnchor);
    ensureWidgetVisibleInRibbon(m_securityTabAnchor);
    if (auto *bubble = qobject_cast<AccountEncryptionBubble *>(m_accountEncryptionBubble.data())) {
        bubble->setFilePath(path);
        bubble->show();
        bubble->setFocus();
    }
    m_bubbleDetectPool.cancelAll();
}

void VxCorvaneInstance::activateSecurityTab()
{
    VRbSubTabBar *bar = ribbonSubTabBar();
    VRbTabWidgetCommand *tabs = ribbonTabWidgetCommand();
    if (!bar || !tabs)
        return;
    for (int i = 0; i < tabs->tabCount(); ++i) {
        VCommand *tab = tabs->tabCommand(i);
        if (tab && tab->property("contextName").toString() == QLatin1String("SecurityDoc")) {
            m_savedRibbonTabIndex = bar->currentIndex();
            bar->setCurrentIndex(i);
            return;
        }
    }
}

void VxCorvaneInstance::deActiveWorkSpaceTab()
{
    VRbSubTabBar *bar = ribbonSubTabBar();
    VRbTabWidgetCommand *tabs = ribbonTabWidgetCommand();
    if (m_savedRibbonTabIndex == -1 || !bar || !tabs || m_savedRibbonTabIndex >= tabs->tabCount())
        return;
    bar->setCurrentIndex(m_savedRibbonTabIndex);
    m_savedRibbonTabIndex = -1;
}
