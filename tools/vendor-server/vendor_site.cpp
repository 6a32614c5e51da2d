/*
 * Turns a parsed request into a response by matching its path against fixed endpoints, then the
 * demo prefixes, and finally the static files. Search results carry links built from the catalogue
 * names and the base URL, and the demo pages, media and torrents behind them are computed from the
 * name in the link, so nothing has to be stored between the two requests. The options are fixed at
 * construction. The comments are the one thing that changes while serving, and they are guarded by
 * a mutex.
 */
#include "vendor_site.h"

#include "core/ap_mutex_locker.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and can't be
// used inside one. The explicit call keeps the resources available when this code is linked from a
// static library.
static void initSiteResources()
{
    Q_INIT_RESOURCE(vendor_site);
}

namespace VendorServer {

const char* const SelfIpPhrase = "vorlaprobe";
const char* const ViewsPrefix = "/vrl/z_vrl_z/vorla/views_pro_135/mac";

namespace {

// Has no trailing slash because request paths bring their own: "/index.html" becomes
// ":/vendor-site/index.html".
const char* const CompiledSite = ":/vendor-site";
// The 25 entries of the BT catalogue fill three pages of 10, 10 and 5 when the query is empty.
const int ResultsPerPage = 10;

struct BtItem
{
    const char* name;
    const char* category;
    qint64 size;
    int seeds;
    int users;
};

// A small catalogue with several names per word, so that searches return more than one page.
const BtItem BtCatalogue[] = {
    {"Debian Live 12 Desktop", "Software", 3221225472LL, 812, 1204},
    {"Debian Netinst 12", "Software", 658505728LL, 1290, 1502},
    {"Open Movie Sintel 1080p", "Video", 1288490188LL, 301, 420},
    {"Open Movie Big Buck Bunny 720p", "Video", 276824064LL, 455, 512},
    {"Open Movie Elephants Dream", "Video", 429916160LL, 120, 180},
    {"Open Movie Tears of Steel", "Video", 770703360LL, 98, 140},
    {"Open Movie Cosmos Laundromat", "Video", 1073741824LL, 77, 96},
    {"Open Movie Spring", "Video", 536870912LL, 66, 90},
    {"Open Movie Agent 327", "Video", 314572800LL, 52, 70},
    {"Open Movie Caminandes", "Video", 157286400LL, 44, 61},
    {"Open Movie Glass Half", "Video", 104857600LL, 40, 55},
    {"Open Movie Coffee Run", "Video", 94371840LL, 31, 43},
    {"Open Movie Sprite Fright", "Video", 901775360LL, 29, 41},
    {"Free Music Collection Vol 1", "Music", 183500800LL, 210, 260},
    {"Free Music Collection Vol 2", "Music", 199229440LL, 190, 230},
    {"Free Music Live Session", "Music", 73400320LL, 50, 64},
    {"Public Domain Book Collection", "Book", 52428800LL, 150, 170},
    {"Public Domain Picture Archive", "Picture", 838860800LL, 88, 102},
    {"Open Game Art Pack", "Game", 262144000LL, 140, 160},
    {"Open Source Game Bundle", "Game", 1610612736LL, 130, 190},
    {"Anime Short Film Festival", "Anime", 471859200LL, 60, 75},
    {"TV Documentary Nature", "TV", 943718400LL, 70, 84},
    {"Linux Kernel Sources", "Software", 146800640LL, 330, 350},
    {"Office Suite Installer", "Software", 325058560LL, 260, 300},
    {"Sample Data Files", "Others", 10485760LL, 20, 22},
};

// Each title is also reduced by slugOf() to the id in its links, and demoWatch() finds the title
// again by that id. A new title therefore needs a slug that no other title gives.
const char* const WebVideoCatalogue[] = {
    "Sunset over the sea",          "City lights timelapse",   "Mountain hiking trip",
    "Cooking pasta at home",        "Guitar lesson for beginners", "Cat plays with a ball",
    "Sea waves in slow motion",     "Forest walk in autumn",   "Night sky timelapse",
    "River kayak adventure",        "Bread baking at home",    "Drum lesson for beginners",
    "Dog learns a trick",           "Desert road trip",        "Snow in the city",
    "Cats & Dogs",
};

// A 1x1 PNG: the demo site's favicon and preview pictures.
const unsigned char DemoPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4,
    0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00,
    0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE,
    0x42, 0x60, 0x82,
};

// Keeps ASCII letters and digits and turns each run of other characters into one underscore: "Cats
// & Dogs" becomes "Cats_Dogs". With the cut at 32 characters, the slug of any non-empty name
// passes isDemoName(), so generated links are accepted when they come back.
QString slugOf(const QString& name)
{
    QString slug;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            slug += c;
        else if (!slug.endsWith(QLatin1Char('_')))
            slug += QLatin1Char('_');
    }
    return slug.left(32);
}

