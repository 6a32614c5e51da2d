// The peers page: rows from peer lists, their merge, and the page's context menu.
#include "mainwindow/panes/ap_peers_pane.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/panes/ap_pane_commands.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "widgets/ap_slice_progress_bar.h"

#include "core/ap_plugin_type.h"
#include "core/ap_program_start.h"
#include "core/ap_utilities.h"
#include "widgets/infodialog/ap_info_dialog.h"
#include "engine/ap_geo_location.h"

#include <QCursor>
#include <QHostAddress>
#include <QMenu>
#include <QSet>
#include <QTableWidget>

#include <libtorrent/error_code.hpp>
#include <libtorrent/peer_info.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// Keeps a table of peers in step with lists of lt::peer_info. Everything enters through update: a
// rebuild empties the table and adds rows, while a merge drops rows whose peer is gone, refreshes
// those it finds and appends the rest. The "address:port" text in the first column is the only
// link between a row and its peer, so findRow and the menu actions read it back from the cell
// instead of keeping a peer list. The enum's numbers are the table's column positions and must
// match the form.
enum PeerColumn {
    KeyCell = 0, StatusCell = 1, TypeCell = 2, ClientCell = 3, SourceCell = 4, PiecesCell = 5,
    DownRateCell = 6, UpRateCell = 7, DownloadedCell = 8, UploadedCell = 9, DownLimitCell = 10, UpLimitCell = 11
};
// Limits by position in the peer list, not by rows: peers without a key use up a place too.
constexpr int ShownPeers = 200;
// Larger than ShownPeers so that rows do not come and go at the edge. A shown peer that slips from
// position 150 to 250 keeps its row, though its values stand still there; past 300 the row is
// removed.
constexpr int KeptPeers = 300;

// Only -1 counts as unlimited; any other value, 0 included, is printed as a rate.
QString limitText(int limit)
{
    return limit == -1 ? ApPeersPane::tr("Unlimited") : ApUtilities::parseDataRate(float(limit), 'f', 2);
}

// Per-peer limits are deprecated in this libtorrent but still reported.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int peerDownloadLimit(const lt::peer_info& peer)
{
    return peer.download_limit;
}

int peerUploadLimit(const lt::peer_info& peer)
{
    return peer.upload_limit;
}
#pragma GCC diagnostic pop

QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString peerSource(const lt::peer_info& peer)
{
    // The source is a set of bits, as a peer can be learned in several ways; the first match wins.
    // A peer known from both tracker and DHT shows "Tracker".
    if (peer.source & lt::peer_info::tracker)
        return ApPeersPane::tr("Tracker");
    if (peer.source & lt::peer_info::dht)
        return ApPeersPane::tr("DHT network");
    if (peer.source & lt::peer_info::pex)
        return ApPeersPane::tr("Peer exchange");
    if (peer.source & lt::peer_info::lsd)
        return ApPeersPane::tr("Local network");
    if (peer.source & lt::peer_info::resume_data)
        return ApPeersPane::tr("Cache");
    return QStringLiteral("-");
}

QString peerType(const lt::peer_info& peer)
{
    if (peer.connection_type & lt::peer_info::standard_bittorrent)
        return ApPeersPane::tr("BT Client");
    if (peer.connection_type & lt::peer_info::web_seed)
        return ApPeersPane::tr("Web Seed");
    // Any other kind of connection leaves the cell empty.
    return QString();
}

// A peer key's address part.
QString keyAddress(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.first();
}

} // namespace

ApPeersPane::ApPeersPane(Ui::MainWindow& form, ApPaneHost& host) : m_form(form), m_host(host) {}

