#include "corvanemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CorvaneModule::defaultPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libcorvane.so"));
}

bool CorvaneModule::load(const QString &path, QString *error)
{
    m_open = nullptr;
    m_save = nullptr;
    m_wechat = nullptr;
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
