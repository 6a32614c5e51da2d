// The torrent file page: reset, loading and showing a torrent, file choice, save folder,
// tracker login, the start button, the silent set-up and the properties view.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "ui_ap_new_task_dialog.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_utilities.h"
#include "core/gui/ap_left_to_right.h"
#include "core/ap_wchar_lib.h"
#include "dialogs/newtask/ap_torrent_loader.h"
#include "engine/ap_torrent_data.h"
#include "engine/ap_vrl_bt.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <algorithm>

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/hex.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/torrent_info.hpp>

namespace G = ApKeys::Config::General;

namespace {
// The length is passed on, so a zero byte inside the text does not cut it short. Bytes that are
// not valid UTF-8 turn into replacement characters.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// For display only: a float holds about seven digits, enough for a rounded figure. The task
// records take the exact byte counts instead.
QString sizeText(qint64 bytes)
{
    return ApLeftToRight::run(ApUtilities::parseDataSize(float(bytes), 'f', 2));
}

// Text without a scheme, such as a bare host name, does not count as a web address, nor does any
// scheme other than these two.
bool isWebUrl(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Outside text as a label's rich text: escaped, and a link only to a web page.
QString linkOrText(const QString& url, const QString& text)
{
    if (!isWebUrl(url))
        return text.toHtmlEscaped();
    // Both values go in with one arg() call. In a chain, a "%2F" inside the address would be taken
    // for the place marker "%2" and the text would land in the link.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}

qint64 freeSpace(const QString& folder)
{
    // What this user can write: "free" also counts the blocks reserved for root.
    // An unknown figure shows as 0.00 KB rather than refusing the torrent.
    try {
        return qint64(ap_wchar_lib::space_info(QFile::encodeName(folder).toStdString()).available);
    } catch (...) {
        return 0;
    }
}
} // namespace

// Brings the page to the state of no torrent loaded and fills the save folder list.
// loadTorrentFile() relies on it: it writes a label only when the torrent has a value, so the
// "Unknown" texts and the text formats set here are what remains otherwise.
void ApNewTaskDialog::initBTTaskDialog()
{
    ignoredFileRows.clear();
    torrentFileSizes.clear();
    selectedSize = 0;
    torrentTotalSize = 0;
    // With no torrent held, the start button does nothing.
    loadedTorrent.reset();

    QStringList history;
    saveFolder = storedSaveFolder(&history);
    QComboBox* combo = ui->bttask_savepath_comboBox;
    combo->clear();
    // The current folder takes index 0 and the history follows it. The start button counts on that
    // order when it writes the history back.
    combo->addItem(saveFolder);
    // Created now, because the start button refuses a folder that does not exist.
    if (!QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    combo->addItems(history);
    combo->setCurrentIndex(combo->findText(saveFolder, Qt::MatchExactly | Qt::MatchCaseSensitive));

    for (QLabel* label : {ui->bttask_torrentname_label, ui->bttask_torrentcreationtool_label, ui->bttask_createdon_label,
                          ui->bttask_publisher_label, ui->bttask_publisherurl_label})
        label->setText(tr("Unknown"));
    // Torrent texts come from outside: shown as they are, never as markup.
    ui->bttask_torrentname_label->setTextFormat(Qt::PlainText);
    ui->bttask_torrentcreationtool_label->setTextFormat(Qt::PlainText);
    ui->bttask_createdon_label->setTextFormat(Qt::PlainText);
    // These two may hold a link, so they need rich text; linkOrText() escapes whatever the torrent
    // supplies.
    ui->bttask_publisher_label->setTextFormat(Qt::RichText);
    ui->bttask_publisherurl_label->setTextFormat(Qt::RichText);

    ui->bttask_files_tableWidget->setRowCount(0);
    // The handler would set every row and recompute the sizes, so it is kept out while the box is
    // merely reset.
    ui->bttask_selectall_checkBox->blockSignals(true);
    ui->bttask_selectall_checkBox->setChecked(true);
    ui->bttask_selectall_checkBox->blockSignals(false);
    // Enabled again by loadTorrentFile() once there is at least one file to choose.
    ui->bttask_selectall_checkBox->setEnabled(false);
    ui->bttask_downloadspacesizes_label->clear();

    ui->bttask_numberofpieces_label->clear();
    ui->bttask_piecelength_label->clear();
    ui->bttask_infohash_label->clear();
    ui->bttask_magneturi_plainTextEdit->clear();
    ui->bttask_comment_plainTextEdit->clear();

    ui->bttask_trackerlogin_checkBox->setChecked(false);
    ui->bttask_trackerloginusername_lineEdit->clear();
    ui->bttask_trackerloginpassword_lineEdit->clear();
    ui->bttask_trackerlogin_widget->setEnabled(false);
    ui->bttask_trackers_plainTextEdit->clear();
    ui->bttask_dhtnodes_plainTextEdit->clear();
    ui->bttask_webseeds_plainTextEdit->clear();

    // The properties view hides this button and renames Cancel, so both are restored for a new
    // task.
    ui->bttask_startdownload_pushButton->show();
    ui->bttask_cancel_pushButton->setText(tr("Cancel"));
    ui->bttask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->bttask_stackedPage);
    setWindowIconText(tr("New BT Task"));
}

// Free space is measured for saveFolder, so a handler that changes the folder must store it before
// calling this.
void ApNewTaskDialog::showSizeSummary()
{
    ui->bttask_downloadspacesizes_label->setText(tr("%1/%2 File Size - %3 Free Disk Space")
                                                     .arg(sizeText(selectedSize), sizeText(torrentTotalSize),
                                                          sizeText(freeSpace(saveFolder))));
}

// Reads a torrent and fills the page from it, with every file selected. The old state is dropped
// first and the new torrent is stored last, so a failed load shows a message, returns false and
// leaves nothing the start button could act on.
bool ApNewTaskDialog::loadTorrentFile(const QString& path)
{
    ignoredFileRows.clear();
    torrentFileSizes.clear();
    selectedSize = 0;
    torrentTotalSize = 0;
    loadedTorrent.reset();

    const ApLoadedTorrent loaded = ApTorrentLoader::load(path, ApTorrentLoader::PageMaxBytes);
    // Both publisher values have flags of their own and are shown before the result is checked, so
    // they can appear even for a torrent that is then refused.
    if (loaded.hasPublisherUrl)
        ui->bttask_publisherurl_label->setText(linkOrText(loaded.publisherUrl, loaded.publisherUrl));
    // The publisher's name is the visible text and the address its target. Without a web address
    // the name stands as plain text.
    if (loaded.hasPublisher)
        ui->bttask_publisher_label->setText(linkOrText(loaded.publisherUrl, loaded.publisher));
    if (!loaded.ok()) {
        showInfoDialog(loaded.message(), 1);
        return false;
    }
    // Valid as long as loaded is; at the end loadedTorrent takes over the torrent for the
    // handlers.
    const lt::torrent_info& ti = *loaded.info;

    const QString name = fromUtf8(ti.name()).trimmed();
    if (!name.isEmpty())
        ui->bttask_torrentname_label->setText(name);
    const QString creator = QString::fromLatin1(ti.creator().c_str()).trimmed();
    if (!creator.isEmpty())
        ui->bttask_torrentcreationtool_label->setText(creator);
    // Zero means the torrent gives no date, and years up to 1980 are taken as no real date. A
    // value of 86400 falls in 1970 and leaves "Unknown", while 1000000000 shows as "2001-Sep-09
    // 01:46:40", in UTC and with an English month name.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(qint64(ti.creation_date()), Qt::UTC);
    if (ti.creation_date() != 0 && created.date().year() > 1980)
        ui->bttask_createdon_label->setText(QLocale::c().toString(created, QStringLiteral("yyyy-MMM-dd hh:mm:ss")));

    const lt::file_storage& files = ti.files();
    const int count = files.num_files();
    if (count > 0)
        ui->bttask_selectall_checkBox->setEnabled(true);
    torrentTotalSize = ti.total_size();
    // Every row starts checked, so the selection begins at the full size and the item handler only
    // subtracts or adds from there.
    selectedSize = torrentTotalSize;

    QTableWidget* table = ui->bttask_files_tableWidget;
    table->setRowCount(0);
    for (int i = 0; i < count; ++i) {
        const lt::file_index_t index(i);
        const qint64 size = files.file_size(index);
        // Row number, index in this list and file index in the torrent are the same number. The
        // item handler and the start button depend on it, so rows must not be reordered.
        torrentFileSizes.append(size);
        const lt::string_view fileName = files.file_name(index);
        // A string_view need not end in a zero byte, so its size goes along.
        const QString shown = QString::fromUtf8(fileName.data(), int(fileName.size()));
        const int row = table->rowCount();
        table->insertRow(row);

        auto* original = new QTableWidgetItem(shown);
        original->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Set before the item enters the table. Inserting it already reaches the item handler, and
        // an item without a check state reads as unchecked, so the file would be counted as
        // ignored.
        original->setCheckState(Qt::Checked);
        // Only the last dot counts: "a.tar.gz" gives "gz", and a name without a dot gives an empty
        // extension.
        const int dot = shown.lastIndexOf(QLatin1Char('.'));
        original->setIcon(QIcon(ApUtilities::retrieveFileExtensionIcon(dot >= 0 ? shown.mid(dot + 1) : QString(), 0)));
        table->setItem(row, 0, original);

        // The second column is the name to save under. The first keeps the torrent's own name,
        // which the start button compares with it to find the renamed files.
        auto* saved = new QTableWidgetItem(shown);
        Qt::ItemFlags savedFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // A torrent with one file offers no renaming here.
        if (count > 1)
            savedFlags |= Qt::ItemIsEditable;
        saved->setFlags(savedFlags);
        table->setItem(row, 1, saved);

        auto* sizeItem = new QTableWidgetItem(sizeText(size));
        sizeItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sizeItem->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 2, sizeItem);
    }
    showSizeSummary();

    ui->bttask_numberofpieces_label->setText(QString::number(ti.num_pieces()));
    ui->bttask_piecelength_label->setText(QString::number(ti.piece_length()));
    // A hybrid torrent has both hashes, and get_best() would give its v2 hash. The v1 hash is
    // shown when there is one; a v2-only torrent shows its hash shortened to the same 20 bytes, 40
    // hex digits.
    const lt::sha1_hash hash = ti.info_hashes().has_v1() ? ti.info_hashes().v1 : ti.info_hashes().get_best();
    ui->bttask_infohash_label->setText(QString::fromStdString(lt::aux::to_hex(hash)).toUpper());
    // Decoded for reading, so an escape such as "%3A" shows as ":".
    ui->bttask_magneturi_plainTextEdit->setPlainText(
        QUrl::fromPercentEncoding(QByteArray::fromStdString(lt::make_magnet_uri(ti))));
    ui->bttask_comment_plainTextEdit->setPlainText(fromUtf8(ti.comment()));

    QString trackers;
    for (const lt::announce_entry& entry : ti.trackers())
        trackers += QString::fromLatin1(entry.url.c_str()) + QLatin1Char('\n');
    ui->bttask_trackers_plainTextEdit->setPlainText(trackers);
    QString nodes;
    for (const auto& node : ti.nodes())
        nodes += QString::fromLatin1(node.first.c_str()) + QLatin1Char(':') + QString::number(node.second)
            + QLatin1Char('\n');
    ui->bttask_dhtnodes_plainTextEdit->setPlainText(nodes);
    QString seeds;
    for (const lt::web_seed_entry& seed : ti.web_seeds()) {
        // The library lists two kinds of web seed together; only URL seeds are shown.
        if (seed.type == lt::web_seed_entry::url_seed)
            seeds += QString::fromLatin1(seed.url.c_str()) + QLatin1Char('\n');
    }
    ui->bttask_webseeds_plainTextEdit->setPlainText(seeds);

    // Set together and last, so path and torrent belong to the same load. The start button copies
    // the file from this path, so it must still be there then.
    torrentFilePath = path;
    loadedTorrent = loaded.info;
    return true;
}

void ApNewTaskDialog::on_bttask_files_tableWidget_itemChanged(QTableWidgetItem* item)
{
    // Every change of a check state counts, by mouse or by keyboard (Space on a row). Only the
    // row that changed is looked at: filling a table of many files stays linear.
    if (!item || item->column() != 0 || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    const int row = item->row();
    // The list of ignored rows is kept sorted, which makes this a binary search. With rows 1 and 4
    // ignored, unchecking row 3 finds the place before 4 and gives 1, 3, 4; checking it again
    // finds 3 and removes it.
    const auto at = std::lower_bound(ignoredFileRows.begin(), ignoredFileRows.end(), row);
    const bool wasIgnored = at != ignoredFileRows.end() && *at == row;
    const bool ignored = item->checkState() != Qt::Checked;
    // Signals that leave the check state as it was, such as the insertion of a new row, end here,
    // so no size is subtracted or added twice.
    if (ignored == wasIgnored)
        return;
    if (ignored) {
        ignoredFileRows.insert(at, row);
        selectedSize -= torrentFileSizes.value(row);
    } else {
        ignoredFileRows.erase(at);
        selectedSize += torrentFileSizes.value(row);
    }
    showSizeSummary();
}

// Sets every row to the state of the box; anything but fully checked clears them.
void ApNewTaskDialog::on_bttask_selectall_checkBox_stateChanged(int state)
{
    QTableWidget* table = ui->bttask_files_tableWidget;
    const bool all = state == Qt::Checked;
    // Each change reaches the item handler, which keeps the ignored rows.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* original = table->item(row, 0))
            original->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    }
    // Set outright after the handler has run for the changed rows, so the figure is exactly the
    // torrent's total or zero.
    selectedSize = all ? torrentTotalSize : 0;
    showSizeSummary();
}

void ApNewTaskDialog::on_bttask_savepath_pushButton_clicked()
{
    hide();
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose save path"), ui->bttask_savepath_comboBox->currentText(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (m_runLoop)
        show();
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chosen);
    QComboBox* combo = ui->bttask_savepath_comboBox;
    // A folder already in the list is selected and not added twice. The match is case-sensitive,
    // so "/data/Films" and "/data/films" are two entries.
    if (combo->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        // A full list gives up its last entry to make room at the top.
        if (combo->count() >= combo->maxCount())
            combo->removeItem(combo->count() - 1);
        combo->insertItem(0, folder);
    }
    combo->setCurrentIndex(combo->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Stored before the summary, which measures the free space of this folder.
    saveFolder = folder;
    showSizeSummary();
    ui->bttask_files_tableWidget->viewport()->update();
}

// Unticking erases the name and password at once, so ticking again starts with empty fields.
void ApNewTaskDialog::on_bttask_trackerlogin_checkBox_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    if (!on) {
        ui->bttask_trackerloginusername_lineEdit->clear();
        ui->bttask_trackerloginpassword_lineEdit->clear();
    }
    ui->bttask_trackerlogin_widget->setEnabled(on);
}

