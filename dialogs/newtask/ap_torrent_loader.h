#pragma once
// Reads and checks a torrent file before any task exists: the size limit, the bencoding and the
// BitTorrent library's own checks. Shared by the torrent file page, the silent set-up and the
// intake's check of a dropped or opened file.

#include <QString>

#include <libtorrent/fwd.hpp>

#include <memory>
#include <vector>

struct ApLoadedTorrent
{
    enum Status { Loaded, TooLarge, Empty, NotBencoded, LibraryError };

    Status status = Empty;
    QString libraryText; // the library's description of a LibraryError
    std::shared_ptr<const lt::torrent_info> info;
    // Top-level keys a torrent generator may add beside "info".
    bool hasPublisher = false;
    QString publisher;
    bool hasPublisherUrl = false;
    QString publisherUrl;

    bool ok() const { return status == Loaded; }
    // The translated message of a refusal (context "ApNewTaskDialog"); empty when loaded.
    QString message() const;
};

namespace ApTorrentLoader {
// The limit of a torrent file chosen by the user or fetched from a URL.
inline constexpr qint64 PageMaxBytes = 30000000;
// The limit of a torrent file set up without the dialog.
inline constexpr qint64 SilentMaxBytes = 5000000;

ApLoadedTorrent load(const QString& path, qint64 maxBytes);
// A torrent file's bytes, read by the caller (an empty one is Empty).
ApLoadedTorrent decode(const std::vector<char>& bytes);
} // namespace ApTorrentLoader
