#pragma once
// The peers page of the BitTorrent pane: one row per IPv4 peer among the first 200 of the
// torrent's peer list, rebuilt for a newly shown task and merged in place afterwards, with
// the context menu to look a peer up, block it or lift every block. It is fed peer lists
// (value copies read from the engine) and keeps nothing of the task.
#include "engine/ap_globals.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

#include <libtorrent/fwd.hpp>

namespace Ui {
class MainWindow;
}
class ApPaneHost;

class ApPeersPane
{
    // The pane's texts are the window's: one translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ApPeersPane(Ui::MainWindow& form, ApPaneHost& host);

    struct PeerStatus
    {
        QString text;
        QString icon; // empty: the status has no icon of its own
    };
    static PeerStatus peerStatus(const lt::peer_info& peer);
    // The peer's client program as the page names it; "-" when unknown.
    static QString peerClientName(const lt::peer_info& peer);
    // A row's key: "address:port" of an IPv4 peer, empty for any other.
    static QString peerKey(const lt::peer_info& peer);

    int findRow(const QString& key) const;
    void addRow(int row, const QString& key, const lt::peer_info& peer);
    void removeGonePeers(const std::vector<lt::peer_info>& peers);
    // Rebuilds the table from the first 200 peers, or merges them into the rows shown.
    void update(const std::vector<lt::peer_info>& peers, ApGlobals::Ui::DisplayMode mode);

    void showContextMenu();
    void lookUpSelectedPeer();
    void blockSelectedPeer();
    void unblockAll();

private:
    QString peerFlagIcon(const lt::peer_info& peer) const;
    QString selectedPeerAddress() const;

    Ui::MainWindow& m_form;
    ApPaneHost& m_host;
};
