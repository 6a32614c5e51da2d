#pragma once
// The small window in which a BitTorrent task that starts from a link gets its link and save
// folder. In the URL modes it fetches the torrent file into a temporary file of its own.

#include "core/ap_vorla_docs.h"
#include "engine/ap_quick_url_downloader.h"

#include <QDialog>
#include <QString>

#include <memory>

class QEventLoop;
class QTemporaryFile;

namespace Ui {
class ApOpenLinkGui;
}

class ApOpenLinkGui : public QDialog
{
    Q_OBJECT
public:
    enum LinkType { TorrentUrl = 0, MagnetOrInfoHash = 1, TorrentUrlSilent = 2, MagnetOrInfoHashSilent = 3 };

    // A fetch whose announced or received size passes this is not a torrent file.
    static constexpr qint64 MaxTorrentBytes = 30000000;

    explicit ApOpenLinkGui(QWidget* parent = nullptr);
    ~ApOpenLinkGui() override;

    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    LinkType linkType = TorrentUrl;
    // 1 unless a link was accepted or, in the URL modes, the torrent file was fetched.
    int cancelledFlag = 1;
    // URL modes: the fetched file, which this window owns until discardFetchedFile().
    QString fetchedTorrentPath;
    // Magnet modes: the accepted link, trimmed.
    QString linkText;
    // The save folder the window showed, as an absolute path.
    QString chosenFolder;

    // One run; see the modes. Returns when the run is over.
    void showLinkGui(LinkType mode, const QString& text);
    int showInfoDialog(const QString& text, int type);
    // Removes the temporary file of the last fetch, if any.
    void discardFetchedFile();

    // The check OK applies to `text`: the error to show, or an empty text when it is accepted.
    static QString checkLink(LinkType mode, const QString& text);
    // The folder a new link task is saved in ("DownloadedTo", else the default download
    // folder), created when missing.
    static QString storedFolder();

public slots:
    // Escape cancels like the Cancel button; the base would only hide the window mid-run.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_ok_pushButton_clicked();
    void on_browse_toolButton_clicked();
    void on_cancel_pushButton_clicked();

    void fileDownloadedProgressCallback(int sessionId, qint64 bytesRead, qint64 totalBytes);
    void fileDownloadedToDiskCallback(int sessionId);
    void errorMessageSignalCallback(const QString& message);

private:
    void applyWindowFlags();
    void runModal();
    void endRun();

    Ui::ApOpenLinkGui* ui = nullptr;
    ApQuickUrlDownloader fetcher;
    std::unique_ptr<QTemporaryFile> fetchedFile;
    bool tooLarge = false;
    bool cancelling = false;
    QEventLoop* runLoop = nullptr;
};
