#include "tlscertificate.h"

#include "servicesdata.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace zelservices {

namespace {

bool addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

} // namespace

void TlsCertificate::Free::operator()(X509 *certificate) const { X509_free(certificate); }
void TlsCertificate::Free::operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }

bool TlsCertificate::generate(int days, std::string *error)
{
    std::unique_ptr<EVP_PKEY, Free> key(EVP_EC_gen("P-256"));
    if (!key) {
        *error = "no key";
        return false;
    }
    std::unique_ptr<X509, Free> certificate(X509_new());
    if (!certificate) {
        *error = "no certificate";
        return false;
    }
    X509 *cert = certificate.get();
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) {
        *error = "no random serial";
        return false;
    }
    serial[0] &= 0x7f; // a positive number
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert));
    BN_free(number);

    X509_NAME *name = X509_get_subject_name(cert);
    const bool ok = serialSet && X509_set_version(cert, 2) == 1
                    && X509_gmtime_adj(X509_getm_notBefore(cert), -3600)
                    && X509_gmtime_adj(X509_getm_notAfter(cert), long(days) * 24 * 3600)
                    && X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                                  reinterpret_cast<const unsigned char *>("zelservices"), -1, -1, 0) == 1
                    && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                                  reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0) == 1
                    && X509_set_issuer_name(cert, name) == 1
                    && X509_set_pubkey(cert, key.get()) == 1
                    && addExtension(cert, NID_basic_constraints, "critical,CA:TRUE,pathlen:0")
                    && addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign")
                    && addExtension(cert, NID_ext_key_usage, "serverAuth")
                    && addExtension(cert, NID_subject_key_identifier, "hash")
                    && addExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")
                    && X509_sign(cert, key.get(), EVP_sha256()) > 0;
    if (!ok) {
        *error = "the certificate could not be made";
        return false;
    }
    m_key = std::move(key);
    m_certificate = std::move(certificate);
    return true;
}

std::string TlsCertificate::certificatePem() const
{
    if (!m_certificate)
        return std::string();
    BIO *memory = BIO_new(BIO_s_mem());
    if (!memory)
        return std::string();
    std::string pem;
    if (PEM_write_bio_X509(memory, m_certificate.get()) == 1) {
        char *data = nullptr;
        const long size = BIO_get_mem_data(memory, &data);
        if (size > 0)
            pem.assign(data, std::size_t(size));
    }
    BIO_free(memory);
    return pem;
}

bool TlsCertificate::writeCertificate(const std::string &path, std::string *error) const
{
    const std::string pem = certificatePem();
    if (pem.empty()) {
        *error = "no certificate";
        return false;
    }
    return writeFileAtomically(path, pem, error);
}

} // namespace zelservices
