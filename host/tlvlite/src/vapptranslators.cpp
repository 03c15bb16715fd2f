#include "vapptranslators.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace vrt {

VAppTranslators::VAppTranslators(QObject *parent)
    : QObject(parent)
{
}

VAppTranslators::~VAppTranslators()
{
    const QStringList folders = m_installed.keys();
    for (const QString &folder : folders)
        uninstallTranslation(folder);
}

VAppTranslators *VAppTranslators::instance()
{
    static QPointer<VAppTranslators> translators;
    if (!translators)
        translators = new VAppTranslators(QCoreApplication::instance());
    return translators;
}

QString VAppTranslators::key(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool VAppTranslators::installTranslation(const QString &folder, const QStringList &files)
{
    uninstallTranslation(folder);
    const QString dir = key(folder);
    bool all = true;
    QList<Entry> entries;
    for (const QString &file : files) {
        auto *translator = new QTranslator(this);
        if (!translator->load(file, dir) || !QCoreApplication::installTranslator(translator)) {
            delete translator;
            all = false;
            continue;
        }
        entries.append({file, translator});
    }
    if (!entries.isEmpty())
        m_installed.insert(dir, entries);
    return all;
}

void VAppTranslators::uninstallTranslation(const QString &folder)
{
    const QList<Entry> entries = m_installed.take(key(folder));
    for (const Entry &entry : entries) {
        QCoreApplication::removeTranslator(entry.translator);
        delete entry.translator;
    }
}

QStringList VAppTranslators::installedFiles(const QString &folder) const
{
    QStringList files;
    for (const Entry &entry : m_installed.value(key(folder)))
        files.append(entry.file);
    return files;
}

} // namespace vrt
