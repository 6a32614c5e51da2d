// Construction of the window's panels: web views, actions, docks, side panels, the frame
// with its splitter, the task table, the web bridges and the detail panes.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/ap_task_progress_delegate.h"

#include "mainwindow/ap_main_document_status.h"
#include "mainwindow/border_layout.h"
#include "core/gui/ap_column_fit.h"
#include "core/gui/ap_left_to_right.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// Builds the window's panels in separate steps, mostly by moving widgets of the form into layouts,
// docks and a splitter and adding the views and boxes that are made in code. The steps share the
// form and the window style, which has to be set before they run. The web bridges attach to the
// main frames of the search and favorites views, so the web views must be set up first. The detail
// step creates the pane objects before it shapes their tables.
void insertViewFirst(QWidget* page, QWidget* view)
{
    // Only a box layout can insert at a position, so there the view goes in front of what the page
    // already holds. Other layouts take it at the end, and a page without a layout is left alone.
    if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
        box->insertWidget(0, view, 0);
    else if (page->layout())
        page->layout()->addWidget(view);
}

void setViewSizePolicy(QWidget* view)
{
    // A new QSizePolicy starts with the height-for-width flag off, so the view's own setting is
    // copied over before the policy is replaced.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(view->sizePolicy().hasHeightForWidth());
    view->setSizePolicy(policy);
    // Qt then offers a drag over the view to the parent widgets instead of the page.
    view->setAcceptDrops(false);
}

// Header visible, last section stretched, the window's style on the header, then widths.
void setupTable(QTableWidget* table, QStyle* style, std::initializer_list<int> widths)
{
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setStretchLastSection(true);
    // A style set on a widget does not pass to its children, so the header needs its own call.
    // setStyle() does not take ownership either, so the style must outlive the table.
    table->horizontalHeader()->setStyle(style);
    // Widths are given by position from column 0, and columns past the end of the list keep
    // theirs. Because the last section stretches, a width given for it yields to the space that is
    // left.
    int column = 0;
    for (int width : widths)
        table->setColumnWidth(column++, width);
}

} // namespace

void MainWindow::setupWebViews()
{
    favoritesView = new WebView(ui->favorites_stackedPage, this, false);
    favoritesView->setObjectName(QStringLiteral("favoritesView"));
    insertViewFirst(ui->favorites_stackedPage, favoritesView);
    setViewSizePolicy(favoritesView);
    // The view is named favoritesView, so Qt's matching by object name would not pair it with this
    // slot; the connection has to be made by hand.
    connect(favoritesView, &QWebView::loadFinished, this, &MainWindow::on_favorites_webView_loadFinished);
    favoritesView->setContextMenuPolicy(Qt::NoContextMenu);

    searchView = new WebView(ui->search_stackedPage, this, false);
    searchView->setObjectName(QStringLiteral("searchView"));
    insertViewFirst(ui->search_stackedPage, searchView);
    setViewSizePolicy(searchView);
    // With this policy Qt builds the context menu from the widget's own action list, so the two
    // actions added next are the whole menu unless others are added elsewhere.
    searchView->setContextMenuPolicy(Qt::ActionsContextMenu);
    searchView->addAction(ui->actionSViewCopy);
    searchView->addAction(ui->actionSViewPaste);

    // A server page that answers with an error page counts as failed (offline page).
    for (QWebView* view : {static_cast<QWebView*>(favoritesView), ui->bt_comment_webView, ui->httpftp_comment_webView})
        ApMainDocumentStatus::watch(view);

    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* view : {static_cast<QWidget*>(searchView), static_cast<QWidget*>(ui->bt_comment_webView),
                          static_cast<QWidget*>(ui->httpftp_comment_webView)})
        view->setStyle(m_windowStyle);
}

void MainWindow::setupActions()
{
    ui->actionRun_at_System_Startup->setVisible(false);
    // The marks are copied from userDoc, so its values must be loaded by now. The slots flip the
    // flag in userDoc instead of reading the mark, so a mark that starts out different would stay
    // the opposite of its flag. setChecked() does not emit triggered, so nothing is flipped or
    // stored here.
    ui->actionMonitor_Clipboard->setChecked(userDoc.monitorClipboard);
    ui->actionCompletion_Popup_Dialog->setChecked(userDoc.completionPopup);
    // Until another mode is picked, checkedBandwidthLimit() therefore gives -1.
    ui->actionBandwidth_Limit_Auto->setChecked(true);
}

void MainWindow::setupDocks()
{
    // Tabifying places the second dock on top of the first, so the main dock has to be raised
    // afterwards to be the one in front.
    tabifyDockWidget(ui->main_dockWidget, ui->utilities_dockWidget);
    ui->main_dockWidget->raise();
    // A plain label has no clicked signal, so its mouse events are passed to the window's
    // eventFilter().
    ui->foldtoolbox_tasksbutton_label->installEventFilter(this);
    ui->foldtoolbox_utilitiesbutton_label->installEventFilter(this);
    ui->main_dockWidget->setTitleBarWidget(ui->foldtoolbox_tasks_widget);
    ui->utilities_dockWidget->setTitleBarWidget(ui->foldtoolbox_utilities_widget);
}

