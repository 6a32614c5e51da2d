#include "engine/net/ap_trust_store.h"

#include "core/ap_mutex_locker.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <sys/stat.h>

#include <atomic>

namespace {

// What a bundle file was when the store was read from it: a rewritten bundle (the system's
// authorities updated) is read again, as libcurl would at its next connection.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp stampOf(const char* path)
{
    FileStamp s;
    struct stat st;
    if (path && ::stat(path, &st) == 0) {
        s.exists = true;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.modified = st.st_mtim;
    }
    return s;
}

QMutex mutex;
QByteArray addedPem;
QByteArray bundleForTests;
std::shared_ptr<X509_STORE> current;
FileStamp currentStamp;

// The certificates and revocation lists of a PEM text; none at all is an unusable text.
bool addPem(X509_STORE* store, const QByteArray& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    if (!bio)
        return false;
    STACK_OF(X509_INFO)* items = PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!items)
        return false;
    int certificates = 0;
    bool ok = true;
    for (int i = 0; i < sk_X509_INFO_num(items) && ok; ++i) {
        const X509_INFO* item = sk_X509_INFO_value(items, i);
        if (item->x509) {
            ok = X509_STORE_add_cert(store, item->x509) == 1;
            ++certificates;
        }
        if (ok && item->crl)
            ok = X509_STORE_add_crl(store, item->crl) == 1;
    }
    sk_X509_INFO_pop_free(items, X509_INFO_free);
    return ok && certificates > 0;
}

// Trusted as libcurl trusts its own files: the bundle read whole, the folder looked up by
// name as a chain needs it, an authority of the store an anchor even when it is not a root.
std::shared_ptr<X509_STORE> build(const char* bundle, const char* folder, const QByteArray& pem)
{
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), X509_STORE_free);
    bool ok = store != nullptr;
    if (ok && bundle)
        ok = X509_STORE_load_file(store.get(), bundle) == 1;
    if (ok && folder)
        ok = X509_STORE_load_path(store.get(), folder) == 1;
    if (ok && !pem.isEmpty())
        ok = addPem(store.get(), pem);
    if (ok)
        ok = X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN) == 1;
    // This thread's next TLS error must not be read as one of these.
    ERR_clear_error();
    return ok ? store : nullptr;
}

CURLcode takeStore(CURL*, void* sslContext, void* store)
{
    auto* s = static_cast<X509_STORE*>(store);
    if (X509_STORE_up_ref(s) != 1)
        return CURLE_OUT_OF_MEMORY;
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), s);
    return CURLE_OK;
}

// Whether libcurl takes the store for the transfer. A TLS library without the callback (or a
// refusal of any kind) leaves libcurl's own files in force, as if it had never been asked.
bool handOver(CURL* easy, X509_STORE* store)
{
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, store) != CURLE_OK)
        return false;
    if (ApTrustStore::callbackRefusedForTests.load())
        return false;
    return curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &takeStore) == CURLE_OK;
}

} // namespace

std::atomic<bool> ApTrustStore::callbackRefusedForTests{false};

void ApTrustStore::addAuthorities(const QByteArray& pem)
{
    ApGlobals::ApMutexLocker lock(&mutex);
    addedPem += pem;
    if (!addedPem.endsWith('\n'))
        addedPem += '\n';
    current.reset();
}

std::shared_ptr<X509_STORE> ApTrustStore::applyTo(CURL* easy)
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ApGlobals::ApMutexLocker lock(&mutex);
    const char* bundle = bundleForTests.isEmpty() ? info->cainfo : bundleForTests.constData();
    const FileStamp stamp = stampOf(bundle);
    if (!current || !(stamp == currentStamp)) {
        current = build(bundle, info->capath, addedPem);
        currentStamp = stamp;
    }
    if (current && handOver(easy, current.get())) {
        // libcurl need not read its files: the store is put in place of what it read, so a
        // file it still reads costs time, never a check.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        return current;
    }
    if (!addedPem.isEmpty()) {
        curl_blob blob;
        blob.data = addedPem.data();
        blob.len = size_t(addedPem.size());
        blob.flags = CURL_BLOB_COPY;
        // Without it the added authorities are not trusted, and libcurl's files still are.
        static std::atomic<bool> told{false};
        if (curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK && !told.exchange(true))
            qWarning("This libcurl takes no certificate authorities from memory: only its own are trusted");
    }
    return nullptr;
}

void ApTrustStore::setBundleForTests(const QByteArray& path)
{
    ApGlobals::ApMutexLocker lock(&mutex);
    bundleForTests = path;
    current.reset();
}
