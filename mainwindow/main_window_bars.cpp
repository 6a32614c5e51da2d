// Construction of the tool bars, the window's size and place, and the status bar, with the
// texts of their own that a language change sets again.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/main_window_rules.h"
#include "widgets/ap_search_toolbar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

namespace {

// `name` as the form names its widgets, so that the button can be found by it.
void setupDropDown(QToolButton& button, const char* name, QMenu& menu, const QString& icon,
                   const QList<QAction*>& actions)
{
    button.setObjectName(QLatin1String(name));
    button.setIcon(QIcon(icon));
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The button has no action of its own, so a press opens its menu at once.
    button.setPopupMode(QToolButton::InstantPopup);
    // The list's order is the menu's order, and a null entry stands for a separator between two
    // groups of actions.
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // A tool button does not take ownership of its menu, so the menu passed in has to live as long
    // as the button does.
    button.setMenu(&menu);
}

} // namespace

// The form's own actions serve as anchors: each widget goes in before the named action. Several
// inserts before the same anchor therefore come out in call order, and before actionFull_Screen
// the bar reads delete button, separator, folders button, utility tools button. Moving one of
// these calls moves the button on screen.
void MainWindow::setupToolBars()
{
    setupDropDown(newTaskButton, "newTaskButton", newTaskMenu, QStringLiteral(":/icons/new.png"),
                  {ui->actionOpen_Torrent_File_menu, ui->actionOpen_Torrent_Url, ui->actionOpen_MagnetUri_InfoHash,
                   nullptr, ui->actionHttp_Ftp, ui->actionWeb_Image_Download, nullptr, ui->actionCreate_Torrent});
    ui->mainToolBar->insertWidget(ui->actionOpen_Torrent_File, &newTaskButton);

    setupDropDown(deleteTaskButton, "deleteTaskButton", deleteTaskMenu, QStringLiteral(":/icons/trash.png"),
                  {ui->actionDelete, ui->actionDelete_Task_Files});
    ui->mainToolBar->insertWidget(ui->actionFull_Screen, &deleteTaskButton);
    ui->mainToolBar->insertSeparator(ui->actionFull_Screen);

    setupDropDown(foldersButton, "foldersButton", foldersMenu, QStringLiteral(":/icons/folders.png"),
                  {ui->actionDownload_Folder, nullptr, ui->actionRootFolder, ui->actionHomeFolder});
    ui->mainToolBar->insertWidget(ui->actionFull_Screen, &foldersButton);

    // actionWeb_Image_Download is also in the new task menu. It is one QAction in two menus, so
    // disabling or renaming it shows in both.
    setupDropDown(utilityToolsButton, "utilityToolsButton", utilityToolsMenu, QStringLiteral(":/icons/tools.png"),
                  {ui->actionWeb_Image_Download, ui->actionPlay_Media, ui->actionVerify_Hash, ui->actionConvert_Media});
    ui->mainToolBar->insertWidget(ui->actionFull_Screen, &utilityToolsButton);

    connect(toolbarSearch, &ApToolbarSearch::search, this, &MainWindow::searchCallback);
    toolbarSearch->setMinimumHeight(26);
    // Equal minimum and maximum widths fix the field at 160 pixels, whatever room the tool bar
    // has.
    toolbarSearch->setMinimumWidth(160);
    toolbarSearch->setMaximumWidth(160);
    toolbarSearch->setEnabled(false);
    ui->search_toolbar->addWidget(toolbarSearch);

    searchEngineButton.setObjectName(QStringLiteral("searchEngineButton"));
    searchEngineButton.setIcon(QIcon(QStringLiteral(":/icons/go.png")));
    searchEngineButton.setCursor(Qt::PointingHandCursor);
    searchEngineButton.setPopupMode(QToolButton::InstantPopup);
    searchEngineMenu.addAction(ui->actionSearch_BT);
    searchEngineMenu.addAction(ui->actionSearch_Web_Video);
    searchEngineMenu.addAction(ui->actionSearch_More_Online);
    searchEngineButton.setMenu(&searchEngineMenu);
    ui->search_toolbar->addWidget(&searchEngineButton);
}

void MainWindow::setupWindowGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt returns null when no screen is connected; a 1024 by 768 area then stands in, so that the
    // rules below still have a rectangle to work with.
    const QRect screenGeometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect geometry = ApMainWindowRules::initialWindowGeometry(screenGeometry, userDoc.mainWindowGeometry);
    resize(geometry.size());
    setGeometry(geometry);
    // An empty list means there are no sizes to restore, and the splitter then keeps the division
    // it already has.
    const QList<int> sizes = ApMainWindowRules::restoredSplitterSizes(userDoc.mainSplitterSizes);
    if (!sizes.isEmpty())
        mainSplitter->setSizes(sizes);
}

