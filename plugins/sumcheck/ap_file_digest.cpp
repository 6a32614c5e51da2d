/*
 * Computes a digest piece by piece through one of two engines. The constructor sets up exactly
 * one, OpenSSL or Qt, and the other methods go by whether m_evp is set.
 */
#include "plugins/sumcheck/ap_file_digest.h"

#include <openssl/evp.h>

struct ApFileDigest::Evp
{
    EVP_MD_CTX* context = nullptr;
    ~Evp() { EVP_MD_CTX_free(context); }
};

bool ApFileDigest::isSupported(QCryptographicHash::Algorithm algorithm)
{
    return algorithm == QCryptographicHash::Md4 || algorithm == QCryptographicHash::Md5
        || algorithm == QCryptographicHash::Sha1;
}

ApFileDigest::ApFileDigest(QCryptographicHash::Algorithm algorithm)
{
    const EVP_MD* md = nullptr;
    if (algorithm == QCryptographicHash::Md5)
        md = EVP_md5();
    else if (algorithm == QCryptographicHash::Sha1)
        md = EVP_sha1();
    if (md) {
        auto evp = std::make_unique<Evp>();
        evp->context = EVP_MD_CTX_new();
        // Moved into the member only after a successful start; otherwise the local pointer frees
        // the context and Qt takes over.
        if (evp->context && EVP_DigestInit_ex(evp->context, md, nullptr) == 1) {
            m_evp = std::move(evp);
            return;
        }
    }
    // MD4, or OpenSSL refused: Qt computes the same digests.
    m_qt = std::make_unique<QCryptographicHash>(algorithm);
}

// Defined here because the unique_ptr can delete Evp only where its definition is known.
ApFileDigest::~ApFileDigest() = default;

void ApFileDigest::addData(const char* data, qint64 length)
{
    if (m_evp)
        EVP_DigestUpdate(m_evp->context, data, size_t(length));
    else
        m_qt->addData(data, int(length));
}

QByteArray ApFileDigest::result()
{
    if (!m_evp)
        return m_qt->result();
    // Sized for the largest digest, then cut to the length OpenSSL reports: 16 bytes for MD5, 20
    // for SHA-1.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_evp->context, reinterpret_cast<unsigned char*>(digest.data()), &length);
    digest.resize(int(length));
    return digest;
}
