/*
 * Turns a document's data into indented JSON and back, and holds the password, evidence and
 * copying helpers that belong to that data. Writing puts each part into one root object, with null
 * for a part the document lacks. Reading goes through small typed readers, one per nested object,
 * which remember their first error and pass it outward, so parsing runs straight on and the result
 * is judged once near the end. The caller's data is replaced only when the whole envelope was
 * accepted.
 */
#include "vdocumentenvelope.h"

#include <cmath>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

// The sanitizer builds unwind the stack on every allocation, which makes each round of the
// derivation costly there; their documents never leave the test run that wrote them.
#ifdef ZEL_FEWER_DIGEST_ROUNDS
constexpr int kDigestIterations = 1000;
#else
// The round count is not stored in the envelope. A digest made with 100000 rounds does not match
// one made with 1000, so changing this value makes passwords in existing files fail to match.
constexpr int kDigestIterations = 100000;
#endif
// In bytes. readSecret refuses a stored digest of another size, so this length is part of the file
// format.
constexpr int kDigestLength = 32;

QByteArray deriveDigest(const QString &text, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt,
                                              kDigestIterations, kDigestLength);
}

QJsonObject principalToJson(const VPrincipal &p)
{
    return QJsonObject{{QStringLiteral("id"), p.id},
                       {QStringLiteral("type"), p.type},
                       {QStringLiteral("rights"), static_cast<qint64>(p.rights)},
                       {QStringLiteral("title"), p.title}};
}

// Only the salt and the digest are written, both as Base64; the plain text a secret may hold in
// memory stays out of the file.
QJsonValue secretToJson(const VPasswordSecret &s)
{
    if (!s.isSet())
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("salt"), QString::fromLatin1(s.salt.toBase64())},
                       {QStringLiteral("digest"), QString::fromLatin1(s.digest.toBase64())}};
}

// Typed access to one object of the envelope; the first mismatch is kept as the error.
class Reader
{
public:
    // The where prefix ends in a dot for nested objects and is empty for the root, so messages
    // read like protection."docguid" must be a string.
    Reader(const QJsonObject &object, const QString &where) : m_object(object), m_where(where) {}

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // After a mismatch this returns an empty string and parsing goes on; callers have to look at
    // ok() before they trust a value. An optional key may be absent, but if it is present it still
    // has to be a string.
    QString string(const char *key, bool required = true)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined() && !required)
            return QString();
        if (!v.isString())
            fail(key, "a string");
        return v.toString();
    }

    qint64 integer(const char *key, qint64 min, qint64 max)
    {
        // JSON numbers arrive as doubles, so 3.0 passes as 3 while 3.5 fails the trunc comparison.
        // A missing key or a string fails isDouble.
        const QJsonValue v = m_object.value(QLatin1String(key));
        const double d = v.toDouble();
        // In range first: converting a double beyond 64 bits to an integer is undefined.
        if (!v.isDouble() || !(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || d != std::trunc(d)) {
            fail(key, "an integer in range");
            return 0;
        }
        return static_cast<qint64>(d);
    }

    // 64-bit ids are written as decimal text so that no precision is lost.
    qint64 decimal(const char *key)
    {
        // Text such as "12x", or a number beyond 64 bits, leaves valid false. If string() already
        // failed, its message about the type stays.
        const QString text = string(key);
        bool valid = false;
        const qint64 n = text.toLongLong(&valid);
        if (ok() && !valid)
            fail(key, "a decimal number as text");
        return n;
    }

    bool boolean(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isBool())
            fail(key, "true or false");
        return v.toBool();
    }

    // Null or absent gives an empty object and *present false.
    QJsonObject object(const char *key, bool *present)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        *present = false;
        if (v.isUndefined() || v.isNull())
            return QJsonObject();
        // A wrong type leaves *present false as well, so the caller skips the nested part and only
        // the recorded error tells it apart from null.
        if (!v.isObject()) {
            fail(key, "an object or null");
            return QJsonObject();
        }
        *present = true;
        return v.toObject();
    }

    QJsonArray array(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (!v.isArray())
            fail(key, "an array");
        return v.toArray();
    }

    // Carries a nested reader's error outward. Without this call the outer reader would still be
    // ok and the bad nested value would be accepted.
    void adopt(const Reader &inner)
    {
        if (ok() && !inner.ok())
            m_error = inner.error();
    }

    // For rules that are not about the type of one key. An earlier error wins, because later ones
    // may only follow from it.
    void failWith(const QString &message)
    {
        if (ok())
            m_error = message;
    }

