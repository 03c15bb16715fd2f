/*
 * Holds the state of one open document and tells listeners when it changes. Plain getters and
 * setters work straight on the private state object, while the setters for content, modified flag
 * and path compare first and emit a signal on a real change. An edit flows from the content setter
 * into the modified flag, and questions about rights go on to the core. The COM object is made
 * with the document and its reference is dropped in the destructor.
 */
#include "vhostdocument.h"

#include <QFileInfo>

#include "vcomdocument.h"
#include "vhostcore_p.h"

VHostDocument::VHostDocument(const QString &appName, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<VHostDocumentPrivate>())
{
    d->appName = appName;
    d->com.reset(new VComDocument(this));
}

VHostDocument::~VHostDocument()
{
    // COM objects still referenced by callers outlive the model and answer E_FAIL.
    d->com.reset();
}

IVDocument *VHostDocument::comDocument() const
{
    return d->com.get();
}

QString VHostDocument::appName() const { return d->appName; }
QString VHostDocument::filePath() const { return d->filePath; }

QString VHostDocument::fileName() const
{
    return d->filePath.isEmpty() ? QString() : QFileInfo(d->filePath).fileName();
}

QString VHostDocument::folderPath() const
{
    return d->filePath.isEmpty() ? QString() : QFileInfo(d->filePath).absolutePath();
}

int VHostDocument::formatCode() const { return d->data.formatCode; }
QString VHostDocument::content() const { return d->data.content; }

void VHostDocument::setContent(const QString &text)
{
    // Setting the same text again returns here, so it neither emits a signal nor marks the
    // document modified.
    if (text == d->data.content)
        return;
    d->data.content = text;
    // This goes out before the flag changes: on the first edit of an unmodified document, a slot
    // connected to it still sees isModified() false.
    emit contentChanged();
    setModified(true);
}

bool VHostDocument::isModified() const { return d->modified; }

void VHostDocument::setModified(bool modified)
{
    if (modified == d->modified)
        return;
    d->modified = modified;
    emit modifiedChanged(modified);
}

bool VHostDocument::isReadOnly() const { return d->readOnly; }
void VHostDocument::setReadOnly(bool readOnly) { d->readOnly = readOnly; }
bool VHostDocument::isShown() const { return d->shown; }
bool VHostDocument::isProtectionBlocked() const { return d->protectionBlocked; }
void VHostDocument::setProtectionBlocked(bool blocked) { d->protectionBlocked = blocked; }
void VHostDocument::setRightsLoaded(bool loaded) { d->rightsLoaded = loaded; }
bool VHostDocument::isBackup() const { return d->backup; }
void VHostDocument::setBackup(bool backup) { d->backup = backup; }
bool VHostDocument::isProtected() const { return d->data.isProtected(); }
QString VHostDocument::docGuid() const { return d->data.docGuid; }
int VHostDocument::evidenceFlag() const { return d->evidenceFlag; }

unsigned int VHostDocument::currentRights() const
{
    // Asked anew on each call and not stored here, so a change of account or rights needs no
    // update of this object.
    return VHostCorePrivate::get()->rightsOf(this);
}

VHostDocumentData &VHostDocument::data() { return d->data; }
const VHostDocumentData &VHostDocument::data() const { return d->data; }

void VHostDocument::setFilePath(const QString &path)
{
    // The comparison is exact: a path that differs just in letter case counts as a new one.
    if (path == d->filePath)
        return;
    d->filePath = path;
    emit filePathChanged(path);
}

void VHostDocument::markShown()
{
    d->shown = true;
}
