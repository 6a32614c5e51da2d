#pragma once
// The program's one main window. Its constructor builds the window and starts the
// program's services in a fixed order (documents, style and translation; the form and its
// run-time parts; the bundle fetch; engine; self-IP request; supervisor; local server;
// stored tasks); the new-task and configuration dialogs are built on first use. The engine
// reaches it only through ApMainWindowServices, the floating window through
// ApFloatingWindowHost. Everything runs on the GUI thread.
//
// Sources by concern: main_window.cpp (construction order, documents, style, translation),
// main_window_panels.cpp (docks, side panels, splitter, tables, detail panes),
// main_window_bars.cpp (tool bars, status bar, window size), main_window_bundle.cpp
// (search-view bundle and self-IP request), main_window_engine.cpp (engine, dialogs,
// supervisor, local server), main_window_links.cpp (links), main_window_services.cpp (what
// the engine and the floating window call), main_window_admission.cpp (task admission and
// stored tasks), main_window_rows.cpp (task table rows and filters), main_window_intake.cpp
// (the window's side of link intake, which lives in intake/ApTaskIntake),
// main_window_commands.cpp (commands on tasks, context menu), main_window_detail_switch.cpp
// (which page shows below the table), main_window_completion.cpp (completion notices and
// the task's files).
// main_window_languages.cpp (languages), main_window_launchers.cpp (plug-in programs,
// folders, help pages, About), main_window_library.cpp (My Library).
#include "core/ap_data_paths.h"
#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/config/ap_config_dialog.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_globals.h"
#include "engine/ap_main_window_services.h"
#include "engine/ap_quick_url_downloader.h"
#include "mainwindow/ap_info_submit.h"
#include "mainwindow/ap_web_frame_talker.h"
#include "mainwindow/web_view.h"
#include "mainwindow/ap_completion_sound.h"
#include "mainwindow/panes/ap_bt_files_pane.h"
#include "mainwindow/panes/ap_bt_pane.h"
#include "mainwindow/panes/ap_http_ftp_pane.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "mainwindow/panes/ap_peers_pane.h"
#include "mainwindow/intake/ap_task_intake_host.h"
#include "widgets/ap_floating_window_host.h"
#include "widgets/ap_side_panel.h"
#include "widgets/ap_slice_progress_bar.h"
#include "widgets/ap_speed_gui.h"

#include <QHash>
#include <QSet>
#include <QIntValidator>
#include <QLabel>
#include <QLocalServer>
#include <QPointer>
#include <QMainWindow>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class ApCompletionPopup;
class ApPageGate;
class ApTaskIntake;
class ApPolicingThread;
class ApSpeedGuiFloating;
class ApToolbarSearch;
class ApVrlManager;
class ApVrlHttpFtpDownloader;
struct ApConnectionSnapshot;
struct ApSavedTask;
class ApSavedTaskReader;
class QWebView;
class BorderLayout;
class QCommandLinkButton;
class QLocalSocket;
class QNetworkReply;
class QSettings;
class QSplitter;
class QStyle;
class QTableWidgetItem;
class QTimer;
class QDragEnterEvent;
class QDragMoveEvent;
class QDragLeaveEvent;
class QTreeWidgetItem;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow,
                   public ApMainWindowServices,
                   public ApFloatingWindowHost,
                   private ApTaskIntakeHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Links (the intake fills the classification in startupLoadLinkCallback).
    // Keeps the link and classifies it 500 ms after the event loop has started.
    void startupLoadLink(const QString& link);
    // Keeps the link and classifies it at once.
    void interSessionLoadLink(const QString& link);

    // Hand-offs that set a task up without the dialog.
    void downloadHttpFtpTaskSilent(const QString& fileUrl, const QString& fileName,
                                   ApGlobals::Vrl::ConvertType convertType);
    void downloadBtTaskSilent(const QString& torrentUrl);

    void setDropWindowActionChecked(bool checked);

    // ApMainWindowServices
    void updateMainDownloadsTableRow(const QString& savePath,
                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                     const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                     ApGlobals::Vrl::DownloadState state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath, const QString& timeElapsed) override;
    void refreshMainDownloadsListings() override;
    void notifyTaskCompletion(const QString& savePath, const QString& taskKey) override;
    bool isMainWindowActive() const override;
    bool selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const override;
    ApGlobals::Vrl::DownloadTask* displayedTask() const override;
    void displayHttpFtpDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode,
                                        const QString& savePath, const QString& taskKey) override;
    void displayBtDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task, ApGlobals::Ui::DisplayMode mode) override;
    void showDefaultBottomStackedPage() override;
    void showHttpFtpTaskInfoStackedPage() override;
    void showBtTaskInfoStackedPage() override;
    void setSpeed(qint64 downloadSpeed, qint64 uploadSpeed) override;
    void setTrayIconToolTip(const QString& text) override;
    void setStatusbarRates(const QString& downloadText, const QString& uploadText) override;
    void showUpdateNotifyMessage(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode) override;
    void resetScheduleIndicators(const QString& actionText) override;
    void updateStatusbarScheduleTaskInfo(const QString& text) override;
    void saveAll() override;
    void startAllTasks() override;
    void pauseAllTasks() override;
    void stopAllTasks() override;
    void waitBeforePowerAction() override;
    void setEncryptionIndicator(bool visible, const QString& toolTip) override;
    void setSearchProxy(const QNetworkProxy& proxy) override;
    void openFileOrFolderByDefault(const QString& path) override;

    // ApFloatingWindowHost
    QWidget* hostWindow() override;
    ApGlobals::Vrl::GlobalParams* globalParams() override;
    void setupQuickMenu(QMenu& menu, bool showHideEntry) override;
    void handleDropEvent(QDropEvent* event) override;

