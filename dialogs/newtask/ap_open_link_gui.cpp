/*
 * Asks for a torrent link and a save folder and, for a URL, fetches the torrent file.
 * showLinkGui() resets the window, fills it in and blocks in a nested event loop until endRun()
 * quits it; the silent modes press OK themselves first and may need no window. OK checks the link,
 * then either ends the run with the magnet link or hash, or starts a fetch whose signals end the
 * run or show an error. Callers read the result from the public fields once showLinkGui() returns,
 * starting with cancelledFlag.
 */
#include "dialogs/newtask/ap_open_link_gui.h"

#include "ui_ap_open_link_gui.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_utilities.h"
#include "engine/ap_vrl_manager.h"

#include "widgets/infodialog/ap_info_dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QUrl>

namespace G = ApKeys::Config::General;

ApOpenLinkGui::ApOpenLinkGui(QWidget* parent) : QDialog(parent), ui(new Ui::ApOpenLinkGui), fetcher(nullptr, 0)
{
    ui->setupUi(this);
    connect(&fetcher, &ApQuickUrlDownloader::fileDownloadedToDisk, this, &ApOpenLinkGui::fileDownloadedToDiskCallback);
    connect(&fetcher, &ApQuickUrlDownloader::fileDownloadedProgress, this,
            &ApOpenLinkGui::fileDownloadedProgressCallback);
    connect(&fetcher, &ApQuickUrlDownloader::errorMessageSignal, this, &ApOpenLinkGui::errorMessageSignalCallback);

    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    // QWidget::setStyle() takes no ownership, so the dialog becomes the parent that deletes the
    // style.
    style->setParent(this);
    ui->download_progressBar->setStyle(style);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the primary screen, whose origin need not be 0: with x 0, width 1920 and a
        // 400 wide window, the left edge is 0 + 1520 / 2 = 760.
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    applyWindowFlags();
}

ApOpenLinkGui::~ApOpenLinkGui()
{
    if (runLoop)
        runLoop->quit();
    // Disconnected before the abort, so that the abort's error report cannot reach a slot of a
    // half-destroyed window.
    fetcher.disconnect(this);
    fetcher.abortDownload();
    discardFetchedFile();
    delete ui;
}

void ApOpenLinkGui::applyWindowFlags()
{
    // Qt hides a visible window when its flags change, so this has to run before runModal() calls
    // show().
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QString ApOpenLinkGui::storedFolder()
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(G::Group));
    // A stored but empty entry wins over the default, so the result can be empty; showLinkGui()
    // tests for that in the silent modes.
    const QString folder = settings.contains(QLatin1String(G::DownloadedTo))
        ? settings.value(QLatin1String(G::DownloadedTo)).toString()
        : ApUtilities::getDefaultDownloadPath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

namespace {
// The value of the query argument `name` as libtorrent-rasterbar looked it up: after the first
// "?", the argument right after that "?" or after an "&"; the first such place wins.
QString queryArgument(const QString& link, const QString& name)
{
    const int question = link.indexOf(QLatin1Char('?'));
    if (question < 0)
        return QString();
    const QString query = link.mid(question + 1);
    const QString key = name + QLatin1Char('=');
    int at = 0;
    while (at <= query.size()) {
        // Compared at argument starts alone, so "next=1" is not taken for "xt=". For
        // "dn=a&xt=urn:btih:X" the first try at 0 fails, the "&" at 4 moves `at` to 5, and the
        // value starts at 8.
        if (query.midRef(at).startsWith(key)) {
            const int start = at + key.size();
            const int end = query.indexOf(QLatin1Char('&'), start);
            return query.mid(start, end < 0 ? -1 : end - start);
        }
        const int next = query.indexOf(QLatin1Char('&'), at);
        if (next < 0)
            break;
        at = next + 1;
    }
    return QString();
}
} // namespace

QString ApOpenLinkGui::checkLink(LinkType mode, const QString& text)
{
    const QString link = text.trimmed();
    if (mode == TorrentUrl || mode == TorrentUrlSilent) {
        const QString lower = link.toLower();
        if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))
            || lower.startsWith(QLatin1String("ftp://")))
            return QString();
        return QCoreApplication::translate("ApOpenLinkGui", "Invalid URL");
    }
    if (mode != MagnetOrInfoHash && mode != MagnetOrInfoHashSilent)
        return QString();
    // Too short for either form, so the message names both; longer text is told apart by its
    // "magnet:" prefix.
    if (link.size() < 20)
        return QCoreApplication::translate("ApOpenLinkGui", "Invalid Magnet Link or Info Hash");
    if (link.startsWith(QLatin1String("magnet:"))) {
        // Decoded as the engine decodes it, so a link written "urn%3Abtih%3A..." passes too.
        const QString xt = QUrl::fromPercentEncoding(queryArgument(link, QStringLiteral("xt")).toUtf8());
        if (!xt.startsWith(QLatin1String("urn:btih:")))
            return QCoreApplication::translate("ApOpenLinkGui", "Invalid Magnet Link");
        return QString();
    }
    // Forty hex digits spell a 20-byte SHA-1 info hash. A 32-character Base32 hash passes the
    // length test above but is refused here.
    static const QRegularExpression hash(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    if (!hash.match(link).hasMatch())
        return QCoreApplication::translate("ApOpenLinkGui", "Invalid Info Hash");
    return QString();
}

