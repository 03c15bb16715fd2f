// What runs while the host loads the module, in this order: the constant tables (inline
// variables of the headers below, built before this unit's objects), the resource trees,
// the command factories under the host window class "VxMainWindow" with the file-menu item
// scene, and the module instance. At unload the factories and the scene item go again.

#include <memory>
#include <vector>

#include "core/moduleservicesinstall.h"
#include "vcommandfactory.h"
#include "vmenuwidget.h"
#include "vscenebase.h"
#include "vstatusauthenticatelabelcommand.h"
#include "vstatuspermissionlabelcommand2.h"
#include "vxcorvanecommand.h"
#include "vxcorvanecommand_accountencyption.h"
#include "vxcorvanecommand_accountencyptionadvanced.h"
#include "vxcorvaneconstants.h"
#include "vxcorvaneinstance.h"
#include "vxdocauthenticationcommand.h"
#include "vxdocumentsecuritycentercommand.h"
#include "vxfilemenucorvanecommand.h"
#include "vxmainwindow.h"
#include "vxrbfilemenutriggeritem.h"
#include "vxstatuscorvanecommand.h"
#include "vxwechatpermissioncommand.h"

// Outside any namespace, as the resource macro requires. The trees' own initialisers
// register them too, later; registering twice is harmless.
static void registerResourceTrees()
{
    Q_INIT_RESOURCE(corvane_pixmaps);
}

namespace {

const QString kHostWindowClass = QStringLiteral("VxMainWindow");

class VxCorvaneLoader
{
public:
    VxCorvaneLoader()
    {
        // Before anything creates the instance: its member service runs the user-change hook.
        installModuleServices();
        registerResourceTrees();

        add<VxCorvaneCommand>("VxCorvaneCommand");
        add<VxCorvaneCommand_AccountEncyption>("VxCorvaneCommand_AccountEncyption");
        add<VxFileMenuCorvaneCommand>("VxFileMenuCorvaneCommand");
        add<VxStatusCorvaneCommand>("VxStatusCorvaneCommand");
        add<VxCorvaneCommand_AccountEncyptionAdvanced>("VxCorvaneCommand_AccountEncyptionAdvanced");

        m_fileMenuItem = std::make_unique<VSceneItem<VxFileMenuCorvaneCommand, VxRbFileMenuTriggerItem>>();
        if (VSceneBase *scene = VMenuWidget::createMenuItemScene())
            scene->registerItem(m_fileMenuItem.get());

        add<VxWechatPermissionCommand>("VxWechatPermissionCommand");
        add<VxDocAuthenticationCommand>("VxDocAuthenticationCommand");
        add<VStatusPermissionLabelCommand2>("VStatusPermissionLabelCommand2");
        add<VStatusAuthenticateLabelCommand>("VStatusAuthenticateLabelCommand");
        add<VxDocumentSecurityCenterCommand>("VxDocumentSecurityCenterCommand");

        // Null when the host has no application object yet; then the first use creates it.
        VxCorvaneInstance::instance();
    }

private:
    template<class Cmd>
    void add(const char *className)
    {
        m_items.push_back(std::make_unique<VCommandFactoryItem<Cmd, VxMainWindow>>(kHostWindowClass,
                                                                                   QString::fromLatin1(className)));
        VCommandFactory::registerCommand(m_items.back().get());
    }

    // At unload the factory items unregister themselves and the scene item leaves its scene.
    std::vector<std::unique_ptr<VCommandFactoryItemBase>> m_items;
    std::unique_ptr<VSceneItemBase> m_fileMenuItem;
};

const VxCorvaneLoader loader;

} // namespace
