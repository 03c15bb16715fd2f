#pragma once
// The application's translators, installed and removed by folder.

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QTranslator;

namespace vrt {

class VAppTranslators : public QObject
{
    Q_OBJECT
public:
    explicit VAppTranslators(QObject *parent = nullptr);
    ~VAppTranslators() override;

    // The translators of the application object.
    static VAppTranslators *instance();

    // Loads each file of the folder and installs it on the application when it is in the
    // interface language (vrt::uiLanguage) or names no language; the files of a folder
    // installed before are replaced. True when every file loaded.
    bool installTranslation(const QString &folder, const QStringList &files);
    // Removes and deletes the translators installed from the folder.
    void uninstallTranslation(const QString &folder);

    // Files currently installed from the folder.
    QStringList installedFiles(const QString &folder) const;

private:
    struct Entry
    {
        QString file;
        QTranslator *translator;
    };
    static QString key(const QString &folder);

    QHash<QString, QList<Entry>> m_installed;
};

} // namespace vrt