private:
    // Tests read through it what nothing on the screen shows (tests/support/).
    friend class MainWindowTestAccess;

    // The form: its widgets belong to the window.
    const std::unique_ptr<Ui::MainWindow> ui;

    // Task admission. Admits the task whose record was just written: true when it has its
    // row (the caller queues it), false when refused: the caller removes its record, and only
    // then shows `refusal`, the refusal's message if it has one.
    bool addNewDownloadTaskUi(const QString& taskKey, QString& refusal);
    bool containsDuplicateRow(const QString& savePath) const;
    // Whether a row's task has its data where savePath meets it (inside, around, or another
    // spelling of the same place; see ApDataPaths).
    bool rowDataMeets(const QString& savePath) const;

    // Task table rows. The row standing for a save path, or -1.
    int rowOfSavePath(const QString& savePath) const;
    // The row's progress in percent, or -1 while its bar is busy (size unknown).
    int rowProgress(int row) const;
    // `checked`: what the start-up pass's workers found for the row's task.
    int addMainDownloadsTableRow(const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                 const ApSavedTask* checked = nullptr);

    void loadDownloadTasks();
    // The start-up pass's tasks to the supervisor, in the pass's order.
    void handOverSavedTasks();

    // Task admission and rows.
    // The checks and the row; `settings` stands in the task's group. `saved` is the start-up
    // pass's entry of the task, null outside that pass: what admission writes to the record it
    // writes into that entry's copy too. A refusal's message goes to `refusal`, not on screen.
    bool addNewDownloadTaskUiImpl(ApGlobals::Ui::TaskType taskType, const QString& taskKey, QSettings& settings,
                                  int& rowIndex, ApSavedTask* saved, QString& refusal);
    void showMissingTarget(ApGlobals::Vrl::MainDownloadsTableRowItems& row, const ApSavedTask* saved) const;
    // Removes the task's record, private torrent copy and resume data.
    void removeDownloadTaskSettings(const QString& taskKey);
    void switchMainDownloadsListings(ApGlobals::Vrl::DownloadState state);

public:
    // Members, in the order they are constructed (and the reverse of their destruction):
    // the access labels among them keep that order.
    ApVrlManager* manager = nullptr;
private:
    ApPolicingThread* policingThread = nullptr;
    QLocalServer ipcServer;
    ApGlobals::Vrl::DownloadTask* shownTask = nullptr;
