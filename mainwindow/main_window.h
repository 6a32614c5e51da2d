#pragma once
// The program's one main window. Its constructor builds the window and starts the
// program's services in a fixed order (documents, style and translation; the form and its
// run-time parts; the bundle fetch; engine and dialogs; self-IP request; supervisor; local
// server; stored tasks). The engine reaches it only through ApMainWindowServices, the
// floating window through ApFloatingWindowHost. Everything runs on the GUI thread.
//
// Sources by concern: main_window.cpp (construction order, documents, style, translation),
// main_window_panels.cpp (docks, side panels, splitter, tables, detail panes),
// main_window_bars.cpp (tool bars, status bar, window size), main_window_bundle.cpp
// (search-view bundle and self-IP request), main_window_engine.cpp (engine, dialogs,
// supervisor, local server), main_window_links.cpp (links), main_window_services.cpp (what
// the engine and the floating window call), main_window_admission.cpp (task admission and
// stored tasks), main_window_rows.cpp (task table rows and filters), main_window_intake.cpp
// and main_window_intake_socket.cpp (every entry through which a link becomes a task),
// main_window_commands.cpp (commands on tasks, context menu), main_window_detail_switch.cpp
// (which page shows below the table), main_window_completion.cpp (completion notices and
// the task's files).
#include "mainwindow/form/ap_mainwindow_form.h"

#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/config/ap_config_dialog.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_globals.h"
#include "engine/ap_main_window_services.h"
#include "engine/ap_quick_url_downloader.h"
#include "mainwindow/ap_completion_sound.h"
#include "mainwindow/main_window_placeholders.h"
#include "widgets/ap_floating_window_host.h"
#include "widgets/ap_side_panel.h"
#include "widgets/ap_slice_progress_bar.h"
#include "widgets/ap_speed_gui.h"

#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLocalServer>
#include <QMainWindow>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QVector>

#include <memory>

class ApCompletionPopup;
class ApPolicingThread;
class ApSpeedGuiFloating;
class ApToolbarSearch;
class ApVrlManager;
class BorderLayout;
class QCommandLinkButton;
class QLocalSocket;
class QNetworkReply;
class QSettings;
class QSplitter;
class QStyle;
class QTableWidgetItem;
class QTimer;
class QMimeData;
class QDragEnterEvent;
class QDragMoveEvent;
class QDragLeaveEvent;