ApPeersPane::PeerStatus ApPeersPane::peerStatus(const lt::peer_info& peer)
{
    struct Rule
    {
        lt::peer_flags_t flag;
        const char* text;
        const char* icon;
    };
    // The order is the priority: several flags are often set at once and the loop stops at the
    // first match, so a seed that is also choked shows "Seeding". The texts are only marked for
    // translation here and are translated at each call, since the table is built once.
    static const Rule rules[] = {
        {lt::peer_info::seed, QT_TR_NOOP("Seeding"), ":/icons/upload.png"},
        {lt::peer_info::connecting, QT_TR_NOOP("Connecting..."), ":/icons/wave.png"},
        {lt::peer_info::choked, QT_TR_NOOP("You choked peer"), ":/icons/cross_blue.png"},
        {lt::peer_info::remote_choked, QT_TR_NOOP("Peer choked you"), ":/icons/cross.png"},
        {lt::peer_info::remote_interested, QT_TR_NOOP("Peer interested in your file"), nullptr},
        {lt::peer_info::interesting, QT_TR_NOOP("You interested in peer's file"), nullptr},
        {lt::peer_info::handshake, QT_TR_NOOP("Protocol handshake"), nullptr},
        {lt::peer_info::local_connection, QT_TR_NOOP("Outward connection"), nullptr},
        {lt::peer_info::upload_only, QT_TR_NOOP("Peer in upload mode"), ":/icons/upload.png"},
    };
    // Stands when none of the flags in the table is set.
    PeerStatus status{tr("Queuing"), QStringLiteral(":/icons/queue.png")};
    for (const Rule& rule : rules) {
        if (peer.flags & rule.flag) {
            status.text = tr(rule.text);
            status.icon = rule.icon ? QString::fromLatin1(rule.icon) : QString();
            break;
        }
    }
    // Encryption is added to the status found above, not put in its place, but its icon does
    // replace the other one: an encrypted seed reads "Seeding [Encrypted]" with the encryption
    // icon.
    if (peer.flags & lt::peer_info::rc4_encrypted) {
        status.text += tr(" [Encrypted]");
        status.icon = QStringLiteral(":/icons/encrypted.png");
    }
    return status;
}

QString ApPeersPane::peerClientName(const lt::peer_info& peer)
{
    const std::string& id = peer.pid.to_string();
    // The size check comes first because the next line reads four characters from offset 3
    // straight out of the buffer.
    if (id.size() >= 8 && id.compare(0, 3, "-VL") == 0) {
        const QString digits = QString::fromLatin1(id.data() + 3, 4);
        bool numeric = true;
        for (const QChar c : digits)
            numeric = numeric && c.isDigit();
        if (!numeric)
            return QStringLiteral("Vorla");
        QString version = QStringLiteral("%1.%2.%3").arg(digits.at(0)).arg(digits.at(1)).arg(digits.at(2));
        if (digits.at(3) != QLatin1Char('0'))
            version += QLatin1Char('.') + digits.at(3);
        return QStringLiteral("Vorla ") + version;
    }
    // The name comes from the remote peer: printable characters only, and not too long.
    QString client;
    for (const QChar c : QString::fromStdString(peer.client)) {
        // Format characters go as well as control characters, since those that set text direction
        // could reorder what the cell shows.
        if (!c.isNull() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            client += c;
    }
    client = client.left(64).trimmed();
    // Tested after the filtering, so a name made up only of dropped characters or spaces also ends
    // as "-".
    if (client.isEmpty() || client.startsWith(QLatin1String("Unknown")))
        return QStringLiteral("-");
    return client;
}

QString ApPeersPane::peerFlagIcon(const lt::peer_info& peer) const
{
    const QString question = QStringLiteral(":/icons/question.png");
    const ApGeoLocation* geo = m_host.commands().geoTable(false);
    // The IPv4 test has to come before to_v4() below, which throws for any other address. Without
    // a table the question mark stands in for the flag.
    if (!geo || !peer.ip.address().is_v4())
        return question;
    const QString code = geo->countryCode(peer.ip.address().to_v4().to_uint());
    if (code.isEmpty())
        return question;
    return QStringLiteral(":/icons/flags/") + code + QStringLiteral(".png");
}

// Searches from the top and gives -1 when no row has the key. The number holds only until a row is
// inserted or removed above it.
int ApPeersPane::findRow(const QString& key) const
{
    QTableWidget* table = m_form.taskinfo_bt_peers_tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* item = table->item(row, KeyCell); item && item->text() == key)
            return row;
    }
    return -1;
}