// Turns the page into a task: checks the folder, remembers it, works out the names, copies the
// torrent and writes the record. Each refusal returns before endRun(), so the dialog stays open
// for another try; the folder settings are already saved by then.
void ApNewTaskDialog::on_bttask_startdownload_pushButton_clicked()
{
    QComboBox* combo = ui->bttask_savepath_comboBox;
    const QString folder = combo->currentText();
    // The folder is checked again here because it may have gone since the page was filled.
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        showInfoDialog(tr("The path you choose does not exist. Please choose another one."), 1);
        return;
    }
    if (!loadedTorrent)
        return;
    {
        QStringList history;
        // Starts at 1, since the page is filled with the current folder at 0. Folders that no
        // longer exist drop out of the history.
        for (int i = 1; i < combo->count(); ++i) {
            if (QFileInfo::exists(combo->itemText(i)))
                history.append(combo->itemText(i));
        }
        ApSettings settings;
        settings.beginGroup(QLatin1String(G::Group));
        settings.setValue(QLatin1String(G::DownloadedTo), folder);
        settings.setValue(QLatin1String(G::DownloadedToHistory), history);
    }
    saveFolder = folder;

    // A saved name is one file name: an edit that leaves nothing usable keeps the original. A
    // single file lands directly in the folder and takes the rule for outside names there;
    // names inside a torrent's own folder keep their leading dots.
    const lt::file_storage& files = loadedTorrent->files();
    // One file is not enough: its path must also be the torrent's name. A torrent "film.mkv"
    // holding "film.mkv" qualifies, while a torrent "pack" holding only "pack/film.mkv" has a
    // folder of its own and does not.
    const bool singleFile =
        files.num_files() == 1 && files.file_path(lt::file_index_t(0)) == loadedTorrent->name();
    QStringList newNames;
    QTableWidget* table = ui->bttask_files_tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        // No null check is needed: loading gives each row an item in both columns.
        const QString original = table->item(row, 0)->text();
        const QString edited = table->item(row, 1)->text();
        QString saved = singleFile ? ApUtilities::fileNameFromOutside(edited, original)
                                   : ApVrlBt::singlePathComponent(ApUtilities::replaceForbiddenCharacters(edited));
        if (saved.isEmpty())
            saved = original;
        // Only real changes are recorded, as row and name: row 3 saved as "b.mkv" becomes
        // "3:b.mkv". Files without an entry keep the torrent's name.
        if (saved != original)
            newNames.append(QString::number(row) + QLatin1Char(':') + saved);
    }
    QStringList ignored;
    for (int row : ignoredFileRows)
        ignored.append(QString::number(row));

    // One key ties the task together: it names the private copy, files the record and is passed to
    // dataName().
    const QString key = m_keyIssuer.issue();
    newTaskKey = key;
    // The name the engine gives the data in the folder, so the record points at what is written.
    const QString name = ApVrlBt::dataName(*loadedTorrent, ApTorrentData::parseNewNames(newNames), key);
    const QString savePath = QDir(folder).absolutePath() + QLatin1Char('/') + name;
    // Asked before the copy is made, so a refused path leaves no private torrent behind.
    if (refuseHeldPath(savePath))
        return;
    const QString dataFolder = initDoc ? initDoc->dataFolder : QString();
    // The task works from its own copy, as the loaded file may be a fetched one that is later
    // discarded. Copying comes before the record, so a failed copy leaves no record that points to
    // a missing file.
    if (!ApTaskRecord::copyPrivateTorrent(torrentFilePath, dataFolder, key)) {
        showInfoDialog(tr("Error loading Torrent: %1")
                           .arg(tr("The torrent file could not be copied to %1.")
                                    .arg(ApTaskRecord::privateTorrentPath(dataFolder, key))),
                       1);
        return;
    }

    ApTaskRecord::TorrentFileRecord record;
    // The size of the chosen files, not of the whole torrent.
    record.size = selectedSize;
    record.torrentInput = ApTaskRecord::privateTorrentPath(dataFolder, key);
    record.ignoredFiles = ignored;
    record.newSaveFileNames = newNames;
    record.savePathName = QDir::toNativeSeparators(savePath);
    record.torrentName = name;
    record.trackerLogin = ui->bttask_trackerlogin_checkBox->isChecked();
    if (record.trackerLogin)
        record.trackerLoginDetails = QStringList{ui->bttask_trackerloginusername_lineEdit->text(),
                                                 ui->bttask_trackerloginpassword_lineEdit->text()};
    ApTaskRecord::writeTorrentFileRecord(key, record);

    // Set only once the record is written, and before the run ends.
    taskResult = 0;
    endRun();
}