public:
    bool searchRunning = false;
    ApSpeedGui speedGraph;
    ApSpeedGuiFloating* floatingWindow = nullptr;
private:
    ApUtilities::VorlaDocs::ApInitDoc initDoc;
public:
    ApUtilities::VorlaDocs::ApUserDoc userDoc;
private:
    // The configuration dialog, built when first asked for: the first window does not show it.
    ApConfigDialog& configDialog();
    std::unique_ptr<ApConfigDialog> m_configDialog;
    QTranslator translator;
    QSplitter* mainSplitter = nullptr;
    BorderLayout* frameLayout = nullptr;
    bool myLibraryLoaded = false;
    ApInfoSubmit selfIpSubmit;
    qint64 bundleBytesReceived = 0;
    qint64 bundleBytesTotal = 0;
    QString pendingLink;
    ApTBm tasksPanel;
    // Declared before the boxes it holds, unlike the boxes of tasksPanel would suggest: a
    // panel destroyed before its by-value boxes would delete them a second time.
    ApTBm utilitiesPanel;
    ApTBb tasksBox;
    ApTBb resourcesBox;
    ApTBb utilityToolsBox;
    ApTBit convertMediaItem;
    ApTBit downloadWebImagesItem;
    ApTBit playVideoItem;
    ApTBit verifyFileItem;
    QVBoxLayout tasksBoxLayout;
    QVBoxLayout resourcesBoxLayout;
    QVBoxLayout utilityToolsBoxLayout;
    QToolButton newTaskButton;
    QMenu newTaskMenu;
    QToolButton deleteTaskButton;
    QMenu deleteTaskMenu;
    QToolButton foldersButton;
    QMenu foldersMenu;
    QToolButton utilityToolsButton;
    QMenu utilityToolsMenu;
    QToolButton searchEngineButton;
    QMenu searchEngineMenu;
    QSystemTrayIcon trayIcon;
    QMenu* trayMenu = nullptr;
    QProgressBar busyBar;
    QLabel encryptionIconLabel;
    QLabel scheduleIconLabel;
    QLabel scheduleTextLabel;
    QLabel downloadRateIconLabel;
    QLabel downloadRateLabel;
    QLabel uploadRateIconLabel;
    QLabel uploadRateLabel;
    QToolButton bandwidthModeButton;
    QMenu bandwidthModeMenu;
    bool completionPopupCreated = false;
    // The status bar's first message as last shown, so that a language change can replace it.
    QString m_readyText;
    ApCompletionPopup* completionPopup = nullptr;
    ApQuickUrlDownloader bundleFetcher;
    QString bundleUrl;
    QString bundlePath;
    QString shippedBundlePath;
    bool bundleFetchDone = false;
    bool searchPageReady = false;
    int bundleFetchCount = 0;
    QString favoritesUrl;
    bool favoritesPageLoaded = false;
    QString commentUrl;
    int unfoldState = 0;
    int taskFilterIndex = 0;
    int pageButtonIndex = 0;
    // Which tabs of the detail panes hold the selected task, indexed by ApPaneTab.
    bool paneTabFlags[PaneTabCount] = {};
    QString trayBalloonText;
public:
    ApToolbarSearch* toolbarSearch = nullptr;
private:
    QVector<QCommandLinkButton*> taskFilterButtons;
    QVector<QCommandLinkButton*> pageButtons;
    WebView* favoritesView = nullptr;
    WebView* searchView = nullptr;
    // The new-task dialog, built when first asked for (also for the silent set-ups); the
    // results window of torrent creation is connected to the window then.
    ApNewTaskDialog& newTaskDialog() override;
    std::unique_ptr<ApNewTaskDialog> m_newTaskDialog;
    ApWebFrameTalker* searchTalker = nullptr;
    ApWebFrameTalker* favoritesTalker = nullptr;
    ApWebFrameTalker* btCommentTalker = nullptr;
    ApWebFrameTalker* httpFtpCommentTalker = nullptr;
    bool busy = false;
    // The "State" that admission read last (before any rewrite); -1 before the first.
    int addedTaskState = -1;
    // Plays the completion sound; made on the first notice unless a test put its own.
    std::unique_ptr<ApCompletionSound> completionSound;

