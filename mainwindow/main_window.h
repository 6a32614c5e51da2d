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
// the engine and the floating window call).
#include "mainwindow/form/ap_mainwindow_form.h"

#include "core/ap_vorla_docs.h"
#include "dialogs/config/ap_config_dialog.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_globals.h"
#include "engine/ap_main_window_services.h"
#include "engine/ap_quick_url_downloader.h"
#include "mainwindow/ap_info_submit.h"
#include "mainwindow/ap_web_frame_talker.h"
#include "mainwindow/web_view.h"
#include "widgets/ap_floating_window_host.h"
#include "widgets/ap_side_panel.h"
#include "widgets/ap_slice_progress_bar.h"
#include "widgets/ap_speed_gui.h"

#include <QIntValidator>
#include <QLabel>
#include <QLocalServer>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QVector>

class ApCompletionPopup;
class ApPolicingThread;
class ApSpeedGuiFloating;
class ApToolbarSearch;
class ApVrlManager;
class BorderLayout;
class QCommandLinkButton;
class QLocalSocket;
class QNetworkReply;
class QSplitter;
class QStyle;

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
    int addedTaskState = 0;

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

    // ---- Built-in pages: search page, favourites, bundle (main_window_web_pages.cpp) ----
public:
    // Downloads that a web page or view hands over, set up without a dialog.
    void handOffWebFile(const QString& url, const QString& fileName, int convertType);
    void handOffWebTorrent(const QString& link);
    // Puts the registered bundle's search page into the search view.
    void loadSearchPage();

public slots:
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
    void startBundleFetch();
    // Registers the first bundle of the list that registers; "" when none does.
    QString registerFirstBundle(const QStringList& candidates);
    void unregisterBundles();
    void showOfflinePage(QWebView* view);
    // Hands a task record written for a web page to the supervisor.
    void queueWebTask(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    QStyle* m_windowStyle = nullptr;
};
