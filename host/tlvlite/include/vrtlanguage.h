#pragma once
// The host's interface language: chosen at start, from its setting, or the system locale.

#include <QString>
#include <QStringList>

namespace vrt {

// The languages the host's interface comes in: "en_US" and "zh_CN".
QStringList uiLanguages();

// "zh_CN" or "en_US" for a language name ("zh", "zh-CN", "zh_CN.UTF-8", "en_GB", ...; case
// does not matter); empty for a language the host does not come in.
QString supportedUiLanguage(const QString &name);

// The interface language: the one the host chose at start, else the setting "UILanguage" of
// its common settings under the root, else the system locale's (English when that is
// neither Chinese nor English).
QString uiLanguage();
// The host's choice at start (a supported name); empty leaves it to the setting and the locale.
void setUiLanguage(const QString &language);

// Registry key of the common settings that hold "UILanguage".
QString uiLanguageSettingsKey();

// Installs on the application the host's own translation (mui/LANGUAGE/tlv.qm beside its
// libraries) and Qt's for the interface language, in place of those of another language;
// English needs none. False when a file is missing.
bool installInterfaceTranslations();

} // namespace vrt
