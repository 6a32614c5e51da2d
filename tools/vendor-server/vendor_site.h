#pragma once
// What the stand-in vendor server serves: its fixed pages (compiled in, or from a folder),
// the search-view bundle, the self-IP answer, the update document, the geo-location page,
// search results, comments and a small demo video site. Thread-safe.
#include "vendor_http.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace VendorServer {

struct Options
{
    quint16 port = 0;        // 0: a free port
    QString root;            // folder of the fixed pages; empty: the compiled-in ones
    QString bundleFile;      // the search-view bundle; empty: "sview.vrlr" beside the program
    QString selfIp;          // address the self-IP script reports; empty: the caller's
    int updateVersion = 135; // version number in the update document
    QString logFile;         // request log, one line per request; empty: none
};

// The pass phrase the program posts to the self-IP script.
extern const char* const SelfIpPhrase;
// Prefix of the program's views: "/vrl/z_vrl_z/vorla/views_pro_135/mac".
extern const char* const ViewsPrefix;

struct Comment
{
    QString name;
    QString website;
    int rating = 0;
    QString comment;
    QString time;
};

class Site
{
public:
    explicit Site(const Options& options);

    // `baseUrl` is the server's own "http://127.0.0.1:port", for links in what it returns.
    Response handle(const Request& request, const QString& baseUrl);

    static constexpr int MaxCommentsPerHash = 200;
    static constexpr int MaxCommentHashes = 10000;

private:
    Response staticFile(const QString& path) const;
    Response bundle() const;
    Response selfIp(const Request& request) const;
    Response updateDocument() const;
    Response geoLocation(const Request& request) const;
    Response search(const Request& request, bool webVideos, const QString& baseUrl) const;
    Response comments(const Request& request);
    Response demoWatch(const Request& request, const QString& baseUrl) const;
    Response demoMedia(const QString& id) const;
    Response demoTorrent(const QString& name, const QString& baseUrl) const;

    Options m_options;
    QString m_rootCanonical;
    mutable QMutex m_mutex; // guards m_comments
    QHash<QString, QList<Comment>> m_comments;
};

// Pure helpers, exposed for the tests.
bool isDemoName(const QString& name);
// The picture served as the demo site's favicon and previews.
QByteArray demoPng();
QByteArray demoFlv(const QString& id);
QByteArray demoTorrentFile(const QString& name, const QString& announceUrl);
QByteArray demoContent(const QString& name, int length);

} // namespace VendorServer
