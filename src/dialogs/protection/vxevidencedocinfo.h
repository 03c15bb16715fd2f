#pragma once
// One document's evidence record and the evidence states.

#include <QString>

// What is known of a document's authentication. The numbers are shared with the dialogs,
// the status bar and the telemetry events.
enum VxEvidenceState {
    EvidenceNone = 0,           // no evidence known for the id
    EvidenceAuthenticated = 1,  // the service's DNA matches the document's
    EvidenceTampered = 2,       // the service's DNA differs from the document's
    EvidenceAuthenticating = 3, // an authentication under this (new) auth number runs
    EvidenceNotVerified = 4,    // the document carries evidence the service did not confirm
};

struct VxEvidenceDocInfo
{
    QString authTime;  // local time "yyyy-MM-dd HH:mm"; empty when unknown
    QString fileHash;  // the registered DNA, 64 lower-case hex digits; empty when unknown
    QString zelUserId; // decimal account id of the author; empty when unknown
    int state = EvidenceNone;
    bool flag = false;

    bool operator==(const VxEvidenceDocInfo &other) const
    {
        return authTime == other.authTime && fileHash == other.fileHash && zelUserId == other.zelUserId
               && state == other.state && flag == other.flag;
    }
};
