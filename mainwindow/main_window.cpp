#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"

#include <QLocalSocket>

#include "core/ap_startup_trace.h"
#include "core/gui/ap_progress_text_style.h"
#include "mainwindow/ap_page_gate.h"
#include "mainwindow/ap_saved_task_checks.h"
#include "engine/ap_policing_thread.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/intake/ap_task_intake.h"
#include "mainwindow/main_window_rules.h"
#include "widgets/ap_search_toolbar.h"

#include <QApplication>
#include <QWebPage>
#include <QWebView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QSessionManager>
#include <QStyle>

using namespace ApUtilities::VorlaDocs;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , tasksBox(QString(), true, this)
    , resourcesBox(QString(), true, this)
    , utilityToolsBox(QString(), true, this)
    , convertMediaItem(QIcon(QStringLiteral(":/icons/tool_bullet.png")), QString(), this)
    , downloadWebImagesItem(QIcon(QStringLiteral(":/icons/tool_bullet.png")), QString(), this)
    , playVideoItem(QIcon(QStringLiteral(":/icons/tool_bullet.png")), QString(), this)
    , verifyFileItem(QIcon(QStringLiteral(":/icons/tool_bullet.png")), QString(), this)
    , bundleFetcher(this, 0)
    , m_intake(std::make_unique<ApTaskIntake>(static_cast<ApTaskIntakeHost&>(*this), ipcServer))
{
    ApStartupTrace::mark("window: members");
    // Holds the built-in pages' work, and the web engine's set-up, until the first frame is out.
    m_pageGate = new ApPageGate(this);
    // 1. Start-up document.
    loadInitDoc(initDoc);

    // 2. One Fusion style for the window and the widgets that get a style of their own. The
    // application keeps it: widgets look at their style while they are destroyed, and some of
    // them outlive the window's own members.
    // Its progress bars keep their figures readable when they fill from the right.
    m_windowStyle = new ApProgressTextStyle(QStringLiteral("Fusion"));
    m_windowStyle->setObjectName(QStringLiteral("fusion"));
    m_windowStyle->setParent(QCoreApplication::instance());
    setStyle(m_windowStyle);
    QApplication::setPalette(style()->standardPalette());

    // 3. User document; 4. translation.
    loadUserDoc(initDoc, userDoc);
    loadTranslation();
    // Installing the translator posts a language change to this window, which hands it to every
    // child. All below is built in that language already: applied again once the window is shown,
    // it would set each text and style sheet of the form anew and polish every widget again
    // before the first frame.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    ApStartupTrace::mark("window: loadTranslation");
    // The search field reads its history from the store before the saved tasks' reader starts:
    // while that reader parses the store's task records, every other use of the store waits.
    toolbarSearch = new ApToolbarSearch(this, initDoc.organization, initDoc.applicationName);
    // The saved tasks are read and checked while the window is built (loadDownloadTasks, 24).
    startReadingSavedTasks();

    // 5. Form and hooks.
    ui->setupUi(this);
    setWindowTitle(initDoc.displayName + QLatin1Char(' ') + initDoc.versionText);
    loadTrayIcon();
    ApStartupTrace::mark("window: loadTrayIcon");
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveAllOnQuit);
    // The session manager's requests save; the toolkit's own answer would close the window,
    // which only hides it, and that cancels the user's log-out.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { answerSessionSaveRequest(); });
    connect(qApp, &QGuiApplication::saveStateRequest, this, [this](QSessionManager&) { answerSessionSaveRequest(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::clipboardDataChangedCallback);

    setupWebViews();        // 6
    ApStartupTrace::mark("window: setupWebViews");
    setupActions();         // 7
    setupDocks();           // 8
    setupTasksPanel();      // 9
    setupUtilitiesPanel();  // 10
    ui->main_dockWidget->setMinimumSize(0, 0); // 11
    ui->utilities_dockWidget->setMinimumSize(0, 0);
    setupFrameAndSplitter(); // 12
    setupTaskTable();        // 13
    ApStartupTrace::mark("window: setupTaskTable");
    setupWebBridges();       // 14
    ApStartupTrace::mark("window: setupWebBridges");
    setupToolBars();         // 15
    setupWindowGeometry();   // 16
    ApStartupTrace::mark("window: setupWindowGeometry");
    setupStatusBar();        // 17
    setupBundleFetch();      // 18
    ApStartupTrace::mark("window: setupBundleFetch");
    setupDetailPanes();      // 19
    ApStartupTrace::mark("window: setupDetailPanes");
    setupEngineAndDialogs(); // 20
    ApStartupTrace::mark("window: setupEngineAndDialogs");
    postSelfIpRequest();     // 21
    ApStartupTrace::mark("window: postSelfIpRequest");
    startSupervisor();       // 22
    ApStartupTrace::mark("window: startSupervisor");
    listenForLinkHandOffs(); // 23
    ApStartupTrace::mark("window: listenForLinkHandOffs");
    loadDownloadTasks();     // 24
    ApStartupTrace::mark("window: loadDownloadTasks");
}

MainWindow::~MainWindow()
{
    // The engine ends in one order: the supervisor (it saves the resume data and walks the
    // tasks), the task threads and their transfers, then the session; the manager object
    // itself goes with this window's children, with nothing left running that could use it.
    stopSupervisor();
    // Connections still open outlive this object's members: they report nothing more here.
    for (QLocalSocket* socket : ipcServer.findChildren<QLocalSocket*>()) {
        socket->disconnect(this);
        socket->disconnect(m_intake.get());
    }
    delete policingThread;
    policingThread = nullptr;
    if (manager)
        manager->shutDown();
    // A page still loading reports its end while its view is destroyed, after the members its
    // handlers touch are gone: the views say nothing more from here on.
    for (QWebView* view : findChildren<QWebView*>()) {
        view->blockSignals(true);
        if (view->page())
            view->page()->blockSignals(true);
    }
}

void MainWindow::stopSupervisor()
{
    // The supervisor calls into this window; it must end before the members go. Its
    // blocking hand-offs need this thread, so the wait keeps events flowing.
    // Tasks not yet handed over stay as stored; the wait below must not hand them over.
    m_savedTasksToHandOver.clear();
    if (!policingThread || policingThread->isFinished() || !policingThread->isRunning())
        return;
    ApGlobals::Ui::ScheduledOperationSet stop;
    stop.operation = ApGlobals::Ui::SaveSessionOperation;
    policingThread->addOperation(stop);
    QEventLoop loop;
    connect(policingThread, &QThread::finished, &loop, &QEventLoop::quit);
    if (!policingThread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Past its last statement once finished is emitted; deleting it needs the thread ended.
    policingThread->wait();
}

void MainWindow::loadTranslation()
{
    userDoc.language = ApMainWindowRules::resolveLanguage(userDoc.language, QLocale::system().language(),
                                                          initDoc.languageTable);
    QDir folder(initDoc.applicationFolder);
    folder.cd(QStringLiteral("langs")); // stays in the application folder when there is none
    // A missing file leaves the English source texts; the translator is installed either way.
    translator.load(userDoc.language + QStringLiteral(".vrll"), folder.path());
    QCoreApplication::installTranslator(&translator);
    if (userDoc.language == QLatin1String("arabic"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
}