// The prefix counts bytes, not characters, so text has to be UTF-8 before it gets here. "name"
// becomes "4:name".
QByteArray bencodeString(const QByteArray& s)
{
    return QByteArray::number(s.size()) + ':' + s;
}

// Decides by the last suffix, whatever its case, so "A.PNG" is a PNG picture. An unknown or absent
// suffix gives the generic binary type.
QByteArray contentTypeFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("css"))
        return "text/css; charset=utf-8";
    if (suffix == QLatin1String("js"))
        return "application/javascript; charset=utf-8";
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("xml") || suffix == QLatin1String("vrlxml"))
        return "text/xml; charset=utf-8";
    return "application/octet-stream";
}

Response json(int status, const QJsonDocument& doc)
{
    return Response::text(status, doc.toJson(QJsonDocument::Compact), "application/json");
}

Response jsonError(int status, const QString& message)
{
    return json(status, QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}));
}

// Forty hexadecimal digits are the 20 bytes of a SHA-1 hash. Both cases are accepted here;
// comments() has already changed the text to upper case.
bool isInfoHash(const QString& hash)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    return hex.match(hash).hasMatch();
}

} // namespace

// The size is passed explicitly because the picture contains zero bytes, at which a constructor
// for C strings would stop.
QByteArray demoPng()
{
    return QByteArray(reinterpret_cast<const char*>(DemoPng), int(sizeof DemoPng));
}

// Filters names taken from a URL. The pattern has no slash, dot, quote or angle bracket, and
// demoWatch() relies on that when it puts the id into markup and script without escaping. The
// limit of 32 must stay at least as large as the cut in slugOf().
bool isDemoName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return pattern.match(name).hasMatch();
}

// Builds repeatable filler by hashing in a chain: the first 20 bytes are the SHA-1 of the name and
// each further block is the SHA-1 of the one before. For a length of 50, three blocks make 60
// bytes, which are cut to 50. A shorter result is a prefix of a longer one for the same name.
QByteArray demoContent(const QString& name, int length)
{
    QByteArray data;
    data.reserve(length);
    QByteArray block = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    while (data.size() < length) {
        data += block;
        block = QCryptographicHash::hash(block, QCryptographicHash::Sha1);
    }
    data.truncate(length);
    return data;
}

// The 13 header bytes are followed by 65536 bytes of filler, 65549 in all. The filler isn't made
// of FLV tags, so only the start has the format. The "flv:" prefix keeps the bytes different from
// the torrent content of the same name.
QByteArray demoFlv(const QString& id)
{
    // FLV signature, version 1, audio and video, header size 9, first previous-tag size 0.
    static const char header[] = {'F', 'L', 'V', 1, 5, 0, 0, 0, 9, 0, 0, 0, 0};
    return QByteArray(header, sizeof header) + demoContent(QStringLiteral("flv:") + id, 64 * 1024);
}

