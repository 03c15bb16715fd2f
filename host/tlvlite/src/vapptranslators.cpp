#include "vapptranslators.h"

#include "vrtlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// A translation says which language it is in; one that says none is taken for any.
bool inInterfaceLanguage(const QTranslator &translator)
{
    const QString language = translator.language();
    return language.isEmpty() || QLocale(language).language() == QLocale(vrt::uiLanguage()).language();
}

} // namespace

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
        if (!translator->load(file, dir)) {
            delete translator;
            all = false;
            continue;
        }
        if (!inInterfaceLanguage(*translator)) {
            delete translator;
            continue;
        }
        if (!QCoreApplication::installTranslator(translator)) {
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
        // While the application object goes away its translators go with it.
        if (QCoreApplication::instance())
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
