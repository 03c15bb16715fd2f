#include "corvanemodule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "vcorenotify.h"
#include "vhostcore.h"

QString CorvaneModule::defaultPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libcorvane.so"));
}

bool CorvaneModule::load(const QString &path, QString *error)
{
    m_open = nullptr;
    m_save = nullptr;
    m_wechat = nullptr;
    m_handle = nullptr;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // QLibrary would try other names and report the last of them; say what is missing.
    if (!QFileInfo(absolute).isFile()) {
        *error = QStringLiteral("cannot load the module %1: no such file").arg(absolute);
        return false;
    }
    m_library.setFileName(absolute);
    // Every symbol bound at load, as the suite's loader does: a module built against missing
    // host functions fails here with a message instead of crashing on first use.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load()) {
        *error = QStringLiteral("cannot load the module %1: %2").arg(absolute, m_library.errorString());
        return false;
    }
    // The loader's own handle of the library; the lookup's extra reference is given back.
    m_handle = dlopen(QFile::encodeName(absolute).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (m_handle)
        dlclose(m_handle);
    auto resolve = [&](const char *name) -> QFunctionPointer {
        QFunctionPointer f = m_library.resolve(name);
        if (!f && error->isEmpty())
            *error = QStringLiteral("the module %1 lacks the entry %2").arg(absolute, QLatin1String(name));
        return f;
    };
    error->clear();
    auto open = reinterpret_cast<DealDocumentOpen>(resolve("CorvaneDealDocumentOpen"));
    auto save = reinterpret_cast<DealDocumentSave>(resolve("CorvaneDealDocumentSave"));
    auto wechat = reinterpret_cast<DealWechatPermissionDlg>(resolve("CorvaneDealWechatPermissionDlg"));
    if (!open || !save || !wechat)
        return false;
    m_open = open;
    m_save = save;
    m_wechat = wechat;
    return true;
}

HRESULT CorvaneModule::dealDocumentOpen(IVDocument *document, const QString &jsonText) const
{
    if (!m_open)
        return E_FAIL;
    return m_open(document, reinterpret_cast<const char16_t *>(jsonText.utf16()));
}

HRESULT CorvaneModule::dealDocumentSave(IVDocument *document, const QString &jsonText,
                                        const Json::Value *response) const
{
    if (!m_save)
        return E_FAIL;
    return m_save(document, reinterpret_cast<const char16_t *>(jsonText.utf16()), response, nullptr);
}

HRESULT CorvaneModule::dealWechatPermissionDlg(int type, void *context, const QString &text) const
{
    if (!m_wechat)
        return E_FAIL;
    return m_wechat(type, context, text);
}

bool CorvaneModule::checkLibraryAnswer(QString *error) const
{
    VCoreNotifyRecord record;
    record.code = 0x1B0F;
    VHostCore::instance()->sendSecurityRequest(record);
    const auto answer = reinterpret_cast<void *>(record.value);
    if (m_handle && answer == m_handle)
        return true;
    *error = QStringLiteral("the module %1 names its library as 0x%2, loaded as 0x%3")
                 .arg(path())
                 .arg(quintptr(answer), 0, 16)
                 .arg(quintptr(m_handle), 0, 16);
    return false;
}