// Describes a single made-up file of 2 * 16384 + 1000 = 33768 bytes. The same name gives the same
// info dictionary each time, and so the same info hash, whatever the announce URL is, as that lies
// outside the dictionary.
QByteArray demoTorrentFile(const QString& name, const QString& announceUrl)
{
    const int pieceLength = 16 * 1024;
    const QByteArray content = demoContent(QStringLiteral("torrent:") + name, 2 * pieceLength + 1000);
    QByteArray pieces;
    // Three rounds, at offsets 0, 16384 and 32768. In the last one mid() returns just the
    // remaining 1000 bytes, so `pieces` ends up with three hashes of 20 bytes.
    for (int offset = 0; offset < content.size(); offset += pieceLength)
        pieces += QCryptographicHash::hash(content.mid(offset, pieceLength), QCryptographicHash::Sha1);
    const QByteArray fileName = name.toUtf8() + ".bin";
    // Bencoded dictionaries need their keys in sorted order: length, name, piece length, pieces,
    // and announce before info in the outer one. Any change to these fields also changes the info
    // hash, by which a torrent is identified.
    QByteArray info = "d";
    info += bencodeString("length") + 'i' + QByteArray::number(content.size()) + 'e';
    info += bencodeString("name") + bencodeString(fileName);
    info += bencodeString("piece length") + 'i' + QByteArray::number(pieceLength) + 'e';
    info += bencodeString("pieces") + bencodeString(pieces);
    info += 'e';
    QByteArray torrent = "d";
    torrent += bencodeString("announce") + bencodeString(announceUrl.toUtf8());
    torrent += bencodeString("info") + info;
    torrent += 'e';
    return torrent;
}

// The root is resolved once, here. If the folder doesn't exist at this moment the canonical path
// stays empty, and staticFile() answers 404 for every path even if the folder is created later.
Site::Site(const Options& options)
    : m_options(options)
{
    initSiteResources();
    if (!m_options.root.isEmpty())
        m_rootCanonical = QFileInfo(m_options.root).canonicalFilePath();
}

// HEAD is treated like GET throughout, and the connection leaves out the body when it sends the
// reply. The order matters: the path is checked before anything uses it, and the static files come
// last because they take whatever no earlier test has matched.
Response Site::handle(const Request& request, const QString& baseUrl)
{
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        Response r = Response::text(405, "Method Not Allowed\n");
        r.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD, POST")));
        return r;
    }
    const QString& path = request.path;
    if (!isSafePath(path))
        return Response::notFound();

    const QString views = QString::fromLatin1(ViewsPrefix);
    if (path == views + QLatin1String("/sview.vrlr"))
        return bundle();
    if (path == QLatin1String("/vrl/z_vrl_z/separate_scripts/vrlselfip.php"))
        return selfIp(request);
    if (path == QLatin1String("/vrl/z_vrl_z/vorla/update/mac/update.vrlxml"))
        return updateDocument();
    if (path == QLatin1String("/vrl/pub/geo/vrllocation.php"))
        return geoLocation(request);
    if (path == QLatin1String("/vrl/pub/search/bt.json"))
        return search(request, false, baseUrl);
    if (path == QLatin1String("/vrl/pub/search/webvid.json"))
        return search(request, true, baseUrl);
    if (path == QLatin1String("/vrl/pub/comments"))
        return comments(request);
    if (path == QLatin1String("/vrl/pub/demo/favicon.png"))
        return Response::text(200, demoPng(), "image/png");
    const QString previewPrefix = QStringLiteral("/vrl/pub/demo/preview/");
    // The prefix ends in a slash and the suffix starts with a dot, so the two can't overlap and
    // chopped(4) removes exactly ".png". A path with nothing between them gives an empty name,
    // which isDemoName() rejects.
    if (path.startsWith(previewPrefix) && path.endsWith(QLatin1String(".png")))
        return isDemoName(path.mid(previewPrefix.size()).chopped(4)) ? Response::text(200, demoPng(), "image/png")
                                                                      : Response::notFound();
    if (path == QLatin1String("/vrl/pub/demo/watch"))
        return demoWatch(request, baseUrl);
    const QString mediaPrefix = QStringLiteral("/vrl/pub/demo/media/");
    if (path.startsWith(mediaPrefix) && path.endsWith(QLatin1String(".flv"))) {
        const QString id = path.mid(mediaPrefix.size()).chopped(4);
        return isDemoName(id) ? demoMedia(id) : Response::notFound();
    }
    const QString torrentPrefix = QStringLiteral("/vrl/pub/demo/torrents/");
    if (path.startsWith(torrentPrefix) && path.endsWith(QLatin1String(".torrent"))) {
        // Eight characters for ".torrent": "/vrl/pub/demo/torrents/Sample_Data_Files.torrent"
        // gives "Sample_Data_Files".
        const QString name = path.mid(torrentPrefix.size()).chopped(8);
        return isDemoName(name) ? demoTorrent(name, baseUrl) : Response::notFound();
    }
    // Only static files are left at this point, and they can't be posted to. A new endpoint that
    // accepts POST has to be matched above this line.
    if (request.method == "POST")
        return Response::text(405, "Method Not Allowed\n");
    return staticFile(path == QLatin1String("/") ? QStringLiteral("/index.html") : path);
}

