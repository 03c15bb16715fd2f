#pragma once
// Loads the protection module the way the suite does and resolves its exported functions.

#include <QLibrary>
#include <QString>

#include "vcom.h"

struct IVDocument;
namespace Json { class Value; }

class CorvaneModule
{
public:
    using DealDocumentOpen = HRESULT (*)(IVDocument *document, const char16_t *jsonText);
    using DealDocumentSave = HRESULT (*)(IVDocument *document, const char16_t *jsonText,
                                         const Json::Value *response, void *reserved);
    using DealWechatPermissionDlg = HRESULT (*)(int type, void *context, QString text);

    // libcorvane.so in the lib folder beside the folder of the running executable.
    static QString defaultPath();

    // On failure *error names the path and the loader's reason; nothing stays resolved.
    bool load(const QString &path, QString *error);
    bool isLoaded() const { return m_open && m_save && m_wechat; }
    QString path() const { return m_library.fileName(); }

    HRESULT dealDocumentOpen(IVDocument *document, const QString &jsonText) const;
    HRESULT dealDocumentSave(IVDocument *document, const QString &jsonText, const Json::Value *response) const;
    HRESULT dealWechatPermissionDlg(int type, void *context, const QString &text) const;

    // Asks the module for its library (request 0x1B0F) once its filters are registered; false,
    // with *error, when the answer is not the handle the loader got for it.
    bool checkLibraryAnswer(QString *error) const;

private:
    QLibrary m_library;
    DealDocumentOpen m_open = nullptr;
    DealDocumentSave m_save = nullptr;
    DealWechatPermissionDlg m_wechat = nullptr;
    void *m_handle = nullptr; // the dynamic loader's handle of the loaded module
};