private:
    void fail(const char *key, const char *expected)
    {
        if (ok())
            m_error = QStringLiteral("%1\"%2\" must be %3").arg(m_where, QLatin1String(key), QLatin1String(expected));
    }

    QJsonObject m_object;
    QString m_where;
    QString m_error;
};

// Errors go to outer, and a principal is returned even then, possibly half filled. The title may
// be absent; id, type and rights may not. Rights are read as a full unsigned 32-bit mask, up to
// 0xffffffff.
VPrincipal readPrincipal(const QJsonObject &o, const QString &where, Reader *outer)
{
    Reader r(o, where);
    VPrincipal p;
    p.id = r.string("id");
    p.type = static_cast<int>(r.integer("type", 0, 0x7fffffff));
    p.rights = static_cast<unsigned int>(r.integer("rights", 0, 0xffffffffLL));
    p.title = r.string("title", false);
    if (r.ok() && p.id.isEmpty())
        r.failWith(where + QStringLiteral("\"id\" must not be empty"));
    outer->adopt(r);
    return p;
}

// Null or absent gives an unset secret without an error. A present one needs a salt that is not
// empty and a digest of exactly kDigestLength bytes, which also catches Base64 text that decodes
// to too little.
VPasswordSecret readSecret(Reader *outer, const char *key, const QString &where)
{
    bool present = false;
    const QJsonObject o = outer->object(key, &present);
    VPasswordSecret s;
    if (!present)
        return s;
    Reader r(o, where + QLatin1String(key) + QLatin1Char('.'));
    s.salt = QByteArray::fromBase64(r.string("salt").toLatin1());
    s.digest = QByteArray::fromBase64(r.string("digest").toLatin1());
    if (r.ok() && (s.salt.isEmpty() || s.digest.size() != kDigestLength))
        r.failWith(where + QLatin1String(key) + QStringLiteral(" is not a valid password digest"));
    outer->adopt(r);
    return s;
}

} // namespace

// Makes new principal objects. Copying the vector alone would share the pointers, and a change
// through one list would show in the other.
VPrincipalVector clonePrincipals(const VPrincipalVector &list)
{
    VPrincipalVector copy;
    copy.reserve(list.size());
    for (const VPrincipalPtr &p : list)
        copy.append(std::make_shared<VPrincipal>(*p));
    return copy;
}

// The format code is part of the text, so a save in another format changes the digest even with
// the same content. Format 5 with content "a" gives "5", a line break and "a". The content is
// inserted last, so a %1 inside it is left alone.
QString VHostDocumentData::evidenceText() const
{
    return QStringLiteral("%1\n%2").arg(formatCode).arg(content);
}

QString VHostDocumentData::digestOfEvidenceText(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Missing evidence, or evidence without a digest, counts as not broken: there is nothing to
// compare with.
bool VHostDocumentData::isAuthenticationBroken() const
{
    return evidence && !evidence->contentDigest.isEmpty()
           && evidence->contentDigest != digestOfEvidenceText(evidenceText());
}

// The plain copy still shares the principals with the original, so they are replaced by clones. A
// save changes such a copy while the open document keeps its own values.
VHostDocumentData VHostDocumentData::clone() const
{
    VHostDocumentData copy = *this;
    copy.principals = clonePrincipals(principals);
    return copy;
}

// Empty text gives an unset secret, meaning no password. Otherwise each call draws a new salt, so
// the same password gives a different digest each time.
VPasswordSecret VPasswordSecret::fromText(const QString &text)
{
    VPasswordSecret s;
    if (text.isEmpty())
        return s;
    s.text = text;
    // 16 bytes are filled as 4 values of 32 bits; the two numbers have to change together.
    s.salt.resize(16);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(s.salt.data()), 4);
    s.digest = deriveDigest(text, s.salt);
    return s;
}