// Without a folder, the data is placed beside the torrent file.
bool ApNewTaskDialog::setupBtTaskSettingsSilent(const QString& torrentPath, bool seeding, int superSeeding)
{
    return setupBtTaskSettingsSilent(torrentPath, seeding, superSeeding, QString());
}

// Makes a task from a torrent file without touching the page: all files, their own names and no
// tracker login. It returns true only after the record is written. The caller may delete the
// torrent file afterwards, since the record points to the private copy.
bool ApNewTaskDialog::setupBtTaskSettingsSilent(const QString& torrentPath, bool seeding, int superSeeding,
                                                const QString& folder)
{
    // This path has its own size limit, apart from the page's.
    const ApLoadedTorrent loaded = ApTorrentLoader::load(torrentPath, ApTorrentLoader::SilentMaxBytes);
    if (!loaded.ok()) {
        showInfoDialog(tr("Failed to download Torrent. Please try another one."), 1);
        return false;
    }
    const lt::torrent_info& ti = *loaded.info;
    const QString key = m_keyIssuer.issue();
    newTaskKey = key;
    const QString name = ApVrlBt::dataName(ti, {}, key);
    // With no folder given, "/data/a.torrent" puts the content under "/data/". For seeding, that
    // is where the existing data is then looked for.
    const QString base = folder.isEmpty() ? QFileInfo(torrentPath).absolutePath() : QDir(folder).absolutePath();
    const QString savePath = base + QLatin1Char('/') + name;
    if (refuseHeldPath(savePath))
        return false;
    const QString dataFolder = initDoc ? initDoc->dataFolder : QString();
    if (!ApTaskRecord::copyPrivateTorrent(torrentPath, dataFolder, key)) {
        showInfoDialog(tr("Error loading Torrent: %1")
                           .arg(tr("The torrent file could not be copied to %1.")
                                    .arg(ApTaskRecord::privateTorrentPath(dataFolder, key))),
                       1);
        return false;
    }
    ApTaskRecord::SilentTorrentRecord record;
    // Nothing can be deselected here, so the whole size counts.
    record.size = ti.total_size();
    record.seeding = seeding;
    record.torrentInput = ApTaskRecord::privateTorrentPath(dataFolder, key);
    record.savePathName = QDir::toNativeSeparators(savePath);
    record.torrentName = name;
    record.superSeeding = superSeeding;
    ApTaskRecord::writeTorrentFileRecord(key, record);
    return true;
}

// Shows an existing task's torrent on the same page, read from the private copy filed under its
// key. If that cannot be loaded, the message appears and the page stays with its "Unknown" texts.
void ApNewTaskDialog::loadBtTaskProperties(const QString& key)
{
    initBTTaskDialog();
    const QString dataFolder = initDoc ? initDoc->dataFolder : QString();
    loadTorrentFile(ApTaskRecord::privateTorrentPath(dataFolder, key));
    // These changes must follow initBTTaskDialog(), which shows the start button again and sets
    // the caption and title of a new task.
    ui->bttask_startdownload_pushButton->hide();
    ui->bttask_cancel_pushButton->setText(tr("Close"));
    ui->bttask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->bttask_stackedPage);
    setWindowIconText(tr("BT Task Properties"));
}
