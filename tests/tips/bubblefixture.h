#pragma once
// Protected documents for the bubbles, laid out as the stand-in services' fixture lists them,
// and the rights model's picture answer for them.

#include <QByteArray>
#include <QStringList>

class VHostDocument;

namespace bubblefixture {

const char kBudget[] = "8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02"; // chen's (10003); alice reads, edits, authorises

// The protected active document `guid` created by `creator`; its local list holds the
// principals "id/type/rights" (rights in hex). What the signed-in account may do comes from
// the services.
VHostDocument *openDoc(const char *guid, qint64 creator, const QStringList &principals);
// The services' plan of alice (10001): Engineering reads and edits, bob reads.
VHostDocument *openPlan();
// The rights model's answer with the document's principals, pictures left at their defaults.
void answerAvatars(const QByteArray &guid, qint64 creator, const QStringList &principals);

} // namespace bubblefixture
