#pragma once
#include <QByteArray>
#include <QCryptographicHash>

#include <memory>

// An incremental MD4, MD5 or SHA-1 digest. MD5 and SHA-1 run on OpenSSL, about twice as
// fast as Qt's own code for SHA-1; OpenSSL 3 keeps MD4 in its legacy provider, so MD4 stays
// with Qt.
class ApFileDigest
{
public:
    explicit ApFileDigest(QCryptographicHash::Algorithm algorithm);
    ~ApFileDigest();
    ApFileDigest(const ApFileDigest&) = delete;
    ApFileDigest& operator=(const ApFileDigest&) = delete;

    void addData(const char* data, qint64 length);
    // The raw digest; the object is finished afterwards.
    QByteArray result();

    static bool isSupported(QCryptographicHash::Algorithm algorithm);

private:
    struct Evp;
    std::unique_ptr<Evp> m_evp;
    std::unique_ptr<QCryptographicHash> m_qt;
};
