#pragma once
// The first-generation document-authentication dialog: one run obtains an auth number, has
// the owner save the copy to authenticate, registers the document's DNA with the evidence
// service, reads the registration back and shows success or a network page with a retry link.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "dialogs/protection/qstyledialog.h"
#include "dialogs/protection/vxevidencedocinfo.h"
#include "vcom.h"

class Ui_DocAuthenticateDlg;
class VxCorvaneDlgV2;
struct IVDocument;

// The DNA as the dialog shows it: a line break after min(length / 2 + 4, length) characters.
QString splitDnaForDisplay(const QString &dna);

class VxDocAuthenticateDlg : public QStyleDialog
{
    Q_OBJECT

public:
    // Saves the copy of the document that is authenticated; 0 when it was saved.
    using CopyPreparation = std::function<HRESULT(IVDocument *document)>;

    VxDocAuthenticateDlg(QWidget *parent, VxCorvaneDlgV2 *owner);
    ~VxDocAuthenticateDlg() override;

    // The owner's preparation of the authentication copy; without one a run ends as a
    // failed preparation.
    void setCopyPreparation(CopyPreparation preparation);

    VxEvidenceDocInfo evidenceInfo() const { return m_info; }
    int authenticateState() const { return m_state; }

signals:
    void sendAuthenticateState(int state);

public slots:
    void onMinClicked();
    void onCheckDocAuthenticate();
    void onCopyDNA();
    void onRefreshLinkClicked();
    void onRunCheckDocAuthenticate();

private:
    void initForm();
    void showSuccess();
    void showFailure();
    void showCannotStart();
    void endRun();
    void fillDocumentName();

    std::unique_ptr<Ui_DocAuthenticateDlg> ui;
    VxEvidenceDocInfo m_info;
    QString m_authNo;
    QByteArray m_evidenceData;
    int m_state = EvidenceNone;
    VxCorvaneDlgV2 *m_owner;
    CopyPreparation m_prepareCopy;
};
