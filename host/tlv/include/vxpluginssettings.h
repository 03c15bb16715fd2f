#pragma once
// The host's settings stores: QSettings over the native registry keys of the suite,
// which the runtime library keeps as INI files under the host root.

#include <QSettings>

// Base of the host stores: a settings object opened on one registry key.
class VSettings : public QSettings
{
    Q_OBJECT

public:
    // keyPath: a registry path such as "HKEY_CURRENT_USER\Software\...".
    explicit VSettings(const QString &keyPath, QObject *parent = nullptr);
    ~VSettings() override;

    QString keyPath() const { return m_keyPath; }

private:
    VSettings(const QPair<QString, QString> &fileAndGroup, const QString &keyPath, QObject *parent);
    QString m_keyPath;
};

// Plug-in settings: ...\Office\6.0\plugins.
class VxPluginsSettings : public VSettings
{
    Q_OBJECT

public:
    explicit VxPluginsSettings(QObject *parent = nullptr);
    static QString registryPath();
};
