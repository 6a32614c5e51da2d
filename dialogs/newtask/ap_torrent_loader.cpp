/*
 * Turns a torrent file, or its bytes, into a parsed torrent or a reason for refusal. load() checks
 * the size before it reads anything and passes the bytes to decode(), which decodes the bencoding
 * and then has libtorrent build its torrent_info. Each step that fails sets a status and returns
 * early, and message() turns that status into text for the user.
 */
#include "dialogs/newtask/ap_torrent_loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/torrent_info.hpp>

#include <exception>
#include <vector>

namespace {
QString fromUtf8(const lt::string_view text)
{
    // A string_view need not end in a null byte, so the length is passed along.
    return QString::fromUtf8(text.data(), int(text.size()));
}
} // namespace

QString ApLoadedTorrent::message() const
{
    switch (status) {
    case Loaded:
        return QString();
    case TooLarge:
        return QCoreApplication::translate("ApNewTaskDialog", "File too large. Please check if it is a valid Torrent.");
    case Empty:
        return QCoreApplication::translate("ApNewTaskDialog", "File is empty. Please check if it is a valid Torrent.");
    case NotBencoded:
        return QCoreApplication::translate("ApNewTaskDialog",
                                           "This is not a valid Torrent file. Please choose another one.");
    // Leaves the switch for the one message that includes the library's own text.
    case LibraryError:
        break;
    }
    return QCoreApplication::translate("ApNewTaskDialog", "Error loading Torrent: %1").arg(libraryText);
}

ApLoadedTorrent ApTorrentLoader::load(const QString& path, qint64 maxBytes)
{
    ApLoadedTorrent result;
    const QFileInfo file(path);
    // A missing path or a folder counts as size 0 and is reported as Empty.
    const qint64 size = file.isFile() ? file.size() : 0;
    // The limit itself is allowed: with PageMaxBytes, 30000000 bytes pass and 30000001 are
    // TooLarge, before any memory is taken.
    if (size > maxBytes) {
        result.status = ApLoadedTorrent::TooLarge;
        return result;
    }
    if (size == 0) {
        result.status = ApLoadedTorrent::Empty;
        return result;
    }
    // An unreadable file leaves zeros, which fail to decode.
    std::vector<char> buffer;
    try {
        buffer.assign(size_t(size), '\0');
    } catch (const std::exception& e) {
        result.status = ApLoadedTorrent::LibraryError;
        result.libraryText = QString::fromLocal8Bit(e.what());
        return result;
    }
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        in.read(buffer.data(), size);
    return decode(buffer);
}

ApLoadedTorrent ApTorrentLoader::decode(const std::vector<char>& buffer)
{
    ApLoadedTorrent result;
    if (buffer.empty())
        return result; // Empty
    try {
        lt::error_code ec;
        int errorPos = 0;
        // The last two arguments cap the nesting depth at 1000 and the number of tokens at
        // 3000000; input beyond either is an error and so NotBencoded. The nodes point into
        // `buffer`, which must stay alive while they are used.
        const lt::bdecode_node root = lt::bdecode(buffer, ec, &errorPos, 1000, 3000000);
        if (ec) {
            result.status = ApLoadedTorrent::NotBencoded;
            return result;
        }
        if (root.type() == lt::bdecode_node::dict_t) {
            const lt::bdecode_node url = root.dict_find_string("publisher-url");
            // The node is empty when the key is missing or is not a string; a present but empty
            // string still sets the flag.
            result.hasPublisherUrl = bool(url);
            if (url)
                result.publisherUrl = fromUtf8(url.string_value());
            const lt::bdecode_node publisher = root.dict_find_string("publisher");
            result.hasPublisher = bool(publisher);
            if (publisher)
                result.publisher = fromUtf8(publisher.string_value());
        }
        // ec is clear here, since a decoding error has returned already. This overload reports a
        // refused torrent through ec, for instance a root that is no dictionary.
        auto info = std::make_shared<lt::torrent_info>(root, ec);
        if (ec) {
            result.status = ApLoadedTorrent::LibraryError;
            result.libraryText = QString::fromStdString(ec.message());
            return result;
        }
        result.info = std::move(info);
        // Set after info, so ok() implies that info is not null. Anything thrown earlier ends as a
        // LibraryError below.
        result.status = ApLoadedTorrent::Loaded;
    } catch (const lt::system_error& e) {
        result.status = ApLoadedTorrent::LibraryError;
        result.libraryText = QString::fromLocal8Bit(e.what());
    } catch (const std::exception& e) {
        result.status = ApLoadedTorrent::LibraryError;
        result.libraryText = QString::fromLocal8Bit(e.what());
    }
    return result;
}
