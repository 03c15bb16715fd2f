#include "core/documentfunctions.h"

#include <QCoreApplication>
#include <QDir>

#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/vxdocumentsecurity.h"
#include "core/docformattests.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vrtproduct.h"
#include "vxapplication.h"
#include "vzeluserinfo.h"

namespace {

// Runs a BSTR getter; false when it fails.
template<class Getter>
bool readBstr(Getter getter, QString *out)
{
    BstrHolder text;
    const HRESULT hr = getter(text.put());
    *out = text.text();
    return SUCCEEDED(hr);
}

QString utf16Text(const OLECHAR *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

QString documentFullPath(IVDocument *document)
{
    if (!document)
        return QString();
    QString folder;
    QString name;
    if (!readBstr([document](BSTR *out) { return document->folderPath(out); }, &folder))
        return QString();
    if (!readBstr([document](BSTR *out) { return document->fileName(out); }, &name))
        return QString();
    const QChar separator = QDir::separator();
    if (!folder.isEmpty() && !folder.endsWith(separator))
        folder += separator;
    return folder + name;
}

QString currentUserId()
{
    VApplication *app = VApplication::instance();
    VCloudAccountService *service = app ? app->cloudAccountService() : nullptr;
    if (!service)
        return QString();
    VZELUserInfo info;
    service->userInfo(&info);
    return info.userId();
}

bool isHardwareEncrypted(IVDocument *document)
{
    return document && document->hardwareEncryptCount() > 0;
}

bool isSharedWorkbook(IVDocument *document)
{
    ComRef<IVUxDocument> ux;
    if (!document || FAILED(queryInterface(document, ux.put())) || !ux)
        return false;
    ComRef<IVUxApiWorkbook> workbook;
    if (FAILED(ux->workbook(workbook.put())) || !workbook)
        return false;
    return workbook->sharedFlag() != 0;
}

bool documentCipherState(IVDocument *document)
{
    if (!document)
        return false;
    IVDocumentPasswords *passwords = nullptr;
    if (FAILED(document->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords)))
        || !passwords)
        return false;
    ComRef<IVDocumentPasswords> held(passwords);
    if (!utf16Text(held->openPassword(-1)).isEmpty())
        return true;
    return !utf16Text(held->modifyPassword(-1)).isEmpty();
}

IVDocument *findDocumentByPath(const QString &path)
{
    IVApplication *core = VxApplication::coreApplication();
    if (!core)
        return nullptr;
    ComRef<IVDocuments> documents;
    if (FAILED(core->documents(documents.put())) || !documents)
        return nullptr;
    int count = 0;
    documents->count(&count);
    for (int i = 0; i < count; ++i) {
        ComRef<IVDocument> document;
        if (FAILED(documents->item(i, document.put())) || !document)
            continue;
        if (documentFullPath(document.get()) == path) {
            // The core keeps its documents alive while they are open.
            return document.get();
        }
    }
    return nullptr;
}

bool isActiveDocumentFormatUnencryptable()
{
    IVDocument *document = activeDocument();
    if (!document)
        return false;
    const QString app = QCoreApplication::applicationName();
    if (app == QLatin1String("zel"))
        return isZelDocFormatUnencryptable(document);
    if (app == QLatin1String("vok"))
        return isVokDocFormatUnencryptable(document);
    if (app == QLatin1String("ux"))
        return isUxDocFormatUnencryptable(document);
    return false;
}

QString platformName()
{
    return QStringLiteral("win-i386");
}

QString hostVersionText()
{
    return vrt::info::version();
}

QString applicationNameText()
{
    return QCoreApplication::applicationName();
}

QString concatTexts(const QString &first, const QString &second)
{
    return first + second;
}