private slots:
    void startupLoadLinkCallback();
    void clipboardDataChangedCallback();
    void downloadwebimagesLink_clicked();
    void playflvLink_clicked();
    void hashverifierLink_clicked();
    void convertmediaLink_clicked();
    void searchCallback(const QString& keywords);
    void sviewDownloadedToDiskCallback(int sessionId);
    void sviewDownloadedProgressCallback(int sessionId, qint64 bytesReceived, qint64 bytesTotal);
    void sviewDownloadErrorMessageCallback(const QString& message);
    void finishGeneratingTorrentCallback(bool seedingFlag, const QString& torrentPathName, int superSeedingFlag);
    void selfipGettingFinishedCallback(QNetworkReply* reply);
    void ipcServerNewConnectionCallback();
    void readIpcCommandData();

    void on_alltasks_commandLinkButton_clicked();
    void on_downloading_commandLinkButton_clicked();
    void on_completed_commandLinkButton_clicked();
    void on_sharingseeding_commandLinkButton_clicked();

    void on_actionHttp_Ftp_triggered();
    void on_actionHttp_Ftp_quickmenu_triggered();
    void on_actionOpen_Torrent_Url_triggered();
    void on_actionOpen_Torrent_Url_quickmenu_triggered();
    void on_actionOpen_MagnetUri_InfoHash_triggered();
    void on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered();
    void on_actionOpen_Torrent_File_triggered();
    void on_actionOpen_Torrent_File_menu_triggered();
    void on_actionOpen_Torrent_File_quickmenu_triggered();
    void on_actionCreate_Torrent_triggered();
    void on_actionCreate_Torrent_quickmenu_triggered();

    // Comment pages and the HTTP/FTP detail pane (ApHttpFtpPane, ApBtPane).
    void on_taskinfo_httpftp_preview_toolButton_clicked();
    void on_taskinfo_httpftp_urlhost_toolButton_clicked();
    void on_httpftp_comment_webView_loadFinished(bool ok);
    void on_bt_comment_webView_loadFinished(bool ok);

    // BitTorrent files page (ApBtFilesPane, forwarded from main_window_panes.cpp).
    void on_taskinfo_bt_pagenav_first_toolButton_clicked();
    void on_taskinfo_bt_pagenav_prev_toolButton_clicked();
    void on_taskinfo_bt_pagenav_next_toolButton_clicked();
    void on_taskinfo_bt_pagenav_last_toolButton_clicked();
    void on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed();
    void on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint& pos);
    void on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem* item);
    void on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem* item);
    void on_taskinfo_bt_files_tableWidget_itemSelectionChanged();
    void on_taskinfo_bt_files_tableWidget_cellClicked(int row, int column);
    void on_actionIncrease_BT_File_Download_Priority_triggered();
    void on_actionDecrease_BT_File_Download_Priority_triggered();
    void on_actionOpen_BT_Task_File_triggered();
    void on_actionOpen_BT_Task_File_Folder_triggered();
    void on_actionPreview_BT_Task_File_triggered();

    // BitTorrent pane controls (ApBtPane).
    void on_taskinfo_bt_shareratio_spinBox_editingFinished();
    void on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int value);
    void on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int value);
    void on_taskinfo_bt_superseeding_checkBox_toggled(bool checked);

    // BitTorrent peers page (ApPeersPane).
    void on_taskinfo_bt_peers_tableWidget_customContextMenuRequested(const QPoint& pos);
    void on_actionLook_up_for_Peer_Location_triggered();
    void on_actionBlock_Selected_Peer_triggered();
    void on_actionUnblock_All_IP_triggered();
    // Commands on tasks.
    void on_actionStart_triggered();
    void on_actionPause_triggered();
    void on_actionStop_triggered();
    void on_actionStart_All_triggered();
    void on_actionPause_All_triggered();
    void on_actionStop_All_triggered();
    void on_actionMove_To_Top_Of_Queue_triggered();
    void on_actionMove_Up_Queue_triggered();
    void on_actionMove_Down_Queue_triggered();
    void on_actionMove_To_Bottom_Of_Queue_triggered();
    void on_actionRecheck_Torrent_Files_triggered();
    void on_actionReannounce_to_Tracker_triggered();
    void on_actionDelete_triggered();
    void on_actionDelete_Task_Files_triggered();
    void on_actionDownload_Task_Properties_triggered();
    void on_maindownloads_tableWidget_customContextMenuRequested(const QPoint& position);
    void deleteHandler(bool deleteFiles);

    // Detail pane switching.
    void on_maindownloads_tableWidget_itemSelectionChanged();
    void on_taskinfo_bt_tabWidget_currentChanged(int index);
    void on_taskinfo_httpftp_tabWidget_currentChanged(int index);

    // The task's files.
    void on_actionOpen_Task_File_Maindownloadtable_triggered();
    void on_maindownloads_tableWidget_itemDoubleClicked(QTableWidgetItem* item);
    void on_actionOpen_Task_File_Folder_Maindownloadtable_triggered();
    void on_actionExport_Torrent_triggered();

    // ---- Built-in pages: search page, favourites, bundle (main_window_web_pages.cpp) ----
