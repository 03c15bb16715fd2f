#pragma once
// The state of one host document, as kept in memory and written to its envelope.

#include <memory>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

struct VPrincipal
{
    QString id;
    int type = 2;
    unsigned int rights = 0;
    QString title;
};
using VPrincipalPtr = std::shared_ptr<VPrincipal>;
using VPrincipalVector = QVector<VPrincipalPtr>;

VPrincipalVector clonePrincipals(const VPrincipalVector &list);

// A password kept as a salted PBKDF2 digest; the text is known only in memory, after it
// was set or given when the document was opened.
struct VPasswordSecret
{
    QString text;
    QByteArray salt;
    QByteArray digest;

    bool isSet() const { return !digest.isEmpty(); }
    static VPasswordSecret fromText(const QString &text);
    bool matches(const QString &candidate) const;
};

struct VEncryptionOptions
{
    QString provider;
    QString algorithm;
    int keyLength = 0;
    bool encryptProperties = false;

    bool isSet() const { return keyLength != 0 || !provider.isEmpty() || !algorithm.isEmpty(); }
};

struct VEvidence
{
    QString id;
    QString stampedAt;  // ISO 8601, UTC
    // SHA-256 (hex) of the evidence text when the record was stamped; empty for a record
    // whose content at stamping is not known.
    QString contentDigest;
};

struct VHostDocumentData
{
    int formatCode = 0;
    QString content;

    // Protection; the document is protected when docGuid is set.
    QString docGuid;
    qint64 creatorId = 0;
    QString creatorName;
    qint64 companyId = -1;
    qint64 fileId = -1;
    std::optional<VPrincipal> owner;
    VPrincipalVector principals;
    bool rightsEnabled = false;
    int securityFlag = 0;

    VPasswordSecret openPassword;
    VPasswordSecret modifyPassword;
    QString passwordHint;
    VEncryptionOptions encryption;

    std::optional<VEvidence> evidence;
    QString authNo;

    // The document carries macros: its open format is the macro-enabled one.
    bool hasMacros = false;

    // Spreadsheet: the workbook is shared with other users (a state of the open workbook,
    // not kept in the file).
    bool sharedWorkbook = false;

    bool isProtected() const { return !docGuid.isEmpty(); }
    // The text whose digest is the document's fingerprint: the format and the content.
    QString evidenceText() const;
    static QString digestOfEvidenceText(const QString &text);
    // The content changed since the evidence record was stamped.
    bool isAuthenticationBroken() const;
    // A copy whose principals are independent of this one's.
    VHostDocumentData clone() const;
};
