#pragma once
// The certificate authorities HTTPS connections trust: the system's, from the file and the
// folder libcurl was built to read, and those the process adds. Reading the system's bundle
// costs more than a handshake, so it is parsed once, and every connection of every thread
// checks its server against that one store (OpenSSL locks a store that several threads use).
// The check itself stays libcurl's: peer and host verified as by its own files.

#include <curl/curl.h>

#include <QByteArray>

#include <atomic>
#include <memory>

struct x509_store_st;

namespace ApTrustStore {

// Certificate authorities (PEM) trusted beside the system's from the next connection on.
void addAuthorities(const QByteArray& pem);

// Has the transfer check its server against the shared store. What it returns must outlive
// the transfer. When the store cannot be built (a bundle that is missing or unreadable) or
// libcurl does not take it (a TLS library without the callback), it returns null and libcurl
// reads its files for the transfer itself, failing as it would; the added authorities go
// with them where libcurl takes authorities from memory.
std::shared_ptr<x509_store_st> applyTo(CURL* easy);

// For tests: the bundle the store is read from in place of libcurl's own (empty: its own).
void setBundleForTests(const QByteArray& path);
// For tests: libcurl answers the store's callback as a build without it does.
extern std::atomic<bool> callbackRefusedForTests;

} // namespace ApTrustStore