// Reads from the compiled-in resources or from the configured root, never from both: a file absent
// from the root isn't looked up in the resources. Directories and unreadable files give 404 like
// missing ones.
Response Site::staticFile(const QString& path) const
{
    QString filePath;
    if (m_options.root.isEmpty()) {
        filePath = QLatin1String(CompiledSite) + path;
    } else {
        if (m_rootCanonical.isEmpty())
            return Response::notFound();
        // Links inside the folder must not lead out of it.
        const QString canonical = QFileInfo(m_rootCanonical + path).canonicalFilePath();
        // An empty canonical path means the file doesn't exist. The slash added to the root
        // matters: without it, a root of "/srv/site" would also admit "/srv/site-old/page.html".
        if (canonical.isEmpty() || !canonical.startsWith(m_rootCanonical + QLatin1Char('/')))
            return Response::notFound();
        filePath = canonical;
    }
    QFileInfo info(filePath);
    if (!info.isFile())
        return Response::notFound();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Response::notFound();
    // The type follows the requested path, not the resolved one, so a link "a.html" that points to
    // "b.txt" is sent as HTML.
    return Response::text(200, file.readAll(), contentTypeFor(path));
}

// The file is opened anew for each request, so a rebuilt bundle is served without a restart. A
// missing one gives 404.
Response Site::bundle() const
{
    const QString path = m_options.bundleFile.isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/sview.vrlr")
                             : m_options.bundleFile;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Response::notFound();
    return Response::text(200, file.readAll(), "application/octet-stream");
}

Response Site::selfIp(const Request& request) const
{
    const QByteArray unknown = "@[vrl]@##@[vrl]@";
    if (request.method != "POST")
        return Response::text(200, unknown);
    // QUrlQuery leaves "+" alone, whereas HTML forms use it for a space. Replacing it before the
    // decoding keeps a real plus sign, which arrives as %2B: "a+b%2Bc" is read as "a b+c".
    const QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1String("%20")));
    if (form.queryItemValue(QStringLiteral("checkphrase"), QUrl::FullyDecoded) != QLatin1String(SelfIpPhrase))
        return Response::text(200, unknown);
    // The server listens on the loopback address only, so without the option the caller gets a
    // loopback address.
    const QString address = m_options.selfIp.isEmpty() ? request.peer.toString() : m_options.selfIp;
    if (address.isEmpty())
        return Response::text(200, unknown);
    return Response::text(200, "@[vrl]@selfip=>" + address.toUtf8() + "@[vrl]@");
}

// The version is a plain integer attribute; the default option gives Version="135".
Response Site::updateDocument() const
{
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VorlaUpdate><Product Version=\""
                            + QByteArray::number(m_options.updateVersion) + "\"/></VorlaUpdate>\n";
    return Response::text(200, body, "text/xml; charset=utf-8");
}

// Shows the two query values as they came, with no lookup or validation. They are escaped because
// they go into markup; a missing one leaves its span empty.
Response Site::geoLocation(const Request& request) const
{
    const QString ip = request.query.queryItemValue(QStringLiteral("ip"), QUrl::FullyDecoded);
    const QString domain = request.query.queryItemValue(QStringLiteral("domain"), QUrl::FullyDecoded);
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Location</title></head><body>\n"
                      "<h1>Peer location</h1>\n<p>Address: <span id=\"ip\">"
                      + htmlEscape(ip) + "</span></p>\n<p>Domain: <span id=\"domain\">" + htmlEscape(domain)
                      + "</span></p>\n<p>This local test server has no map; the program shows this page in its "
                        "location window.</p>\n</body></html>\n";
    return Response::text(200, page, "text/html; charset=utf-8");
}

