#pragma once
// A BitTorrent peer for tests: its own session listening on 127.0.0.1 (no port mapping,
// local discovery or DHT), seeding a v1 torrent made from generated files.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <libtorrent/fwd.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/sha1_hash.hpp>
#include <libtorrent/socket.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <memory>
#include <vector>

class BtTestPeer
{
public:
    struct File
    {
        QString path; // below the torrent's root folder, "/" separated
        qint64 size = 0;
    };

    BtTestPeer();
    ~BtTestPeer();
    BtTestPeer(const BtTestPeer&) = delete;
    BtTestPeer& operator=(const BtTestPeer&) = delete;

    // Settings for any test session: 127.0.0.1 on a free port, the four network services
    // off, quick reconnects and several connections from one address allowed.
    static lt::settings_pack loopbackSettings();

    // session.get_torrents(): the library fills the list in its network thread and hands it
    // back under its own lock, unseen by a sanitizer build; this returns a copy made and the
    // library's list freed unchecked (ApGlobals::ApTsanUnchecked).
    static std::vector<lt::torrent_handle> torrentsOf(lt::session& session);

    // The generated content of file index i of a torrent (deterministic, size bytes).
    static QByteArray fileContent(int index, qint64 size);

    // Writes the files below folder/name (one file named by name itself when files holds
    // a single entry with an empty path), makes a v1 torrent of them with the given
    // trackers (tier = list index unless tiers are given), writes it to
    // folder/name.torrent and seeds it. False on any failure.
    bool seed(const QString& folder, const QString& name, const QList<File>& files, int pieceSize = 16384,
              const QStringList& trackers = {}, const QList<int>& tiers = {});
    bool waitUntilSeeding(int timeoutMs);
    // Sends at most bytesPerSecond in all, also to peers on 127.0.0.1, so that a download
    // from it runs for a while.
    void limitUploads(int bytesPerSecond);

    QString torrentFilePath() const { return m_torrentFile; }
    // The seeded content: the root folder, or the single file.
    QString contentPath() const { return m_contentPath; }
    QByteArray torrentBytes() const { return m_torrentBytes; }
    lt::sha1_hash infoHash() const { return m_infoHash; }
    QString infoHashHex() const;
    quint16 port() const;
    lt::tcp::endpoint endpoint() const;
    // "magnet:?xt=urn:btih:<hash>&dn=<name>", with "&x.pe=127.0.0.1:<port>" when asked.
    QString magnetUri(bool withPeer) const;

    lt::session& session() { return *m_session; }
    lt::torrent_handle handle() const { return m_handle; }

private:
    std::unique_ptr<lt::session> m_session;
    lt::torrent_handle m_handle;
    QString m_name;
    QString m_torrentFile;
    QString m_contentPath;
    QByteArray m_torrentBytes;
    lt::sha1_hash m_infoHash;
};