// An unset secret matches only an empty candidate. A set one derives the candidate's digest with
// the stored salt and compares the results.
bool VPasswordSecret::matches(const QString &candidate) const
{
    if (!isSet())
        return candidate.isEmpty();
    return deriveDigest(candidate, salt) == digest;
}

QByteArray VDocumentEnvelope::write(const VHostDocumentData &d)
{
    QJsonObject root{{QStringLiteral("type"), QLatin1String(typeName)},
                     {QStringLiteral("version"), version},
                     {QStringLiteral("format"), d.formatCode},
                     {QStringLiteral("content"), d.content}};
    if (d.hasMacros)
        root.insert(QStringLiteral("macros"), true);

    // Creator, company and file ids are 64-bit and go out through QString::number, the form
    // decimal() reads back; a JSON number would lose digits above 2^53.
    if (d.isProtected()) {
        QJsonArray principals;
        for (const VPrincipalPtr &p : d.principals)
            principals.append(principalToJson(*p));
        root.insert(QStringLiteral("protection"),
                    QJsonObject{{QStringLiteral("docguid"), d.docGuid},
                                {QStringLiteral("creatorId"), QString::number(d.creatorId)},
                                {QStringLiteral("creatorName"), d.creatorName},
                                {QStringLiteral("companyId"), QString::number(d.companyId)},
                                {QStringLiteral("fileId"), QString::number(d.fileId)},
                                {QStringLiteral("owner"), d.owner ? QJsonValue(principalToJson(*d.owner)) : QJsonValue()},
                                {QStringLiteral("principals"), principals},
                                {QStringLiteral("rightsEnabled"), d.rightsEnabled},
                                {QStringLiteral("securityFlag"), d.securityFlag}});
    } else {
        root.insert(QStringLiteral("protection"), QJsonValue::Null);
    }

    // Any one of the four is enough for the object: a hint alone gives open, modify and encryption
    // as null next to the hint.
    if (d.openPassword.isSet() || d.modifyPassword.isSet() || !d.passwordHint.isEmpty() || d.encryption.isSet()) {
        QJsonValue encryption;
        if (d.encryption.isSet())
            encryption = QJsonObject{{QStringLiteral("provider"), d.encryption.provider},
                                     {QStringLiteral("algorithm"), d.encryption.algorithm},
                                     {QStringLiteral("keyLength"), d.encryption.keyLength},
                                     {QStringLiteral("encryptProperties"), d.encryption.encryptProperties}};
        root.insert(QStringLiteral("passwords"),
                    QJsonObject{{QStringLiteral("open"), secretToJson(d.openPassword)},
                                {QStringLiteral("modify"), secretToJson(d.modifyPassword)},
                                {QStringLiteral("hint"), d.passwordHint},
                                {QStringLiteral("encryption"), encryption}});
    } else {
        root.insert(QStringLiteral("passwords"), QJsonValue::Null);
    }

    root.insert(QStringLiteral("evidence"),
                d.evidence ? QJsonValue(QJsonObject{{QStringLiteral("id"), d.evidence->id},
                                                    {QStringLiteral("stampedAt"), d.evidence->stampedAt},
                                                    {QStringLiteral("contentDigest"), d.evidence->contentDigest}})
                           : QJsonValue());
    root.insert(QStringLiteral("authNo"), d.authNo);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// On success *out is replaced as a whole and *error is cleared. On failure *out keeps what it had.
// error may be null.
bool VDocumentEnvelope::read(const QByteArray &bytes, VHostDocumentData *out, QString *error)
{
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (bytes.trimmed().isEmpty())
        return refuse(QStringLiteral("the file is empty"));
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not a valid document envelope: %1 at offset %2")
                          .arg(parseError.errorString())
                          .arg(parseError.offset));
    if (!doc.isObject())
        return refuse(QStringLiteral("not a document envelope: the top level is not an object"));

    Reader r(doc.object(), QString());
    // string() runs before ok() is asked, so a missing or non-text type is not reported here but
    // as a malformed envelope at the end. A different text is refused at once, since the file is
    // then some other kind of JSON.
    if (r.string("type") != QLatin1String(typeName) && r.ok())
        return refuse(QStringLiteral("not a document envelope: \"type\" is not \"%1\"").arg(QLatin1String(typeName)));
    const qint64 v = r.integer("version", 1, 1000);
    // Version 2 is refused here by number, while 0 fails the range check and is reported at the
    // end.
    if (r.ok() && v != version)
        return refuse(QStringLiteral("unsupported envelope version %1").arg(v));

    VHostDocumentData d;
    d.formatCode = static_cast<int>(r.integer("format", -0x80000000LL, 0x7fffffffLL));
    d.content = r.string("content");
    // write() adds this key only for a document with macros, so its absence is normal. When
    // present it has to be true or false.
    if (doc.object().contains(QStringLiteral("macros")))
        d.hasMacros = r.boolean("macros");

    bool present = false;
    const QJsonObject protection = r.object("protection", &present);
    if (present) {
        Reader p(protection, QStringLiteral("protection."));
        d.docGuid = p.string("docguid");
        d.creatorId = p.decimal("creatorId");
        d.creatorName = p.string("creatorName");
        d.companyId = p.decimal("companyId");
        d.fileId = p.decimal("fileId");
        bool hasOwner = false;
        const QJsonObject owner = p.object("owner", &hasOwner);
        if (hasOwner)
            d.owner = readPrincipal(owner, QStringLiteral("protection.owner."), &p);
        const QJsonArray principals = p.array("principals");
        // Stops at the first bad entry; where carries the index, so an error names for example
        // protection.principals[2].
        for (int i = 0; i < principals.size() && p.ok(); ++i) {
            const QString where = QStringLiteral("protection.principals[%1].").arg(i);
            if (!principals.at(i).isObject()) {
                // Drops the final dot of where, because this message is about the entry itself and
                // not one of its keys.
                p.failWith(where.chopped(1) + QStringLiteral(" must be an object"));
                break;
            }
            d.principals.append(std::make_shared<VPrincipal>(readPrincipal(principals.at(i).toObject(), where, &p)));
        }
        d.rightsEnabled = p.boolean("rightsEnabled");
        d.securityFlag = static_cast<int>(p.integer("securityFlag", -0x80000000LL, 0x7fffffffLL));
        // The docguid identifies the document to the rights server, so a protection part with an
        // empty one is refused.
        if (p.ok() && d.docGuid.isEmpty())
            p.failWith(QStringLiteral("protection.\"docguid\" must not be empty"));
        r.adopt(p);
    }

    const QJsonObject passwords = r.object("passwords", &present);
    if (present) {
        Reader p(passwords, QStringLiteral("passwords."));
        d.openPassword = readSecret(&p, "open", QStringLiteral("passwords."));
        d.modifyPassword = readSecret(&p, "modify", QStringLiteral("passwords."));
        d.passwordHint = p.string("hint");
        bool hasEncryption = false;
        const QJsonObject enc = p.object("encryption", &hasEncryption);
        if (hasEncryption) {
            Reader e(enc, QStringLiteral("passwords.encryption."));
            d.encryption.provider = e.string("provider");
            d.encryption.algorithm = e.string("algorithm");
            d.encryption.keyLength = static_cast<int>(e.integer("keyLength", 0, 0x7fffffff));
            d.encryption.encryptProperties = e.boolean("encryptProperties");
            p.adopt(e);
        }
        r.adopt(p);
    }

    const QJsonObject evidence = r.object("evidence", &present);
    if (present) {
        Reader e(evidence, QStringLiteral("evidence."));
        // Braces evaluate their items from left to right, so with several bad keys the id is
        // reported first. The digest may be absent.
        d.evidence = VEvidence{e.string("id"), e.string("stampedAt"), e.string("contentDigest", false)};
        r.adopt(e);
    }
    d.authNo = r.string("authNo");

    // Every nested reader has been adopted by now, so this one test covers the whole envelope. It
    // has to stay ahead of the move into *out.
    if (!r.ok())
        return refuse(QStringLiteral("malformed document envelope: %1").arg(r.error()));
    *out = std::move(d);
    if (error)
        error->clear();
    return true;
}
