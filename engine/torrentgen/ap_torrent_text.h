#pragma once
// The bencoded text of a v1 torrent, written straight from the listed files and the piece
// hashes: for a tree of many small files this is many times cheaper than building the
// library's file list and entry tree and encoding those.
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

struct ApTorrentTextParams
{
    // (name in the torrent, size) in torrent order: a file's name alone, or the folder's
    // name, '/', the path below it.
    const std::vector<std::pair<std::string, std::int64_t>>* files = nullptr;
    int pieceLength = 0;
    // 20 bytes per piece.
    std::string pieceHashes;
    // Empty entries and repeats are left out; all in one tier.
    std::vector<std::string> trackers;
    std::vector<std::string> webSeeds;
    std::vector<std::pair<std::string, int>> nodes;
    std::string comment;
    std::string creator;
    std::string publisher;
    std::string publisherUrl;
    std::time_t creationDate = 0;
    bool privateFlag = false;
};

std::vector<char> apTorrentText(const ApTorrentTextParams& params);
