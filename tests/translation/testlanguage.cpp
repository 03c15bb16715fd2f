// Linked into the galleries that run again in Chinese: with CORVANE_TEST_LANG set, the test's
// root gets that interface language as its setting while the application object is made, and
// the host's and the module's translations are installed for it, as the host installs them at
// its start. Without the variable it does nothing.

#include <QCoreApplication>

#include "vapptranslators.h"
#include "vrtlanguage.h"
#include "vrtregistry.h"

namespace {

void installTestLanguage()
{
    const QString language = vrt::supportedUiLanguage(qEnvironmentVariable("CORVANE_TEST_LANG"));
    if (language.isEmpty())
        return;
    if (!vrt::registry::setValue(vrt::uiLanguageSettingsKey(), QStringLiteral("UILanguage"), language)
        || vrt::uiLanguage() != language || !vrt::installInterfaceTranslations()
        || !vrt::VAppTranslators::instance()->installTranslation(QStringLiteral(CORVANE_MUI_DIR),
                                                                 {QStringLiteral("corvane.qm")}))
        qFatal("cannot set up the interface language %s", qPrintable(language));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)