void MainWindow::setupTasksPanel()
{
    tasksPanel.layout()->setSpacing(10);
    tasksPanel.layout()->setContentsMargins(4, 4, 4, 4);
    tasksPanel.setMaximumWidth(1000);
    // The panel and its boxes are held by the window as objects, not pointers, yet they also get
    // Qt parents. Each must be destroyed before its parent, which would otherwise try to delete
    // it.
    ui->main_verticalLayout->addWidget(&tasksPanel);
    // Named as the form names its widgets, so that each can be found by its name.
    tasksBox.setObjectName(QStringLiteral("tasksBox"));
    resourcesBox.setObjectName(QStringLiteral("resourcesBox"));

    // Fills one box and records its buttons in the order given, so a button's index in the list is
    // its place in the box. Adding a button to the layout also takes it off the form's page.
    const auto fillBox = [this](ApTBb& box, QVBoxLayout& layout, std::initializer_list<QCommandLinkButton*> buttons,
                                QVector<QCommandLinkButton*>& list) {
        tasksPanel.addWidget(&box);
        box.groupLayout()->addLayout(&layout);
        layout.setSpacing(4);
        layout.setContentsMargins(4, 4, 4, 20);
        for (QCommandLinkButton* button : buttons) {
            layout.addWidget(button);
            list.append(button);
            button->setStyle(m_windowStyle);
        }
    };
    fillBox(tasksBox, tasksBoxLayout,
            {ui->alltasks_commandLinkButton, ui->downloading_commandLinkButton, ui->completed_commandLinkButton,
             ui->sharingseeding_commandLinkButton},
            taskFilterButtons);
    // Index 0 is the first button handed to fillBox, all tasks; the index and the check mark have
    // to name the same button.
    taskFilterIndex = 0;
    taskFilterButtons.first()->setChecked(true);

    fillBox(resourcesBox, resourcesBoxLayout, {ui->search_commandLinkButton, ui->mylibrary_commandLinkButton},
            pageButtons);
    // Index 0 is the search button, the first of the two in pageButtons.
    pageButtonIndex = 0;
    ui->search_commandLinkButton->setChecked(true);

    tasksPanel.addStretch(0);
    setUnmanagedText();
    fitSidePanel();
    // favorites_commandLinkButton stays on the form's hidden page.
}

void MainWindow::setupUtilitiesPanel()
{
    utilitiesPanel.layout()->setSpacing(10);
    utilitiesPanel.layout()->setContentsMargins(4, 4, 4, 4);
    utilitiesPanel.setMaximumWidth(2000);
    ui->utilities_verticalLayout->addWidget(&utilitiesPanel);
    // Named as the form names its widgets, so that each can be found by its name.
    const std::pair<QWidget*, const char*> named[] = {{&utilityToolsBox, "utilityToolsBox"},
                                                      {&downloadWebImagesItem, "downloadWebImagesItem"},
                                                      {&playVideoItem, "playVideoItem"},
                                                      {&verifyFileItem, "verifyFileItem"},
                                                      {&convertMediaItem, "convertMediaItem"}};
    for (const auto& [widget, name] : named)
        widget->setObjectName(QLatin1String(name));

    utilitiesPanel.addWidget(&utilityToolsBox);
    utilityToolsBox.groupLayout()->addLayout(&utilityToolsBoxLayout);
    utilityToolsBoxLayout.setSpacing(4);
    utilityToolsBoxLayout.setContentsMargins(4, 4, 4, 20);

    // The items are made in code, not by the form, so each one gets an explicit connection for its
    // touchMade signal.
    utilityToolsBox.addCustomTitle(&downloadWebImagesItem, true);
    connect(&downloadWebImagesItem, &ApTBit::touchMade, this, &MainWindow::downloadwebimagesLink_clicked);
    utilityToolsBox.addCustomTitle(&playVideoItem, true);
    connect(&playVideoItem, &ApTBit::touchMade, this, &MainWindow::playflvLink_clicked);
    utilityToolsBox.addCustomTitle(&verifyFileItem, true);
    connect(&verifyFileItem, &ApTBit::touchMade, this, &MainWindow::hashverifierLink_clicked);
    utilityToolsBox.addCustomTitle(&convertMediaItem, true);
    connect(&convertMediaItem, &ApTBit::touchMade, this, &MainWindow::convertmediaLink_clicked);

    utilitiesPanel.addStretch(0);
}

