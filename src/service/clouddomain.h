#pragma once
// Addresses of the suite's cloud services, read from its cloud domain configuration file.
//
// The file is "<install root>/cfgs/domain_fala.cfg" (INI). The install root is the registry
// value "InstallRoot" of "Software\Lumivard\Office\6.0\Common" (current user, then local
// machine) followed by "/dozeze6", else the office folder. The section is the registry value
// "domainSection" of the cloud client's user info, else one chosen by the UI language; the
// default cloud service's section is named in the deployment file, group [cloud], key
// "default_section". Keys are the numbers 0 to 43.

#include <QString>

// Key of the groups service's base address.
constexpr int kCloudDomainGroupsKey = 0;
// Key of the account service's base address.
constexpr int kCloudDomainAccountKey = 1;
constexpr int kCloudDomainLastKey = 43;

// One INI value; empty for a missing file, section or key.
QString readProfileString(const QString &section, const QString &filePath, const QString &key);
// The section for a UI language: the default cloud section for an empty language or
// zh_CN / zh-CN (any case), else "default".
QString cloudDomainSection(const QString &uiLanguage);
// The install root from the registry, "/dozeze6" appended; empty when neither hive has it.
QString installRootFromRegistry();
// The configuration file's path, worked out once per process.
QString cloudDomainConfigPath();
// A string value of a registry key; the default unless it is a string that fits 259 bytes.
QString readRegistryString(const QString &root, const QString &subKey, const QString &valueName,
                           const QString &defaultValue);
// A value under HKEY_CURRENT_USER "SOFTWARE\Lumivard\ZELCloud\userinfo", or the default.
QString readCloudUserInfoValue(const QString &valueName, const QString &defaultValue);
// The address stored under the key; empty for a key above 43 or when nothing is configured.
QString cloudDomainUrl(const QString &uiLanguage, int key);
// The account service's base address, kept once it is not empty.
QString accountApiBase();