// The caller picks a row from 0 to rowCount(); rows from there on move down. The table takes
// ownership of the items and of the bar.
void ApPeersPane::addRow(int row, const QString& key, const lt::peer_info& peer)
{
    QTableWidget* table = m_form.taskinfo_bt_peers_tableWidget;
    table->insertRow(row);
    auto* keyItem = new QTableWidgetItem(key);
    keyItem->setIcon(QIcon(peerFlagIcon(peer)));
    table->setItem(row, KeyCell, keyItem);

    const PeerStatus status = peerStatus(peer);
    QTableWidgetItem* statusItem = centredItem(status.text);
    if (!status.icon.isEmpty())
        statusItem->setIcon(QIcon(status.icon));
    table->setItem(row, StatusCell, statusItem);
    table->setItem(row, TypeCell, centredItem(peerType(peer)));
    table->setItem(row, ClientCell, centredItem(peerClientName(peer)));
    table->setItem(row, SourceCell, centredItem(peerSource(peer)));

    auto* bar = new ApSliceProgressBar(0, 18, 8, 0, false, false, false, table);
    bar->setSliceColor(QColor(225, 113, 0), QColor(0, 147, 0));
    bar->setSliceBar(peer.pieces);
    table->setCellWidget(row, PiecesCell, bar);

    table->setItem(row, DownRateCell, centredItem(ApUtilities::parseDataRate(float(peer.down_speed), 'f', 2)));
    table->setItem(row, UpRateCell, centredItem(ApUtilities::parseDataRate(float(peer.up_speed), 'f', 2)));
    table->setItem(row, DownloadedCell, centredItem(ApUtilities::parseDataSize(float(peer.total_download), 'f', 2)));
    table->setItem(row, UploadedCell, centredItem(ApUtilities::parseDataSize(float(peer.total_upload), 'f', 2)));
    table->setItem(row, DownLimitCell, centredItem(limitText(peerDownloadLimit(peer))));
    table->setItem(row, UpLimitCell, centredItem(limitText(peerUploadLimit(peer))));
}

QString ApPeersPane::peerKey(const lt::peer_info& peer)
{
    if (!peer.ip.address().is_v4())
        return QString();
    // The port is part of the key so that two peers behind one address get a row each. Callers
    // take the empty key above as "no row for this peer".
    return QString::fromStdString(peer.ip.address().to_string()) + QLatin1Char(':') + QString::number(peer.ip.port());
}

void ApPeersPane::removeGonePeers(const std::vector<lt::peer_info>& peers)
{
    QSet<QString> present;
    for (size_t i = 0; i < peers.size() && i < size_t(KeptPeers); ++i) {
        const QString key = peerKey(peers[i]);
        if (!key.isEmpty())
            present.insert(key);
    }
    QTableWidget* table = m_form.taskinfo_bt_peers_tableWidget;
    // Runs from the bottom up because removing a row moves the later ones up: going down, removing
    // row 3 would put the old row 4 in its place and the loop would step over it.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        QTableWidgetItem* item = table->item(row, KeyCell);
        if (!item || !present.contains(item->text()))
            table->removeRow(row);
    }
}

void ApPeersPane::update(const std::vector<lt::peer_info>& peers, DisplayMode mode)
{
    QTableWidget* table = m_form.taskinfo_bt_peers_tableWidget;
    if (mode == RebuildDisplay) {
        table->setRowCount(0);
        int added = 0;
        for (size_t i = 0; i < peers.size() && i < size_t(ShownPeers); ++i) {
            // Rows are counted apart from list positions: if the second of three peers is IPv6,
            // the first and third land in rows 0 and 1 with no gap.
            const QString key = peerKey(peers[i]);
            if (!key.isEmpty())
                addRow(added++, key, peers[i]);
        }
        return;
    }
    removeGonePeers(peers);
    for (size_t i = 0; i < peers.size() && i < size_t(ShownPeers); ++i) {
        const lt::peer_info& peer = peers[i];
        const QString key = peerKey(peer);
        if (key.isEmpty())
            continue;
        const int row = findRow(key);
        if (row < 0) {
            // New peers go to the end whatever their place in the list, so the rows already shown
            // do not jump about.
            addRow(table->rowCount(), key, peer);
            continue;
        }
        const PeerStatus status = peerStatus(peer);
        if (QTableWidgetItem* item = table->item(row, StatusCell)) {
            // Statuses without an icon of their own keep the one the cell had.
            if (!status.icon.isEmpty())
                item->setIcon(QIcon(status.icon));
            item->setTextAlignment(Qt::AlignCenter);
            item->setText(status.text);
        }
        if (auto* bar = qobject_cast<ApSliceProgressBar*>(table->cellWidget(row, PiecesCell))) {
            bar->showPercentage = true;
            bar->setSliceBar(peer.pieces);
        }
        // Only the text changes, so the centring set by addRow stays. Key, flag, type, client and
        // source are not refreshed in a merge.
        const auto setText = [&](int column, const QString& text) {
            if (QTableWidgetItem* item = table->item(row, column))
                item->setText(text);
        };
        setText(DownRateCell, ApUtilities::parseDataRate(float(peer.down_speed), 'f', 2));
        setText(UpRateCell, ApUtilities::parseDataRate(float(peer.up_speed), 'f', 2));
        setText(DownloadedCell, ApUtilities::parseDataSize(float(peer.total_download), 'f', 2));
        setText(UploadedCell, ApUtilities::parseDataSize(float(peer.total_upload), 'f', 2));
        setText(DownLimitCell, limitText(peerDownloadLimit(peer)));
        setText(UpLimitCell, limitText(peerUploadLimit(peer)));
    }
}