// Finds the query anywhere in a name, ignoring case, and an empty query matches the whole
// catalogue. The ids and URLs in the results lead back to demoWatch() and demoTorrent(), so they
// must be built with slugOf() and the paths that handle() matches.
Response Site::search(const Request& request, bool webVideos, const QString& baseUrl) const
{
    const QString q = request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).trimmed();
    bool pageOk = true;
    const QString pageText = request.query.queryItemValue(QStringLiteral("page"));
    // Pages count from 0. A missing, negative or non-numeric page such as "2x" falls back to the
    // first one instead of failing.
    int page = pageText.isEmpty() ? 0 : pageText.toInt(&pageOk);
    if (!pageOk || page < 0)
        page = 0;

    // All matches are collected before the page is cut out, because `total` has to count those on
    // other pages as well.
    QJsonArray matches;
    if (webVideos) {
        for (const char* title : WebVideoCatalogue) {
            const QString name = QString::fromUtf8(title);
            if (!name.contains(q, Qt::CaseInsensitive))
                continue;
            const QString id = slugOf(name);
            matches.append(QJsonObject{
                {QStringLiteral("name"), name},
                {QStringLiteral("id"), id},
                {QStringLiteral("pageUrl"), baseUrl + QStringLiteral("/vrl/pub/demo/watch?v=") + id},
                {QStringLiteral("source"), QStringLiteral("demo")},
            });
        }
    } else {
        for (const BtItem& item : BtCatalogue) {
            const QString name = QString::fromUtf8(item.name);
            if (!name.contains(q, Qt::CaseInsensitive))
                continue;
            const QString slug = slugOf(name);
            const QString torrentUrl = baseUrl + QStringLiteral("/vrl/pub/demo/torrents/") + slug + QStringLiteral(".torrent");
            matches.append(QJsonObject{
                {QStringLiteral("name"), name},
                {QStringLiteral("category"), QString::fromLatin1(item.category)},
                {QStringLiteral("size"), double(item.size)},
                {QStringLiteral("seeds"), item.seeds},
                {QStringLiteral("users"), item.users},
                {QStringLiteral("torrentUrl"), torrentUrl},
            });
        }
    }
    QJsonArray results;
    // "open movie" has 11 matches in the BT catalogue: page 0 takes indexes 0 to 9 and page 1 only
    // index 10. From page 2 on the results are empty while `total` is still 11.
    for (int i = page * ResultsPerPage; i < matches.size() && i < (page + 1) * ResultsPerPage; ++i)
        results.append(matches.at(i));
    QJsonObject answer{
        {QStringLiteral("query"), q},
        {QStringLiteral("page"), page},
        {QStringLiteral("pageSize"), ResultsPerPage},
        {QStringLiteral("total"), matches.size()},
        {QStringLiteral("results"), results},
    };
    return json(200, QJsonDocument(answer));
}