void MainWindow::setupFrameAndSplitter()
{
    mainSplitter = new QSplitter(Qt::Vertical, ui->frame);
    mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    frameLayout = new BorderLayout(ui->frame, 0, 0);
    frameLayout->addWidget(ui->unfoldtoolbox_toolButton, BorderLayout::West);
    // The button keeps its place in the west of the layout but takes no width; unfoldState 0 goes
    // with this state.
    ui->unfoldtoolbox_toolButton->setFixedWidth(0);
    unfoldState = 0;
    frameLayout->addWidget(mainSplitter, BorderLayout::Center);
    // The order of adding decides the order in the splitter: the first widget is on top, the
    // second below.
    mainSplitter->addWidget(ui->top_stackedWidget);
    mainSplitter->addWidget(ui->bottom_stackedWidget);
    // The splitter treats these as proportions of the height it has: with 680 pixels to share, 120
    // and 220 become about 240 and 440, minimum sizes permitting.
    mainSplitter->setSizes({120, 220});
    // Keeps the user from dragging either half down to nothing.
    mainSplitter->setChildrenCollapsible(false);
}

void MainWindow::setupTaskTable()
{
    // These widths go by position while the delegate below is placed by named column, so a change
    // in the column order must be made here too.
    setupTable(ui->maindownloads_tableWidget, m_windowStyle, {95, 190, 70, 160, 90, 90, 70, 60, 50, 90, 90, 160});
    // A view does not take ownership of a column's delegate, so the delegate must be kept alive by
    // other means for as long as the table uses it.
    ui->maindownloads_tableWidget->setItemDelegateForColumn(
        ApGlobals::Ui::ProgressColumn,
        new ApTaskProgressDelegate(ApGlobals::Ui::TaskNameColumn, m_windowStyle, ui->maindownloads_tableWidget));
    using namespace ApGlobals::Ui;
    ApLeftToRight::drawColumns(ui->maindownloads_tableWidget,
                               {SizeColumn, DownloadRateColumn, UploadRateColumn, SourcesColumn, QueueColumn,
                                TimeLeftColumn, TimeElapsedColumn, CreationTimeColumn});
}

void MainWindow::setupWebBridges()
{
    QWebSettings* settings = QWebSettings::globalSettings();
    // Only the search page, which comes from the registered bundle, talks to the server from
    // a local page.
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    // A setting made on one page's own settings overrides the global one, so this exception
    // reaches no other view.
    searchView->settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    // Plug-ins run native code inside an old web engine, and no page of ours needs one.
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);

    searchTalker = new ApWebFrameTalker(this, searchView->page()->mainFrame(), &initDoc, this,
                                        ApWebFrameTalker::SearchView);
    favoritesTalker = new ApWebFrameTalker(this, favoritesView->page()->mainFrame(), &initDoc, this,
                                           ApWebFrameTalker::FavoritesView);
    btCommentTalker = new ApWebFrameTalker(this, ui->bt_comment_webView->page()->mainFrame(), &initDoc, this,
                                           ApWebFrameTalker::CommentView);
    // Both comment bridges are of the CommentView kind; this number tells them apart, 0 for
    // BitTorrent and 1 for HTTP/FTP.
    btCommentTalker->commentTaskType = 0;
    httpFtpCommentTalker = new ApWebFrameTalker(this, ui->httpftp_comment_webView->page()->mainFrame(), &initDoc, this,
                                                ApWebFrameTalker::CommentView);
    httpFtpCommentTalker->commentTaskType = 1;
}

void MainWindow::setupDetailPanes()
{
    // The form's slots call the panes without a null test, so the panes must exist before any of
    // those signals can arrive.
    createDetailPanes();
    ui->taskinfo_bt_savepath_label->installEventFilter(this);

    setupTable(ui->taskinfo_bt_files_tableWidget, m_windowStyle, {70, 230, 70, 140, 70, 70});
    setupTable(ui->taskinfo_bt_peers_tableWidget, m_windowStyle, {140, 100, 60, 100, 80, 140, 90, 90, 80, 80, 90, 90});

    ui->taskinfo_httpftp_savepath_label->installEventFilter(this);
    setupTable(ui->taskinfo_httpftp_connections_tableWidget, m_windowStyle, {70, 70, 230, 70, 200});
    // The widths above are the least each column gets; longer texts widen it. The columns of
    // slice bars, progress bars and preview marks keep their widths.
    ApColumnFit::keepFitted(ui->taskinfo_httpftp_connections_tableWidget, {0, 1, 2, 3});
    // Columns 3 and 5 are left out and keep the widths of 140 and 70 set above.
    ApColumnFit::keepFitted(ui->taskinfo_bt_files_tableWidget, {0, 1, 2, 4});
    // Only column 5 is left out here, so it stays at 140.
    ApColumnFit::keepFitted(ui->taskinfo_bt_peers_tableWidget, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
    // Sizes, rates and addresses.
    ApLeftToRight::drawColumns(ui->taskinfo_httpftp_connections_tableWidget, {1, 3});
    ApLeftToRight::drawColumns(ui->taskinfo_bt_files_tableWidget, {2});
    ApLeftToRight::drawColumns(ui->taskinfo_bt_peers_tableWidget, {0, 6, 7, 8, 9, 10, 11});
    fitTableColumns();
    fitLimitLabels();
}
