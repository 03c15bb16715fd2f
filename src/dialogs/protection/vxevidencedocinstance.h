#pragma once
// The process-wide evidence client: what is known of each document's authentication, and
// the evidence service's three operations.

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "dialogs/protection/evidencereplies.h"
#include "dialogs/protection/vxevidencedocinfo.h"

struct IVDocument;

class VxEvidenceDocInstance : public QObject
{
    Q_OBJECT

public:
    // Created on first use; never null.
    static VxEvidenceDocInstance *instance();

    // 0 for an empty id; an unknown id gets a default record first.
    int evidenceState(const QString &id);
    // An empty id changes nothing; an unknown one gets a default record first.
    void setEvidenceState(const QString &id, int state);
    // A copy of the id's record (added as a default record when unknown); a default record
    // for an empty id.
    VxEvidenceDocInfo evidenceInfo(const QString &id);
    void setEvidenceInfo(const QString &id, const VxEvidenceDocInfo &info);
    void removeEvidence(const QString &id);
    // The ids the table holds, in order.
    QStringList evidenceIds() const { return m_records.keys(); }
    // Document authentication exists in the word processor only.
    bool isSupportDocAuthenticate() const;

    // Service operations, each a VxEvidenceResult. They block the calling (GUI) thread
    // for at most the evidence request time-out.
    // A fresh auth number for the signed-in account.
    int exchangeAuthNo(QString *authNo);
    // Registers the active (protected) document under authNo with the DNA of data.
    int authEvidenceDoc(const QString &authNo, const QByteArray &data);
    // The registration of an evidence id; only the three texts of info are written.
    int searchEvidenceDoc(const QString &evidenceId, VxEvidenceDocInfo *info);

    // Compares the document's current DNA with the registered one: authenticated, tampered,
    // or not verified when the service could not confirm it.
    void updateEvidenceOfDocument(IVDocument *document);

public slots:
    // updateEvidenceOfDocument on the active document; invoked by name after an open.
    void searchEvidenceDocResult();

private:
    VxEvidenceDocInstance() = default;

    QMap<QString, VxEvidenceDocInfo> m_records;
};

// True exactly in the word processor ("zel").
bool isSupportDocAuthenticate();
// The document's evidence id from its security-document object; empty without a record.
QString evidenceIdOfDocument(IVDocument *document);
