#pragma once
// The suite's plug-ins: libraries found by name in the office folder and loaded on demand.

#include <memory>
#include <map>

#include <QLibrary>
#include <QObject>
#include <QString>

class VPlugin
{
public:
    enum State
    {
        StateNotLoaded = 1,
        StateFailed = 2,
        StateLoaded = 3,
    };

    VPlugin(const QString &name, const QString &folder);

    QString name() const { return m_name; }
    // Folder that holds the plug-in's library.
    QString localPath() const { return m_folder; }
    // Loads the library (once); the arguments are the suite's load options, which the
    // stand-in does not distinguish. Returns the state reached.
    int load(int mode = 1, int flags = 0);
    int state() const { return m_state; }
    QString errorString() const { return m_library.errorString(); }
    // An exported entry of the loaded library; null when not loaded or missing.
    QFunctionPointer resolve(const char *symbol);

private:
    QString m_name;
    QString m_folder;
    QLibrary m_library;
    int m_state = StateNotLoaded;
};

class VPluginManager : public QObject
{
    Q_OBJECT
public:
    explicit VPluginManager(QObject *parent = nullptr);
    ~VPluginManager() override;

    static VPluginManager *instance();

    // The plug-in whose library ("<name>" with the platform's prefix and suffix) lies in
    // the office folder; null when there is none. The manager owns it.
    VPlugin *getPlugin(const QString &name);

    // Path of the library file of a plug-in in the folder; empty when none is there.
    static QString libraryFile(const QString &folder, const QString &name);

private:
    std::map<QString, std::unique_ptr<VPlugin>> m_plugins;
};

namespace vrt {
// Folder of an installed plug-in; empty when it is not installed.
QString hasPlugin(const QString &name);
} // namespace vrt
