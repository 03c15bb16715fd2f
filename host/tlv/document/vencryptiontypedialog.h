#pragma once
// The host's dialog for the password-encryption type of a document (dialog 20519), the
// dialog runner that shows it, and the choice it leaves on the document until it is written.

#include <QDialog>

#include "ivappdialoghost.h"
#include "vcomobject.h"
#include "vdocumentdata.h"

class QCheckBox;
class QListWidget;
class VHostDocument;

class VEncryptionTypeDialog : public QDialog
{
    Q_OBJECT

public:
    VEncryptionTypeDialog(const VEncryptionOptions &current, QWidget *parent = nullptr);

    VEncryptionOptions chosen() const;
    // The types offered, in list order.
    static QVector<VEncryptionOptions> types();

private:
    QListWidget *m_list;
    QCheckBox *m_properties;
};

class VComDialogHost : public VComObject, public IVAppDialogHost
{
public:
    TLV_COM_OBJECT
    HRESULT runDialog(int number, IUnknown *subject, int arg1, int arg2, int arg3, IUnknown **result) override;

protected:
    void *comInterface(REFIID riid) override;
};

// The process-wide dialog runner of the core application (the host keeps it alive).
IVAppDialogHost *vAppDialogHost();

// The type confirmed in the dialog and not written yet; false without one.
bool vPendingEncryption(VHostDocument *doc, VEncryptionOptions *out);
// Writes a pending type into the document (with the next password it gets) and forgets it.
void vApplyPendingEncryption(VHostDocument *doc);
// Forgets a pending type (the type was written through the automation interface).
void vDropPendingEncryption(VHostDocument *doc);