void ApPeersPane::showContextMenu()
{
    const bool selected = !m_form.taskinfo_bt_peers_tableWidget->selectedItems().isEmpty();
    // The actions belong to the form and outlive this menu, so their enabled state is set afresh
    // each time before it opens.
    m_form.actionLook_up_for_Peer_Location->setEnabled(selected);
    m_form.actionBlock_Selected_Peer->setEnabled(selected);
    m_form.actionUnblock_All_IP->setEnabled(m_host.commands().ipFilterActive());
    QMenu menu(m_host.dialogParent());
    menu.addAction(m_form.actionLook_up_for_Peer_Location);
    menu.addSeparator();
    menu.addAction(m_form.actionBlock_Selected_Peer);
    menu.addAction(m_form.actionUnblock_All_IP);
    menu.addAction(m_form.actionConfigure_IP_Filter);
    menu.exec(QCursor::pos());
}

QString ApPeersPane::selectedPeerAddress() const
{
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_peers_tableWidget->selectedItems();
    if (selected.isEmpty())
        return QString();
    // With several cells or rows selected, only the row of the first selected item counts.
    QTableWidgetItem* keyItem = m_form.taskinfo_bt_peers_tableWidget->item(selected.first()->row(), KeyCell);
    return keyItem ? keyAddress(keyItem->text()) : QString();
}

void ApPeersPane::lookUpSelectedPeer()
{
    const QString address = selectedPeerAddress();
    // Only an address goes to the locator.
    QHostAddress parsed;
    // The text comes back from a table cell, so it is parsed again; anything but an IPv4 address
    // ends here silently.
    if (address.isEmpty() || !parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    ApUtilities::VorlaDocs::ApInitDoc& initDoc = m_host.documents();
    ApUtilities::startProgram(ApUtilities::getPluginPathName(initDoc, LocatorPlugin),
                              {QStringLiteral("/geo-ip"), address + QStringLiteral("&no")}, initDoc.applicationFolder);
}

void ApPeersPane::blockSelectedPeer()
{
    // The peer is the one chosen before the question: while it is open the pane may be
    // rebuilt, which moves or clears the selection.
    const QList<QTableWidgetItem*> selected = m_form.taskinfo_bt_peers_tableWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem* keyItem = m_form.taskinfo_bt_peers_tableWidget->item(selected.first()->row(), KeyCell);
    // Copied as text, because the item itself may be deleted by a rebuild while the question is
    // open.
    const QString key = keyItem ? keyItem->text() : QString();
    if (ApInfoDialog::showInfoDialog(m_host.dialogParent(), tr("Are you sure to block this peer?"), 2) != 0)
        return;
    // The address goes without its port, while only the row with the exact key is removed below.
    // Rows of other ports on that address stay until a later update no longer lists them.
    m_host.commands().blockAddress(keyAddress(key));
    // Looked up again by key, since the row may have moved or gone in the meantime; -1 then leaves
    // the table alone.
    const int row = key.isEmpty() ? -1 : findRow(key);
    if (row >= 0)
        m_form.taskinfo_bt_peers_tableWidget->removeRow(row);
}

void ApPeersPane::unblockAll()
{
    m_host.commands().unblockAll();
}