private:
    // Puts the registered bundle's search page into the search view.
    void loadSearchPage();

private slots:
    void on_actionShow_Search_Page_triggered();
    void on_search_commandLinkButton_clicked();
    void on_favorites_commandLinkButton_clicked();
    void on_actionSearch_BT_triggered();
    void on_actionSearch_Web_Video_triggered();
    void on_actionSViewCopy_triggered();
    void on_actionSViewPaste_triggered();
    void on_actionHome_triggered();
    void on_actionHome_menu_triggered();

private:
    // The fetch's outcome applied, and so the search page loaded, once the window has shown
    // itself and the web engine's warm-up has ended (ApPageGate).
    void whenPagesMayLoad(std::function<void()> call);
    void pageWorkAskedFor();
    void searchPageLoadFinished();
    // The bridge's search in the search page, by the engine chosen.
    void runSearch(const QString& keywords);
    ApPageGate* m_pageGate = nullptr;
    // From the search page's content set until its load ended; a search asked for meanwhile
    // waits for it (the page's functions do not exist before).
    bool m_searchPageLoading = false;
    bool m_searchWaiting = false;
    QString m_waitingKeywords;

    void startBundleFetch();
    // Registers the first bundle of the list that registers; "" when none does.
    QString registerFirstBundle(const QStringList& candidates);
    void unregisterBundles();
    void showOfflinePage(QWebView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Connected by pointer, not through the form's automatic slot names: the view is made
    // after the form.
    void on_favorites_webView_loadFinished(bool ok);

    // Construction steps, in the order the constructor runs them.
    void loadTranslation();
    void setupWebViews();
    void setupActions();
    void setupDocks();
    void setupTasksPanel();
    void setupUtilitiesPanel();
    void setupFrameAndSplitter();
    void setupTaskTable();
    void setupWebBridges();
    void setupToolBars();
    void setupWindowGeometry();
    void setupStatusBar();
    void setupBundleFetch();
    void setupDetailPanes();
    // The pane objects over the form's widgets (main_window_panes.cpp).
    void createDetailPanes();
    void setupEngineAndDialogs();
    void postSelfIpRequest();
    void startSupervisor();
    void listenForLinkHandOffs();

    void loadTrayIcon();
    void stopSupervisor();

    // ApTaskIntakeHost (main_window_intake.cpp): link intake lives in ApTaskIntake.
    QWidget* intakeWindow() override;
    bool intakeBusy() const override;
    void setIntakeBusy(bool busy) override;
    bool monitorsClipboard() const override;
    QString monitoredFileTypes() const override;
    bool admitTask(const QString& taskKey, QString& refusal) override;
    bool hasTaskRow(const QString& taskKey) const override;
    void removeTaskRow(const QString& taskKey) override;
    void removeTaskRecord(const QString& taskKey) override;
    bool saveTaskStore() override;
    void queueTask(const QString& taskKey) override;
    void raiseWindow() override;
    const ApNewTaskDialog* newTaskDialogIfBuilt() const override { return m_newTaskDialog.get(); }
    void removeTaskRow(int row);
    void removeDownloadTaskSettings(QSettings& tasksGroup, const ApSavedTask& task);
    bool privateTorrentExists(const QString& taskKey) const;

    // Rows.
    void setStatusCell(QTableWidgetItem* item, int state, bool setItemData);
    // A failed row says why where the pointer rests; the cell keeps the reason for a change
    // of language.
    void setFailureToolTip(QTableWidgetItem* item, const ApFailure& reason);
    void setRowProgress(int row, int progress);
    // Widens the tables' columns where a title, the task table's status texts or the longest
    // usual sizes and rates in the language in force would otherwise be cut.
    void fitTableColumns();
    // Widens the side panel's buttons and its dock to show their titles whole.
    void fitSidePanel();
    // Widens the torrent pane's limit labels for the longest limit text in force.
    void fitLimitLabels();
    // Puts the status texts of every row into the language in force.
    void retranslateStatusCells();
    // The tool bars' and the status bar's own texts, in the language in force.
    void setBarTexts();
    // The texts of an armed schedule: the menu entry that cancels it and the icon's tool tip.
    void setScheduleTexts();
    void applyTaskFilter(int index, ApGlobals::Vrl::DownloadState state, bool showAll);

    // Commands.
    // The selected rows the filter shows, range by range, each range top to bottom.
    QList<int> selectedVisibleRows() const;
    // The row of the first selected item, hidden or not; -1 without a selection.
    int firstSelectedRow() const;
    QString rowSavePath(int row) const;
    QString rowTaskKey(int row) const;
    QString rowTypeText(int row) const;
    int rowState(int row) const;
    void runStateCommand(int command);
    // The command on every task, whatever the filter shows; the selection stays as it is.
    void runStateCommandOnAllTasks(int command);
    // Writes the rows' cells and "State" and queues one operation for those whose state moves.
    void applyStateCommand(int command, const QList<int>& rows);
    void runQueueCommand(int operation);
    void queueOperation(const ApGlobals::Ui::ScheduledOperationSet& operation);
    // The downloaded data of a completed task, removed when deleting with the files.
    void removeCompletedTaskData(QSettings& tasksGroup, const QString& typeText, const QString& savePath,
                                 const QString& taskKey);
    void paneTabChanged(QWidget* tabPage);

    // The task's files.
    void openByKind(const QString& path);
    void openMissingPath(const QString& savePath, const QString& taskKey);
    void runVirusScanner(const QString& savePath);

    QStyle* m_windowStyle = nullptr;
    // The detail panes, made with the form's widgets in setupDetailPanes.
    class WindowPaneHost;
    std::unique_ptr<ApPaneHost> m_paneHost;
    std::unique_ptr<ApPeersPane> m_peersPane;
    std::unique_ptr<ApHttpFtpPane> m_httpFtpPane;
    std::unique_ptr<ApBtFilesPane> m_btFilesPane;
    std::unique_ptr<ApBtPane> m_btPane;
    // Save path -> the row's TaskNameColumn cell; follows rows as others are removed.
    QHash<QString, QPersistentModelIndex> m_rowIndex;
    // Each row's save path at its real location.
    ApHeldPaths m_rowLocations;
    // Torrents that have a row, by info hash and by save path: before the session holds
    // them, two records of one torrent would otherwise both be admitted and share a handle.
    QHash<QByteArray, QString> m_torrentRows;
    QHash<QString, QByteArray> m_rowTorrents;
    bool m_loadingSavedTasks = false;
    int m_loadedRowsEnd = 0; // the start-up pass's next row to fill
    // The start-up pass's tasks, each with its record as the pass read it, until the event
    // loop hands them to the supervisor.
    QVector<ApGlobals::Ui::ScheduledOperationSet> m_savedTasksToHandOver;
    // The task admitted last, with its record as admission read it, until queueTask hands it
    // to the supervisor: the supervisor starts it from this copy, not from the store.
    ApGlobals::Ui::ScheduledOperationSet m_admittedTask;
    // One store object for the window's life: a record the store could not write stays
    // readable in it, so that admission can say so instead of losing the task silently.
    std::unique_ptr<ApSettings> m_taskStore;
    // Reads the saved tasks through the store above from the constructor's first steps until
    // the start-up pass takes them; declared after the store, so that it goes first.
    void startReadingSavedTasks();
    std::unique_ptr<ApSavedTaskReader> m_savedTaskReader;
    // Every entry through which a link becomes a task.
    std::unique_ptr<ApTaskIntake> m_intake;
    // Listens again when the toolkit has closed the local server (it does so when accepting
    // fails, for example without free file descriptors).
    QTimer* m_ipcWatchdog = nullptr;
    void listenAgainIfClosed();

    // ---- Tray icon, quick menu and window display (main_window_tray.cpp) ----
private:
    // Rebuilds the tray's quick menu; the old one goes later, as it may be open.
    void setTrayIconContextMenu();
    // The speed summary as a tool tip at the mouse pointer.
    void showTrayIconBalloon();

private:
    // Shows the window, or minimises and hides it (only minimises while a pop-up web
    // window is open, or when there is no tray to bring it back from).
    void displayWindow(bool show);
    // The window's message box: 0 OK, 1 Cancel or closed.
    int showInfoDialog(const QString& text, int type);
    // Every tray balloon goes through here (and is announced by trayMessageShown).
    void showTrayMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                         int milliseconds);

