#pragma once
// Signing values and the signature check of the evidence service.
//
// A request signs a canonical text: its path decoded (the ids in it as they are) for GET,
// for POST the sorted list of the
// body's fields ("name=value;" each). "Content-MD5" is the MD5 hex of that text and
// "Authorization" is "<tag>:" followed by the SHA-1 hex of key, Content-MD5, content
// type and Date. The deployment file keeps the values in group [evidence]: "tag", "key".

#include "requestsignature.h"

#include <json/value.h>

#include <ctime>
#include <string>

namespace zelservices {

struct EvidenceSigning
{
    std::string tag; // two capital letters, a hyphen and a digit
    std::string key; // 12 letters and digits

    bool isComplete() const;
};

struct EvidenceRequestHeaders
{
    std::string contentMd5;
    std::string contentType;
    std::string date;
    std::string authorization;
    std::string origin;
};

// Reads group [evidence]; false when the file or a usable value is missing.
bool readEvidenceSigning(const std::string &path, EvidenceSigning *signing);
// Stores the values in group [evidence], keeping everything else; owner-only permissions.
bool writeEvidenceSigning(const std::string &path, const EvidenceSigning &signing);
// Fresh values from the system's secure generator.
EvidenceSigning generateEvidenceSigning();

// The signed text of a POST body: "fileHash" and the five signed fields that are
// non-empty strings, sorted, each followed by ";". False for a body that is not a JSON
// object or a value holding ";", "=" or "%".
bool evidenceBodySignedText(const Json::Value &body, std::string *text);

// The request's signature, rebuilt from signedText and checked against what it carries;
// a Date further than allowedSkewSeconds from now is stale.
SignatureCheck checkEvidenceSignature(const EvidenceSigning &signing, const EvidenceRequestHeaders &headers,
                                      const std::string &signedText, std::time_t now, long allowedSkewSeconds);

} // namespace zelservices