void ApOpenLinkGui::showLinkGui(LinkType mode, const QString& text)
{
    // Stands as cancelled until a link or file is accepted, so each early return below reads as a
    // cancelled run.
    cancelledFlag = 1;
    ui->info_label->clear();
    ui->download_progressBar->setRange(0, 100);
    ui->download_progressBar->setValue(0);
    // A successful fetch leaves OK disabled and the progress page in front; both are put back for
    // the next run.
    ui->ok_pushButton->setEnabled(true);
    ui->stackedWidget->setCurrentWidget(ui->savepath_stackedPage);

    const QString folder = storedFolder();
    ui->savepath_lineEdit->setText(folder);
    chosenFolder = QFileInfo(folder).absoluteFilePath();
    applyWindowFlags();
    // Has to be set before on_ok_pushButton_clicked(), which picks its check and its action by
    // linkType.
    linkType = mode;

    const bool url = mode == TorrentUrl || mode == TorrentUrlSilent;
    if (url)
        ui->opendesc_label->setText(tr("Please enter the URL of a Torrent file:"));
    else if (mode == MagnetOrInfoHash || mode == MagnetOrInfoHashSilent)
        ui->opendesc_label->setText(tr("Please enter a Torrent Magnet Link or Info Hash:"));
    else
        return;
    ui->link_lineEdit->setText(text);

    if ((mode == MagnetOrInfoHashSilent || mode == TorrentUrlSilent) && folder.trimmed().isEmpty()) {
        // Nowhere to save to without asking: the window shows why, with the link kept.
        on_ok_pushButton_clicked();
        runModal();
        return;
    }
    // OK finishes a magnet run at once, so no event loop is needed. A refused link leaves
    // cancelledFlag at 1 and the window closed.
    if (mode == MagnetOrInfoHashSilent) {
        on_ok_pushButton_clicked();
        ui->link_lineEdit->clear();
        return;
    }
    if (mode == TorrentUrlSilent) {
        on_ok_pushButton_clicked();
        ui->link_lineEdit->clear();
        // A fetch that failed at once has ended the run already.
        if (!ui->ok_pushButton->isEnabled() || !ui->info_label->text().isEmpty())
            runModal();
        return;
    }
    runModal();
}

// Keeps showLinkGui() from returning until endRun() quits the loop, while fetch signals and clicks
// are still handled. A non-null runLoop marks an open run, which other methods test before they
// show the window again.
void ApOpenLinkGui::runModal()
{
    QEventLoop loop;
    runLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
    // The loop is a local object, so the pointer must not outlive this call.
    runLoop = nullptr;
}

// In a silent run that opened no window runLoop is null, and there is nothing to quit.
void ApOpenLinkGui::endRun()
{
    hide();
    if (runLoop)
        runLoop->quit();
}

int ApOpenLinkGui::showInfoDialog(const QString& text, int type)
{
    // The window stays on top and could cover the message, so it is hidden meanwhile. It returns
    // only if it was visible before and a run is open; otherwise no loop would be waiting on it.
    const bool visible = isVisible();
    if (visible)
        hide();
    const int answer = ApInfoDialog::showInfoDialog(this, text, type);
    if (visible && runLoop)
        show();
    return answer;
}

void ApOpenLinkGui::discardFetchedFile()
{
    // Destroying the QTemporaryFile deletes the file on disk, so a caller must be done with
    // fetchedTorrentPath before this.
    fetchedFile.reset();
    fetchedTorrentPath.clear();
}