signals:
    void trayMessageShown(const QString& title, const QString& text, int icon, int milliseconds);

private slots:
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void on_actionShow_Vorla_triggered();
    void on_actionShow_Vorla_2_triggered();
    void on_actionFull_Screen_triggered();
    void on_actionFull_Screen_menu_triggered();
    void on_unfoldtoolbox_toolButton_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // ---- Shut-down (main_window_shutdown.cpp) ----
public:
    // SIGTERM, SIGINT and SIGHUP take the Exit road; a second one during the save ends the
    // process at once with 1. The program catches them from its start (before the window
    // listens for links) and the window carries them out once it watches them.
    static bool catchTerminationSignals();
    void watchTerminationSignals();

private:
    // Hides everything, saves, gives up the instance lock and ends the process with 0.
    [[noreturn]] void closeApplication();

    // Quit entries that nothing in the form reaches (kept out of the automatic connection).
    void on_actionQuit_triggered();
    void vorlaQuitCallback();

private slots:
    void on_actionExit_triggered();
    void on_actionExit_quickmenu_triggered();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void saveAllOnQuit();
    void terminationSignalCallback();
    void saveWindowState();
    bool supervisorSaves() const;
    // The first and the last steps of every way out.
    void beginEnding();
    // After the supervisor's save: the BitTorrent session ends, its queued writes done (bounded).
    void endBtSession();
    [[noreturn]] void endProcess(int code);
    bool savedOnQuit = false;
    static constexpr int SaveWaitMs = 20000;

