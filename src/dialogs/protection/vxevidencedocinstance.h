#pragma once
// The process-wide record of documents' authentication (evidence) states.

#include <QHash>
#include <QObject>
#include <QString>

struct IVDocument;

// Evidence states: 0 none, 1 authenticated, 2 tampered, 3 authenticating.
enum VxEvidenceState { EvidenceNone = 0, EvidenceAuthenticated = 1, EvidenceTampered = 2, EvidenceAuthenticating = 3 };

class VxEvidenceDocInstance : public QObject
{
    Q_OBJECT

public:
    // Created on first use; never null.
    static VxEvidenceDocInstance *instance();

    // 0 for an empty id; an unknown id gets a record with state 0.
    int evidenceState(const QString &id);
    // An empty id changes nothing.
    void setEvidenceState(const QString &id, int state);
    void removeEvidence(const QString &id);
    // Document authentication exists in the word processor only.
    bool isSupportDocAuthenticate() const;

public slots:
    // Looks up the active document's evidence record on the evidence service.
    void searchEvidenceDocResult();

private:
    VxEvidenceDocInstance() = default;

    QHash<QString, int> m_states;
};

// The document's evidence id from its security-document object; empty without a record.
QString evidenceIdOfDocument(IVDocument *document);