// A POST adds a comment and any other method lists them. The hash is changed to upper case first,
// so both spellings of one hash share a list. Comments live in memory only and go away with the
// Site.
Response Site::comments(const Request& request)
{
    const QString hash = request.query.queryItemValue(QStringLiteral("hash")).toUpper();
    if (!isInfoHash(hash))
        return jsonError(400, QStringLiteral("hash must be 40 hexadecimal digits"));

    if (request.method != "POST") {
        ApGlobals::ApMutexLocker lock(&m_mutex);
        QJsonArray list;
        // value() returns an empty list for an unknown hash without adding it to the map, so
        // reading doesn't use up any of the MaxCommentHashes places.
        for (const Comment& c : m_comments.value(hash)) {
            list.append(QJsonObject{
                {QStringLiteral("name"), c.name},
                {QStringLiteral("website"), c.website},
                {QStringLiteral("rating"), c.rating},
                {QStringLiteral("comment"), c.comment},
                {QStringLiteral("time"), c.time},
            });
        }
        return json(200, QJsonDocument(list));
    }

    // Plus signs stand for spaces here too, as in selfIp(), and have to be replaced before the
    // values are decoded.
    const QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1String("%20")));
    Comment c;
    c.name = form.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded).trimmed();
    c.website = form.queryItemValue(QStringLiteral("website"), QUrl::FullyDecoded).trimmed();
    c.comment = form.queryItemValue(QStringLiteral("comment"), QUrl::FullyDecoded).trimmed();
    bool ratingOk = false;
    c.rating = form.queryItemValue(QStringLiteral("rating")).toInt(&ratingOk);
    // The text was trimmed above, so a name made of blanks counts as empty. The lengths here and
    // below are in UTF-16 units, so a character outside the basic plane counts as two.
    if (c.name.isEmpty() || c.name.size() > 64)
        return jsonError(400, QStringLiteral("name must have 1 to 64 characters"));
    if (c.website.size() > 200)
        return jsonError(400, QStringLiteral("website must have at most 200 characters"));
    // A missing rating fails in toInt() and is refused here along with those out of range.
    if (!ratingOk || c.rating < 1 || c.rating > 5)
        return jsonError(400, QStringLiteral("rating must be 1 to 5"));
    if (c.comment.isEmpty() || c.comment.size() > 2000)
        return jsonError(400, QStringLiteral("comment must have 1 to 2000 characters"));
    c.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);

    // The limits are checked and the comment is appended under one lock, so posts arriving
    // together can't exceed them.
    ApGlobals::ApMutexLocker lock(&m_mutex);
    // Has to come before the operator[] below, which creates a list for a hash it doesn't know. A
    // hash that already has comments is still accepted when the map is full.
    if (!m_comments.contains(hash) && m_comments.size() >= MaxCommentHashes)
        return jsonError(400, QStringLiteral("too many commented files"));
    QList<Comment>& list = m_comments[hash];
    if (list.size() >= MaxCommentsPerHash)
        return jsonError(400, QStringLiteral("too many comments for this file"));
    list.append(c);
    // `stored` is the number of comments for this hash after the addition, so the first one
    // returns 1.
    return json(201, QJsonDocument(QJsonObject{{QStringLiteral("stored"), list.size()}}));
}

// Accepts any well-formed id, not just those from the catalogue. The media link is built from the
// same id, so it passes the check in handle() when it is followed.
Response Site::demoWatch(const Request& request, const QString& baseUrl) const
{
    const QString id = request.query.queryItemValue(QStringLiteral("v"));
    if (!isDemoName(id))
        return Response::notFound();
    const QByteArray mediaUrl = (baseUrl + QStringLiteral("/vrl/pub/demo/media/") + id + QStringLiteral(".flv")).toUtf8();
    // A catalogue video shows its own title (entities escaped); any other name a made-up one.
    QString title = QStringLiteral("Demo video ") + id;
    // The URL carries only the slug, so each title is reduced again and compared: "Cats_Dogs"
    // finds "Cats & Dogs". An unknown id keeps the made-up title.
    for (const char* name : WebVideoCatalogue) {
        if (slugOf(QString::fromUtf8(name)) == id)
            title = QString::fromUtf8(name);
    }
    // The title may hold markup characters and is escaped once for both places it is used in.
    const QByteArray heading = htmlEscape(title);
    const QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading
                            + "</title></head><body>\n<h1 id=\"video-title\">" + heading
                            + "</h1>\n<p>Media: <a id=\"media\" href=\"" + mediaUrl + "\">" + mediaUrl
                            + "</a></p>\n<script>var mediaUrl = \"" + mediaUrl + "\";</script>\n</body></html>\n";
    return Response::text(200, page, "text/html; charset=utf-8");
}

Response Site::demoMedia(const QString& id) const
{
    return Response::text(200, demoFlv(id), "video/x-flv");
}

// Works for any name that isDemoName() accepts. The announce URL carries the port of the running
// server, so the file may differ between runs while its info hash stays the same.
Response Site::demoTorrent(const QString& name, const QString& baseUrl) const
{
    return Response::text(200, demoTorrentFile(name, baseUrl + QStringLiteral("/announce")),
                          "application/x-bittorrent");
}

} // namespace VendorServer
