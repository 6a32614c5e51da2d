// Magnet links, info hashes and torrent URLs: each goes through the open-link window and ends
// in a task record or on the torrent file page.
#include "dialogs/newtask/ap_new_task_dialog.h"

#include "core/ap_utilities.h"
#include "dialogs/newtask/ap_open_link_gui.h"
#include "dialogs/newtask/ap_torrent_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// The name a magnet link gives its content: the value of the first "dn=" (any case) in the
// decoded link, up to the next "&"; the key when the link names none.
QString magnetName(const QString& decodedLink, const QString& key)
{
    const int at = decodedLink.indexOf(QLatin1String("dn="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return key;
    const int start = at + 3;
    const int end = decodedLink.indexOf(QLatin1Char('&'), start);
    return decodedLink.mid(start, end < 0 ? -1 : end - start);
}
} // namespace

bool ApNewTaskDialog::writeMagnetTask(const QString& acceptedLink, const QString& folder)
{
    saveFolder = folder;
    const QString key = m_keyIssuer.issue();
    newTaskKey = key;
    // The name comes from the link that is added, which the user may have typed or edited in
    // the link window: the engine names the data after that link too. It comes from outside:
    // it names one folder or file inside the save folder.
    const QString decoded = QUrl::fromPercentEncoding(acceptedLink.toUtf8());
    const QString name = ApUtilities::fileNameFromOutside(magnetName(decoded, key), key);
    const QString savePath = QDir(folder).absolutePath() + QLatin1Char('/') + name;
    if (refuseHeldPath(savePath))
        return false;

    ApTaskRecord::MagnetRecord record;
    // Stored as received: the engine decodes each value itself, so a tracker holding "%26"
    // keeps its "&".
    record.torrentInput = acceptedLink;
    record.savePathName = QDir::toNativeSeparators(savePath);
    record.torrentName = name;
    ApTaskRecord::writeMagnetRecord(key, record);
    return true;
}

bool ApNewTaskDialog::openMagnetUri_InfoHash(const QString& link, int mode)
{
    if (mode == ApOpenLinkGui::MagnetOrInfoHashSilent)
        return openMagnetUri_InfoHashSilent(link);
    const QString received = link.trimmed();
    openLinkDialog->initDoc = initDoc;
    openLinkDialog->showLinkGui(ApOpenLinkGui::MagnetOrInfoHash, received);
    if (openLinkDialog->cancelledFlag)
        return false;
    return writeMagnetTask(openLinkDialog->linkText, openLinkDialog->chosenFolder);
}

bool ApNewTaskDialog::openMagnetUri_InfoHashSilent(const QString& link)
{
    // Checked here, never through the open-link window: a run the user has open there stays
    // as it is.
    const QString received = link.trimmed();
    if (!ApOpenLinkGui::checkLink(ApOpenLinkGui::MagnetOrInfoHashSilent, received).isEmpty())
        return false;
    const QString stored = ApOpenLinkGui::storedFolder();
    // With no save folder to go to the window asks for one, unless the user has it open.
    if (stored.trimmed().isEmpty())
        return !openLinkDialog->isVisible() && openMagnetUri_InfoHash(received, ApOpenLinkGui::MagnetOrInfoHash);
    return writeMagnetTask(received, QFileInfo(stored).absoluteFilePath());
}

bool ApNewTaskDialog::openLoadTorrentUrl(const QString& url)
{
    openLinkDialog->initDoc = initDoc;
    openLinkDialog->showLinkGui(ApOpenLinkGui::TorrentUrl, url);
    if (openLinkDialog->cancelledFlag) {
        openLinkDialog->discardFetchedFile();
        return false;
    }
    // The fetched file stays until the run ends: the start button copies it first.
    return loadTorrentFile(openLinkDialog->fetchedTorrentPath);
}

bool ApNewTaskDialog::openLoadTorrentUrlSilent(const QString& url)
{
    // A web page's hand-off never takes over the window the user has open.
    ApOpenLinkGui own(this);
    ApOpenLinkGui* gui = openLinkDialog->isVisible() ? &own : openLinkDialog;
    gui->initDoc = initDoc;
    gui->showLinkGui(ApOpenLinkGui::TorrentUrlSilent, url);
    if (gui->cancelledFlag) {
        gui->discardFetchedFile();
        return false;
    }
    const bool written = setupBtTaskSettingsSilent(gui->fetchedTorrentPath, false, 0, gui->chosenFolder);
    gui->discardFetchedFile();
    return written;
}