// Also called directly by the silent modes. A refused link or folder puts its reason in info_label
// and leaves the run open for another try.
void ApOpenLinkGui::on_ok_pushButton_clicked()
{
    ui->info_label->clear();
    const QString error = checkLink(linkType, ui->link_lineEdit->text());
    if (!error.isEmpty()) {
        ui->info_label->setText(error);
        return;
    }
    const QString folder = ui->savepath_lineEdit->text();
    // An empty field would resolve to the program's working folder, where no user looks.
    if (folder.trimmed().isEmpty()) {
        ui->info_label->setText(tr("Please choose a save path"));
        return;
    }
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    chosenFolder = QFileInfo(folder).absoluteFilePath();

    // The link itself is the result here, so the run ends without any fetch.
    if (linkType == MagnetOrInfoHash || linkType == MagnetOrInfoHashSilent) {
        linkText = ui->link_lineEdit->text().trimmed();
        cancelledFlag = 0;
        endRun();
        return;
    }

    // The torrent goes to a new file of our own, never to a name the server chooses.
    discardFetchedFile();
    const QString downloads = (initDoc ? initDoc->dataFolder : QDir::tempPath()) + QStringLiteral("/downloads");
    QDir().mkpath(downloads);
    fetchedFile = std::make_unique<QTemporaryFile>(downloads + QStringLiteral("/fetched-XXXXXX.torrent"));
    if (!fetchedFile->open()) {
        fetchedFile.reset();
        errorMessageSignalCallback(tr("Failed to open file"));
        return;
    }
    // Opening created the file and settled its unique name; close() keeps both, so the fetcher can
    // write to the path while fetchedFile still owns the file.
    fetchedFile->close();
    fetchedTorrentPath = fetchedFile->fileName();
    tooLarge = false;
    const QString url = ui->link_lineEdit->text().trimmed();
    // Through the program's HTTP/FTP proxy as the configuration holds it now.
    fetcher.setProxy(ApVrlManager::transfersProxy());
    if (!fetcher.startDownload(QString::fromUtf8(QUrl(url).toEncoded()), fetchedTorrentPath, false))
        return;
    // Disabled only once the fetch has started: showLinkGui() takes this state as the sign of a
    // running fetch.
    ui->ok_pushButton->setEnabled(false);
    ui->stackedWidget->setCurrentWidget(ui->progress_stackedPage);
}

void ApOpenLinkGui::on_browse_toolButton_clicked()
{
    hide();
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose save path"), ui->savepath_lineEdit->text(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (runLoop)
        show();
    // A dismissed folder dialog returns an empty text, and the field keeps its folder.
    // chosenFolder follows when OK is pressed.
    if (!chosen.isEmpty())
        ui->savepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
}

void ApOpenLinkGui::on_cancel_pushButton_clicked()
{
    // Held across the abort, so that errorMessageSignalCallback() ignores the error the abort
    // reports.
    cancelling = true;
    fetcher.abortDownload();
    cancelling = false;
    cancelledFlag = 1;
    endRun();
}

void ApOpenLinkGui::reject()
{
    on_cancel_pushButton_clicked();
}

void ApOpenLinkGui::closeEvent(QCloseEvent* event)
{
    on_cancel_pushButton_clicked();
    // The window is already hidden by endRun(); ignoring the event keeps Qt from closing it as
    // well.
    event->ignore();
}

void ApOpenLinkGui::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // A language switch while the window is open keeps the folder the user sees.
        const QString folder = ui->savepath_lineEdit->text();
        ui->retranslateUi(this);
        ui->savepath_lineEdit->setText(folder);
    }
}

void ApOpenLinkGui::fileDownloadedProgressCallback(int, qint64 bytesRead, qint64 totalBytes)
{
    // Both sizes are tested because the total may be unknown. Exactly 30000000 bytes pass and one
    // more stops the fetch; tooLarge is set before the abort so that its error is shown as the
    // size message.
    if (bytesRead > MaxTorrentBytes || totalBytes > MaxTorrentBytes) {
        tooLarge = true;
        fetcher.abortDownload();
        return;
    }
    // A negative total means the size is unknown; the range 0 to 0 turns the bar into a busy
    // indicator.
    if (totalBytes < 0) {
        ui->download_progressBar->setRange(0, 0);
        return;
    }
    // The casts cannot overflow, as both values are at most MaxTorrentBytes by now.
    ui->download_progressBar->setRange(0, int(totalBytes));
    ui->download_progressBar->setValue(int(bytesRead));
}

void ApOpenLinkGui::fileDownloadedToDiskCallback(int)
{
    cancelledFlag = 0;
    endRun();
}

void ApOpenLinkGui::errorMessageSignalCallback(const QString& reported)
{
    // A fetch the user cancelled reports its abort: there is nothing to tell.
    if (cancelling)
        return;
    const QString message =
        tooLarge ? QCoreApplication::translate("ApNewTaskDialog", "File too large. Please check if it is a valid Torrent.")
                 : reported;
    tooLarge = false;
    // A silent run has no one to correct the link, so it ends as cancelled. endRun() goes first:
    // with the window hidden, showInfoDialog() does not bring it back.
    if (linkType == TorrentUrlSilent) {
        cancelledFlag = 1;
        endRun();
        showInfoDialog(tr("Failed to download Torrent. %1").arg(message), 1);
        return;
    }
    // The other modes stay open with the reason shown, and OK works again for a new try.
    ui->info_label->setText(message);
    ui->ok_pushButton->setEnabled(true);
}