void MainWindow::setupStatusBar()
{
    busyBar.setStyle(m_windowStyle);
    // A range of 0 to 0 turns a progress bar into a busy indicator, which moves without showing a
    // percentage.
    busyBar.setRange(0, 0);
    busyBar.setMaximumSize(140, 14);

    encryptionIconLabel.setPixmap(QPixmap(QStringLiteral(":/icons/encrypted.png")));
    encryptionIconLabel.setMinimumSize(60, 16);

    scheduleIconLabel.setPixmap(QPixmap(QStringLiteral(":/icons/timer.png")));
    // The picture is scaled to the label, so the height limit below shrinks the icon instead of
    // cutting it off.
    scheduleIconLabel.setScaledContents(true);
    scheduleIconLabel.setMaximumHeight(16);
    scheduleTextLabel.setMinimumWidth(60);

    downloadRateIconLabel.setPixmap(QPixmap(QStringLiteral(":/icons/download.png")));
    downloadRateIconLabel.setScaledContents(true);
    downloadRateIconLabel.setMaximumHeight(16);
    // The minimum width keeps the neighbouring widgets from shifting each time a short rate such
    // as "0 B/s" gives way to a slightly longer one.
    downloadRateLabel.setMinimumWidth(60);
    downloadRateLabel.setText(QStringLiteral("0 B/s"));

    uploadRateIconLabel.setPixmap(QPixmap(QStringLiteral(":/icons/upload.png")));
    uploadRateIconLabel.setScaledContents(true);
    uploadRateIconLabel.setMaximumHeight(16);
    uploadRateLabel.setMinimumWidth(60);
    uploadRateLabel.setText(QStringLiteral("0 B/s"));

    bandwidthModeButton.setMaximumSize(11, 16);
    bandwidthModeButton.setCursor(Qt::PointingHandCursor);
    bandwidthModeButton.setPopupMode(QToolButton::InstantPopup);
    bandwidthModeMenu.addAction(ui->actionBandwidth_Limit_Low);
    bandwidthModeMenu.addAction(ui->actionBandwidth_Limit_Medium);
    bandwidthModeMenu.addAction(ui->actionBandwidth_Limit_High);
    bandwidthModeMenu.addAction(ui->actionBandwidth_Limit_Auto);
    bandwidthModeButton.setMenu(&bandwidthModeMenu);

    // Named as the form names its widgets, so that each can be found by its name.
    const std::pair<QWidget*, const char*> permanentWidgets[] = {
        {&busyBar, "busyBar"},
        {&encryptionIconLabel, "encryptionIconLabel"},
        {&scheduleIconLabel, "scheduleIconLabel"},
        {&scheduleTextLabel, "scheduleTextLabel"},
        {&downloadRateIconLabel, "downloadRateIconLabel"},
        {&downloadRateLabel, "downloadRateLabel"},
        {&uploadRateIconLabel, "uploadRateIconLabel"},
        {&uploadRateLabel, "uploadRateLabel"},
        {&bandwidthModeButton, "bandwidthModeButton"}};
    // Permanent widgets are laid out from left to right in the order they are added, so the order
    // of the array is the order on screen.
    for (const auto& [widget, name] : permanentWidgets) {
        widget->setObjectName(QLatin1String(name));
        ui->statusbar->addPermanentWidget(widget);
    }
    // The status bar shows what it receives; these start out of sight.
    busyBar.setVisible(false);
    encryptionIconLabel.setVisible(false);
    scheduleIconLabel.setVisible(false);
    scheduleTextLabel.setVisible(false);
    // The texts are set last, through the same function a language change uses, so that they are
    // written in one place.
    setBarTexts();
}

// The ready message is recognised by the text last shown, kept in m_readyText, and not by
// tr("Ready"): after a language change tr already gives the new word, which would not match the
// old one still on the bar. Any other message is left alone.
void MainWindow::setBarTexts()
{
    newTaskButton.setToolTip(tr("New Task"));
    deleteTaskButton.setToolTip(tr("Delete Task"));
    foldersButton.setToolTip(tr("Folders"));
    utilityToolsButton.setToolTip(tr("Utility Tools"));
    downloadRateIconLabel.setToolTip(tr("Download Rate"));
    uploadRateIconLabel.setToolTip(tr("Upload Rate"));
    bandwidthModeButton.setToolTip(tr("Bandwidth Limit Mode"));
    // The first message, shown until another replaces it.
    if (ui->statusbar->currentMessage() == m_readyText) {
        // The new text is remembered before it is shown, so that the next language change can
        // recognise it in turn.
        m_readyText = tr("Ready");
        ui->statusbar->showMessage(m_readyText);
    }
}
