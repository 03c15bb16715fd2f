#pragma once
// The evidence service's answers, judged: 1 success, 0 the service answered something else.
//
// Answers are JSON objects with an integer "code" and an object "data". A "code" counts only
// as a JSON integer (not as text, not as a number with a fraction or exponent). Outputs are
// written on success only.

#include <QString>

#include "dialogs/protection/vxevidencedocinfo.h"

namespace Json {
class Value;
}

// Operation results: success, refused by the service, request failed (no reply or not JSON).
enum VxEvidenceResult { EvidenceRefused = 0, EvidenceSucceeded = 1, EvidenceRequestFailed = 3 };

// "code" 2000 with an object "data"; its "authNo" (empty unless a string) into *authNo.
int exchangeAuthNoReply(const Json::Value &reply, QString *authNo);
// "code" 2000 or 2001.
int authEvidenceReply(const Json::Value &reply);
// "code" 2000 with an object "data": "fileHash" (a string, else empty), "authTime"
// (milliseconds since 1970 UTC, shown in local time as "yyyy-MM-dd HH:mm") and "zelUserId"
// (a number, as decimal text). Numbers lose their fraction; a member that is missing or not
// a number reads as 0; a time outside the years 1 to 9999 is left empty. The state and
// flag of info are never touched.
int searchEvidenceReply(const Json::Value &reply, VxEvidenceDocInfo *info);
