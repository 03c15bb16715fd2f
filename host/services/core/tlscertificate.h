#pragma once

#include <memory>
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace zelservices {

// A self-signed certificate for the loopback listener, made fresh at start-up: an EC P-256
// key, subject and issuer "127.0.0.1", names IP 127.0.0.1 and DNS localhost, valid for
// `days` days from an hour ago. Clients trust it explicitly through its PEM file.
class TlsCertificate
{
public:
    // False with a reason when OpenSSL could not make the key or the certificate.
    bool generate(int days, std::string *error);

    X509 *certificate() const { return m_certificate.get(); }
    EVP_PKEY *privateKey() const { return m_key.get(); }
    // The certificate in PEM; empty before generate().
    std::string certificatePem() const;
    // Writes the certificate (never the key) to path through a temporary file.
    bool writeCertificate(const std::string &path, std::string *error) const;

private:
    struct Free
    {
        void operator()(X509 *certificate) const;
        void operator()(EVP_PKEY *key) const;
    };
    std::unique_ptr<X509, Free> m_certificate;
    std::unique_ptr<EVP_PKEY, Free> m_key;
};

} // namespace zelservices
