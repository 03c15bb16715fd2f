#pragma once
// One in-memory document of the stand-in host, saved as a small JSON envelope.

#include <memory>

#include <QObject>
#include <QString>

#include "vcom.h"

struct IVDocument;
struct VHostDocumentData;
class VHostDocumentPrivate;

// The document model behind IVDocument and the per-application interfaces. Created and
// owned by VHostCore.
class VHostDocument : public QObject
{
    Q_OBJECT

public:
    ~VHostDocument() override;

    // Borrowed; AddRef it to keep it.
    IVDocument *comDocument() const;

    QString appName() const;            // the application the document belongs to
    QString filePath() const;           // empty for a new document without a file
    QString fileName() const;
    QString folderPath() const;
    int formatCode() const;

    QString content() const;
    void setContent(const QString &text);

    bool isModified() const;
    void setModified(bool modified);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool isShown() const;
    // The secure backup copy the host keeps of a protected document.
    bool isBackup() const;
    void setBackup(bool backup);
    // Protection changes blocked by the suite (IVDocSecurityInfo::protectionBlocked).
    bool isProtectionBlocked() const;
    void setProtectionBlocked(bool blocked);
    // Rights still being read (IVDocumentRights::isLoaded answers 0 until they are).
    void setRightsLoaded(bool loaded);

    // Protection as the document holds it now (saved or not).
    bool isProtected() const;
    QString docGuid() const;
    // The evidence flag the module last set (IVSecurityDocument::setEvidenceFlag); 0 at first.
    int evidenceFlag() const;
    // The signed-in account's rights mask; 0xDF when nothing restricts it.
    unsigned int currentRights() const;

    // The model itself; for the host's COM objects.
    VHostDocumentData &data();
    const VHostDocumentData &data() const;
    VHostDocumentPrivate *d_func() const { return d.get(); }

signals:
    void contentChanged();
    void modifiedChanged(bool modified);
    void protectionChanged();
    void filePathChanged(const QString &path);

private:
    friend class VHostCore;
    friend class VHostCorePrivate;
    VHostDocument(const QString &appName, QObject *parent);
    void setFilePath(const QString &path);
    void markShown();
    std::unique_ptr<VHostDocumentPrivate> d;
};