public:
    // The display connection broke and the process is ending: saves as a termination signal
    // does and ends the process with 1. Runs from the process-exit hook of the watching
    // window (watchTerminationSignals).
    void saveAtLostDisplay();

private:
    // The desktop session manager's save requests (commit data, save state).
    void answerSessionSaveRequest();

    // ---- Settings after configuration (main_window_settings.cpp) ----
private:
    void updateSettingsAfterConfig();

private slots:
    void on_actionSettings_triggered();
    void on_actionSettings_menu_triggered();
    void on_actionConfigure_IP_Filter_triggered();

    // ---- Bandwidth modes, switches and schedule (main_window_modes.cpp) ----
private slots:
    void on_actionBandwidth_Limit_Auto_triggered();
    void on_actionBandwidth_Limit_High_triggered();
    void on_actionBandwidth_Limit_Medium_triggered();
    void on_actionBandwidth_Limit_Low_triggered();
    void on_actionShow_Drop_Window_triggered();
    void on_actionMonitor_Clipboard_triggered();
    void on_actionCompletion_Popup_Dialog_triggered();
    void on_actionRun_at_System_Startup_triggered();
    void on_actionSchedule_Task_triggered();

private:
    void chooseBandwidthMode(QAction* mode, int limit);
    // The limit of the checked mode; -1 for Auto or none.
    int checkedBandwidthLimit() const;

    // ---- Languages (main_window_languages.cpp) ----
