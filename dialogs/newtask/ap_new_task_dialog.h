#pragma once
// The one dialog through which every new task is set up: it writes the task's record and keeps
// its key. Split by concern: the shell (ap_new_task_dialog.cpp), the HTTP/FTP page
// (_httpftp.cpp) and its URL probe (_probe.cpp), the torrent creation page (_newtorrent.cpp).

#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"
#include "engine/net/ap_http_client.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <libtorrent/fwd.hpp>

#include <functional>
#include <memory>

class ApOpenLinkGui;
class ApTorrentGenResultsDialog;
class QEventLoop;
class QTableWidgetItem;

namespace Ui {
class ApNewTaskDialog;
}

class ApNewTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ApNewTaskDialog(QWidget* parent = nullptr);
    ~ApNewTaskDialog() override;

    // Key of the last record set up; read by the caller after a success.
    QString newTaskKey;
    // 0: the last call wrote a record; 1: it was cancelled or refused.
    int taskResult = 1;

    void init(ApUtilities::VorlaDocs::ApInitDoc* doc, ApGlobals::Vrl::GlobalParams* params, QWidget* mainWindow);

    // Sets up one task of `type` from `text` (a path, URL, link or nothing). Returns when the
    // dialog is hidden again; the result is in taskResult and newTaskKey.
    int showTaskDialog(ApGlobals::Ui::TaskType type, const QString& text);
    // True while a run of the dialog or its link window is in progress, also while the
    // dialog steps aside for a message box.
    bool isRunning() const;
    // Shows a stored task for viewing: HttpFtpTask or BtPropertiesTask; other kinds show nothing.
    void showProperties(ApGlobals::Ui::TaskType kind, const QString& key);
    // The dialog's message box: 0 for OK, 1 for Cancel or closed.
    int showInfoDialog(const QString& text, int type);
    // Whether path meets a data path a task holds, as the engine knows it (see
    // ApTaskRegistry::hold), other than as that task's own save path: then the user is told so
    // and true is returned.
    bool refuseHeldPath(const QString& path);

    // Writes an HTTP/FTP record for a download handed over by a web page, without showing the
    // dialog: saved in the last used folder under the key's time with ".flv". True exactly
    // when a record was written (its key in newTaskKey, taskResult 0). Never touches a run
    // of the dialog that is in progress.
    bool setupHttpFtpTaskSettingsSilent(const QString& url, const QString& name,
                                        ApGlobals::Vrl::ConvertType convertType);
    // The refusal of a URL that is not an HTTP, HTTPS or FTP address.
    static QString incorrectUrlText();

    // Writes a torrent-file record for the torrent at `torrentPath` without showing the dialog:
    // saved in the folder that holds the file (or `saveFolder`), complete already when
    // `seeding`. True exactly when a record was written (its key in newTaskKey).
    bool setupBtTaskSettingsSilent(const QString& torrentPath, bool seeding, int superSeeding);
    bool setupBtTaskSettingsSilent(const QString& torrentPath, bool seeding, int superSeeding,
                                   const QString& saveFolder);
    // A magnet link or info hash handed over from outside: checked and written at once, never
    // shown. True exactly when a record was written.
    bool openMagnetUri_InfoHashSilent(const QString& link);
    // A torrent URL handed over by a web page: fetched with only a progress window, then set up
    // without the dialog. True exactly when a record was written.
    bool openLoadTorrentUrlSilent(const QString& url);

    // The issuer of task keys (its clock can be set, for example by tests).
    ApTaskKeyIssuer& keyIssuer() { return m_keyIssuer; }

    // Torrent creation page.
    void initNewTorrentTaskDialog();
    void computeDisplayPieceInfo(qint64 size);
    // The one results window of torrent creation; its finishGeneratingTorrent signal carries
    // a finished torrent to the main window.
    ApTorrentGenResultsDialog* torrentGenResultsDialog() const { return m_torrentGenResults; }
    // The time of day the default tracker proposal is drawn from (tests fix it).
    void setTrackerClock(std::function<QTime()> clock) { m_trackerClock = std::move(clock); }

public slots:
    // Escape ends the run like Cancel; the base would only hide the dialog and leave the run open.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitFileColumns();