class MainWindow : public QMainWindow,
                   public Ui::MainWindow,
                   public ApMainWindowServices,
                   public ApFloatingWindowHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Links (the intake fills the classification in startupLoadLinkCallback).
    // Keeps the link and classifies it 500 ms later.
    void startupLoadLink(const QString& link);
    // Keeps the link and classifies it at once.
    void interSessionLoadLink(const QString& link);
    void loadDownloadTasks();

    // Task admission. Admits the task whose record was just written: true when it has its
    // row (the caller queues it), false when refused (the caller removes its record).
    bool addNewDownloadTaskUi(const QString& taskKey);
    // The checks and the row; `settings` stands in the task's group.
    bool addNewDownloadTaskUiImpl(ApGlobals::Ui::TaskType taskType, const QString& taskKey, QSettings& settings,
                                  int& rowIndex, bool loadingSavedTasks);
    // Removes the task's record, private torrent copy and resume data.
    void removeDownloadTaskSettings(const QString& taskKey);
    bool containsDuplicateRow(const QString& savePath) const;

    // Task table rows. The row standing for a save path, or -1.
    int rowOfSavePath(const QString& savePath) const;
    int addMainDownloadsTableRow(const ApGlobals::Vrl::MainDownloadsTableRowItems& row);
    void switchMainDownloadsListings(ApGlobals::Vrl::DownloadState state);

    // Hand-offs that set a task up without the dialog.
    void downloadHttpFtpTaskSilent(const QString& fileUrl, const QString& fileName,
                                   ApGlobals::Vrl::ConvertType convertType);
    void downloadBtTaskSilent(const QString& torrentUrl);

    void setDropWindowActionChecked(bool checked);
    // The window's own style (the Fusion style), also given to single widgets.
    QStyle* windowStyle() const { return m_windowStyle; }

    // ApMainWindowServices
    void updateMainDownloadsTableRow(const QString& savePath,
                                     const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                     const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                     ApGlobals::Vrl::DownloadState state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath) override;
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

    // Members, in the order they are constructed (and the reverse of their destruction).
    ApVrlManager* manager = nullptr;
    ApPolicingThread* policingThread = nullptr;
    QLocalServer ipcServer;
    QLocalSocket* ipcClient = nullptr;
    ApGlobals::Vrl::DownloadTask* shownTask = nullptr;
    int filesPageSize = 20;
    int filesPage = 0;
    bool searchRunning = false;
    ApSpeedGui speedGraph;
    ApSpeedGuiFloating* floatingWindow = nullptr;
    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApUtilities::VorlaDocs::ApUserDoc userDoc;
    ApConfigDialog configDialog;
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
    ApCompletionPopup* completionPopup = nullptr;
    ApSliceProgressBar btDownloadedBar;
    ApSliceProgressBar btAvailabilityBar;
    ApSliceProgressBar httpFtpDownloadedBar;
    QIntValidator pageNumberValidator;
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
    bool btCommentLoaded = false;
    bool httpFtpCommentLoaded = false;
    int unfoldState = 0;
    int taskFilterIndex = 0;
    int pageButtonIndex = 0;
    // Which tabs of the detail panes hold the selected task, indexed by PaneTab.
    enum PaneTab { BtGeneralTab = 0, BtStatisticsTab, BtPeersTab, BtCommentTab, HttpFtpGeneralTab, HttpFtpCommentTab };
    bool paneTabFlags[6] = {false, false, false, false, false, false};
    QString trayBalloonText;
    ApToolbarSearch* toolbarSearch = nullptr;
    QVector<QCommandLinkButton*> taskFilterButtons;
    QVector<QCommandLinkButton*> pageButtons;
    WebView* favoritesView = nullptr;
    WebView* searchView = nullptr;
    ApNewTaskDialog newTaskDialog;
    ApWebFrameTalker* searchTalker = nullptr;
    ApWebFrameTalker* favoritesTalker = nullptr;
    ApWebFrameTalker* btCommentTalker = nullptr;
    ApWebFrameTalker* httpFtpCommentTalker = nullptr;
    bool busy = false;
    // The "State" that admission read last (before any rewrite); -1 before the first.
    int addedTaskState = -1;
    // Plays the completion sound; made on the first notice unless a test put its own.
    std::unique_ptr<ApCompletionSound> completionSound;

public slots:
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

signals:
    // The data of a drag entering the window; nothing in the program listens.
    void changed(const QMimeData* mimeData);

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
    void setupEngineAndDialogs();
    void postSelfIpRequest();
    void startSupervisor();
    void listenForLinkHandOffs();

    void loadTrayIcon();
    void setUnmanagedText();
    void stopSupervisor();

    // Intake.
    // Opens the new-task dialog for one link and runs the common tail when it wrote a record.
    void openTaskDialog(ApGlobals::Ui::TaskType type, const QString& text, bool setsBusy = false);
    // The common tail after a use of the dialog or a set-up wrote the record `taskKey`.
    void admitWrittenTask(const QString& taskKey);
    // Routes a start-up, file-open or socket link by the shared classification.
    void routeLink(const QString& link);
    bool newTaskDialogInUse() const;
    // Opens the dialog a routed link asks for, or keeps the link while the dialog is in use.
    void runRoute(int route, const QString& link);
    // Links that came while the new-task dialog was in use, taken once it closes.
    void takeDeferredLink();
    bool rowCarriesTaskKey(const QString& taskKey) const;
    void removeTaskRow(int row);
    void removeDownloadTaskSettings(QSettings& tasksGroup, const QString& taskKey);

    // Rows.
    void setStatusCell(QTableWidgetItem* item, int state, bool setItemData);
    QProgressBar* rowProgressBar(int row) const;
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
    // Save path -> the row's TaskNameColumn cell; follows rows as others are removed.
    QHash<QString, QPersistentModelIndex> m_rowIndex;
    bool m_loadingSavedTasks = false;
    QList<QPair<int, QString>> m_deferredLinks; // route and link
    // One store object for the window's life: a record the store could not write stays
    // readable in it, so that admission can say so instead of losing the task silently.
    std::unique_ptr<ApSettings> m_taskStore;
    QTimer* m_deferredLinkTimer = nullptr;
};