private:
    // Loads the language's file from the "langs" folder (English texts when there is none),
    // applies the layout direction and remembers the choice.
    void triggerTranslation(QLocale::Language language, Qt::LayoutDirection direction);

private slots:
    void on_actionEnglish_triggered();
    void on_actionGerman_triggered();
    void on_actionSpanish_triggered();
    void on_actionFrench_triggered();
    void on_actionPortuguese_triggered();
    void on_actionRussian_triggered();
    void on_actionArabic_triggered();
    void on_actionChinese_triggered();
    void on_actionJapanese_triggered();
    void on_actionKorean_triggered();
    void on_actionDutch_triggered();
    void on_actionItalian_triggered();
    void on_actionDanish_triggered();
    void on_actionFinnish_triggered();
    void on_actionNorwegian_triggered();
    void on_actionSwedish_triggered();
    void on_actionGreek_triggered();
    void on_actionPolish_triggered();
    void on_actionTurkish_triggered();
    void on_actionThai_triggered();
    void on_actionUkrainian_triggered();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The side panel's box titles and tool items, which the form does not own.
    void setUnmanagedText();

    // ---- Plug-in launchers, folders, help links, About (main_window_launchers.cpp) ----
private:
    enum VorlaRegisterType { RegisterCheckIn = 0, RegisterCheckOut = 1 };
    // Reports the live status through the companion program; a check-in only once.
    void vorlaRegister(VorlaRegisterType type);

private slots:
    void on_actionWeb_Image_Download_triggered();
    void on_actionPlay_Media_triggered();
    void on_actionVerify_Hash_triggered();
    void on_actionConvert_Media_triggered();
    void on_actionDownload_Folder_triggered();
    void on_actionDownload_Folder_quickmenu_triggered();
    void on_actionHomeFolder_triggered();
    void on_actionRootFolder_triggered();
    void on_actionMyDocumentsFolder_triggered();
    void on_actionDesktopFolder_triggered();
    void on_actionMyRecentDocumentsFolder_triggered();
    void on_actionCheck_Updates_triggered();
    void on_actionCheck_Updates_menu_triggered();
    void on_actionAbout_Vorla_triggered();
    void on_actionHelp_triggered();
    void on_actionHelp_menu_triggered();
    void on_actionFAQs_triggered();
    void on_actionContacts_triggered();
    void on_actionReport_Bugs_triggered();
    void on_actionTell_a_Friend_triggered();
    void on_actionLink_to_Us_triggered();
    void on_actionSearch_More_Online_triggered();

private:
    // Starts a program detached in the application folder, with no shell in between.
    void startPlugin(const QString& program, const QStringList& arguments);
    // Opens serverBaseUrl + path in the default browser.
    void openServerPage(const QString& path);
    QString savePathOfRow(int row) const;
    QString firstSelectedSavePath() const;

    // ---- My Library (main_window_library.cpp) ----
private:
    // Fills the library tree from the store, re-creating the fixed categories.
    void loadMyLibraryCategories();

private slots:
    void on_mylibrary_commandLinkButton_clicked();
    void on_filter_library_lineEdit_returnPressed();
    void on_add_library_pushButton_clicked();
    void on_actionAdd_File_triggered();
    void on_actionAdd_Category_triggered();
    void on_remove_library_pushButton_clicked();
    void on_actionRemove_triggered();
    void on_mylibrary_treeWidget_itemChanged(QTreeWidgetItem* item, int column);
    void on_mylibrary_treeWidget_customContextMenuRequested(QPoint pos);
    void on_actionOpen_File_triggered();
    void on_actionOpen_Folder_triggered();

private:
    void addLibraryBookmark(QTreeWidgetItem* category);
    void addLibraryFiles(QTreeWidgetItem* category);
};