private slots:
    void on_httpftptask_cancel_pushButton_clicked();
    void on_bttask_cancel_pushButton_clicked();
    void on_newtorrenttask_cancel_pushButton_clicked();

    void on_httpftptask_url_lineEdit_editingFinished();
    void on_httpftptask_saveto_toolButton_clicked();
    void on_httpftptask_authentication_checkBox_toggled(bool checked);
    void on_httpftptask_mirrorurls_checkBox_toggled(bool checked);
    void on_httpftptask_startdownload_pushButton_clicked();

    void responseHeaderCallback(const ApHttpResponseHeader& header);

    void on_bttask_trackerlogin_checkBox_stateChanged(int state);
    void on_bttask_files_tableWidget_itemChanged(QTableWidgetItem* item);
    void on_bttask_selectall_checkBox_stateChanged(int state);
    void on_bttask_savepath_pushButton_clicked();
    void on_bttask_startdownload_pushButton_clicked();
    void on_newtorrenttask_addsinglefile_radioButton_toggled(bool checked);
    void on_newtorrenttask_addfolder_radioButton_toggled(bool checked);
    void on_newtorrenttask_addfilefolder_pushButton_clicked();
    void on_newtorrenttask_piecelen_comboBox_currentIndexChanged(const QString& text);
    void on_newtorrenttask_torrentpath_pushButton_clicked();
    void on_newtorrenttask_defaulttrackers_checkBox_toggled(bool checked);
    void on_newtorrenttask_adddhtnodes_checkBox_stateChanged(int state);
    void on_newtorrenttask_addwebseeds_checkBox_stateChanged(int state);
    void on_newtorrenttask_back_pushButton_clicked();
    void on_newtorrenttask_next_pushButton_clicked();
    void on_newtorrenttask_generate_pushButton_clicked();

private:
    // What the HTTP/FTP start button works on: the page's fields, or a web page's hand-off.
    struct HttpFtpInput
    {
        QString url;
        QString referer;
        QString folder;
        QStringList laterFolders; // the other folders offered, in order
        QString rename;
        QString description;
        bool authentication = false;
        QString userName;
        QString password;
        bool mirrors = false;
        QString mirrorText;
        ApGlobals::Vrl::ProxySettings proxy;
    };

    // Runs the dialog modally until a start button or cancel ends the run. Hiding the dialog
    // for a message box or a chooser does not end it.
    void runModal();
    void endRun();
    void setStaysOnTop(bool onTop);

    // HTTP/FTP page.
    void initHttpFtpTaskDialog();
    QString storedSaveFolder(QStringList* history) const;
    ApGlobals::Vrl::ProxySettings storedProxy() const;
    HttpFtpInput httpFtpInputFromPage() const;
    bool createHttpFtpTask(const HttpFtpInput& input);
    void loadHttpFtpTaskProperties(const QString& key);

    // Torrent file page.
    void initBTTaskDialog();
    bool loadTorrentFile(const QString& path);
    void showSizeSummary();
    void loadBtTaskProperties(const QString& key);

    // Links.
    bool openMagnetUri_InfoHash(const QString& link, int mode);
    bool openLoadTorrentUrl(const QString& url);
    bool writeMagnetTask(const QString& acceptedLink, const QString& folder);

    // URL probe.
    void startProbe(const QString& url);
    void startHttpRequest(const QString& url);

    Ui::ApNewTaskDialog* ui = nullptr;
    int currentTaskType = -1;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    ApGlobals::Vrl::GlobalParams* params = nullptr;
    QPointer<QWidget> mainWindow;
    QString saveFolder;
    ApTaskKeyIssuer m_keyIssuer;
    QEventLoop* m_runLoop = nullptr;
    ApOpenLinkGui* openLinkDialog = nullptr;

    QString torrentFilePath;
    QList<int> ignoredFileRows;
    QVector<qint64> torrentFileSizes;
    qint64 selectedSize = 0;
    qint64 torrentTotalSize = 0;
    std::shared_ptr<const lt::torrent_info> loadedTorrent;

    // Torrent creation page.
    void proposeDefaultTracker();
    bool newTorrentSourceFlag = false;
    qint64 newTorrentSourceSize = 0;
    int newTorrentPieceSize = 0;
    ApGlobals::Vrl::NewTorrentParams newTorrentParams;
    ApTorrentGenResultsDialog* m_torrentGenResults = nullptr; // a window of its own, no parent
    std::function<QTime()> m_trackerClock;

    ApHttpClient probe{this};
    QUrl probeUrl; // the address the probe asks now
    int probeRedirects = 0;
};
