/*
 * Builds the bencoded bytes of a torrent in memory. apTorrentText settles the tracker list and the
 * torrent's name first, then sends every key and value through Writer, which appends to one output
 * vector. The order of the calls is the order of the bytes, and each open needs its close.
 * params.files must point to a list with at least one entry, in the order in which the pieces were
 * hashed, because readers map pieces to files by that order.
 */
#include "engine/torrentgen/ap_torrent_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Appends bencoded values to a vector it does not own. It neither sorts keys nor checks nesting;
// both are up to the caller.
class Writer
{
public:
    explicit Writer(std::vector<char>& out)
        : m_out(out)
    {
    }

    void text(const char* data, std::size_t size)
    {
        // The length counts bytes, not characters: "info" becomes "4:info". With the size given,
        // binary data may hold zero bytes.
        number(std::int64_t(size));
        m_out.push_back(':');
        m_out.insert(m_out.end(), data, data + size);
    }
    void text(const std::string& value) { text(value.data(), value.size()); }
    void key(const char* name) { text(name, std::strlen(name)); }
    void integer(std::int64_t value)
    {
        m_out.push_back('i');
        number(value);
        m_out.push_back('e');
    }
    void open(char kind) { m_out.push_back(kind); }
    void close() { m_out.push_back('e'); }

private:
    void number(std::int64_t value)
    {
        // The longest 64-bit value takes 20 characters with its sign, plus the terminating zero.
        char digits[24];
        const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
        m_out.insert(m_out.end(), digits, digits + length);
    }

    std::vector<char>& m_out;
};

} // namespace

std::vector<char> apTorrentText(const ApTorrentTextParams& params)
{
    const auto& files = *params.files;
    std::vector<std::string> trackers;
    for (const std::string& tracker : params.trackers) {
        // Repeats are dropped but the order is kept, as the first tracker left becomes "announce".
        if (!tracker.empty() && std::find(trackers.begin(), trackers.end(), tracker) == trackers.end())
            trackers.push_back(tracker);
    }
    // A single file named alone is the torrent; anything else is a folder of files.
    const bool folder = files.size() != 1 || files.front().first.find('/') != std::string::npos;
    const std::string& first = files.front().first;
    // Taken from the first entry only, so all entries must share one top folder: "Music/a.mp3"
    // gives "Music".
    const std::string name = folder ? first.substr(0, first.find('/')) : first;

    std::size_t estimate = params.pieceHashes.size() + 1024;
    for (const auto& file : files)
        estimate += file.first.size() + 48;
    std::vector<char> out;
    out.reserve(estimate);
    Writer w(out);

    // Keys in byte order, as bencoding requires.
    w.open('d');
    if (!trackers.empty()) {
        w.key("announce");
        w.text(trackers.front());
    }
    if (trackers.size() > 1) {
        w.key("announce-list");
        w.open('l');
        // The outer list holds tiers; all trackers go into a single one.
        w.open('l');
        for (const std::string& tracker : trackers)
            w.text(tracker);
        w.close();
        w.close();
    }
    if (!params.comment.empty()) {
        w.key("comment");
        w.text(params.comment);
    }
    if (!params.creator.empty()) {
        w.key("created by");
        w.text(params.creator);
    }
    if (params.creationDate != 0) {
        w.key("creation date");
        w.integer(params.creationDate);
    }

    // The SHA-1 of this dictionary's bytes identifies a v1 torrent, so any change between here and
    // its close makes a different torrent. The keys outside it can change freely.
    w.key("info");
    w.open('d');
    if (folder) {
        w.key("files");
        w.open('l');
        for (const auto& file : files) {
            w.open('d');
            w.key("length");
            w.integer(file.second);
            w.key("path");
            w.open('l');
            // The folder's own name is the torrent's name, not part of the path.
            std::size_t start = file.first.find('/') + 1;
            // Each path component becomes a string of its own: "Music/CD1/a.mp3" starts at 6 and
            // gives "CD1", then "a.mp3".
            for (;;) {
                const std::size_t end = file.first.find('/', start);
                const std::size_t stop = end == std::string::npos ? file.first.size() : end;
                w.text(file.first.data() + start, stop - start);
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            w.close();
            w.close();
        }
        w.close();
    } else {
        w.key("length");
        w.integer(files.front().second);
    }
    w.key("name");
    w.text(name);
    w.key("piece length");
    w.integer(params.pieceLength);
    w.key("pieces");
    // Raw digests joined without separators, 20 bytes for each piece in a v1 torrent.
    w.text(params.pieceHashes);
    // Inside "info", so setting the flag changes the torrent's identity.
    if (params.privateFlag) {
        w.key("private");
        w.integer(1);
    }
    w.close();

    if (!params.nodes.empty()) {
        w.key("nodes");
        w.open('l');
        for (const auto& node : params.nodes) {
            w.open('l');
            w.text(node.first);
            w.integer(node.second);
            w.close();
        }
        w.close();
    }
    w.key("publisher");
    // Written even when empty, as "0:", unlike the comment and creator above.
    w.text(params.publisher);
    w.key("publisher-url");
    w.text(params.publisherUrl);
    // One web seed is written as a plain string, several as a list, and none leaves the key out.
    if (params.webSeeds.size() == 1) {
        w.key("url-list");
        w.text(params.webSeeds.front());
    } else if (!params.webSeeds.empty()) {
        w.key("url-list");
        w.open('l');
        for (const std::string& seed : params.webSeeds)
            w.text(seed);
        w.close();
    }
    w.close();
    return out;
}
