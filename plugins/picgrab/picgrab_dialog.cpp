/*
 * Runs the harvester's window: it prepares the save folder, the web view, the tray icon and the
 * command channel, and manages the list of saved pictures. An address comes from startupLoad() or,
 * later, from handleCommand(); both check it, set isDownloading and call startDownload(). Each
 * list item holds its file's path under Qt::UserRole, and previews and removals work from that
 * path. Deleting also depends on m_harvestFolder, which has to be the folder of the listed
 * pictures or their files stay on disk. The Exit action ends the process without running
 * destructors.
 */
#include "plugins/picgrab/picgrab_dialog.h"

#include "ui_picgrab_dialog.h"

#include "core/ap_utilities.h"
#include "core/ap_vorla_docs.h"
#include "plugins/common/ap_command_channel.h"
#include "plugins/common/ap_plugin_shell.h"
#include "plugins/picgrab/ap_screen_annotation.h"
#include "plugins/picgrab/picgrab_names.h"
#include "plugins/picgrab/picgrab_remove_folder.h"
#include "plugins/picgrab/picgrab_image_gate.h"
#include "plugins/webcommon/ap_web_setup.h"

#include <QBitmap>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QWebPage>

#include <cstdio>
#include <memory>
#include <cstdlib>

namespace {

// The caller owns the result. Both callers hold it in a unique_ptr, whose end writes pending
// changes to the store.
QSettings* openPicgrabSettings()
{
    return new QSettings(QStringLiteral("Vorla"), QStringLiteral("picgrab"));
}

// setStyle() takes no ownership, so the widget is made the style's parent and deletes it. If
// Fusion cannot be created, the widget keeps the style it had.
void giveOwnStyle(QWidget* widget)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        style->setParent(widget);
        widget->setStyle(style);
    }
}

} // namespace

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog)
{
    ui->setupUi(this);
    // Has to precede the tr() call for displayName, which changeEvent() does not renew. The form's
    // texts, already set by setupUi(), are redone there when the language change arrives.
    ApPluginShell::loadLanguage(translator);
    organization = QStringLiteral("Vorla");
    applicationName = QStringLiteral("picgrab");
    displayName = tr("Web Image Downloader");
    versionText = QStringLiteral("1.0.3");
    ApPluginShell::applyLook();
    ApPluginShell::setStayOnTopFlags(this, Qt::WindowMinMaxButtonsHint);

    ui->todownload_info_label->setText(QString());
    ui->todownload_loading_progressBar->hide();
    ui->todownload_files_listWidget->addAction(ui->actionPreview_Image);
    ui->todownload_files_listWidget->addAction(ui->actionOpen_Containing_Folder);
    ui->todownload_files_listWidget->addAction(ui->actionRemove_Image);
    ui->todownload_files_listWidget->addAction(ui->actionRemove_All_Images);
    giveOwnStyle(ui->todownload_webpageurl_lineEdit);
    giveOwnStyle(ui->todownload_loading_progressBar);
    giveOwnStyle(ui->todownload_download_pushButton);

    QString saveFolder;
    {
        std::unique_ptr<QSettings> settings(openPicgrabSettings());
        settings->beginGroup(QStringLiteral("General"));
        // Only a missing key leads to the default "/web" folder; a stored value is taken as it is.
        saveFolder = settings->value(QStringLiteral("DownloadedTo")).toString();
        if (!settings->contains(QStringLiteral("DownloadedTo")))
            saveFolder = ApUtilities::getDefaultVorlaPath() + QStringLiteral("/web");
    }
    if (!QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    ui->todownload_savepath_lineEdit->setText(QDir::toNativeSeparators(saveFolder));

    QWebView* view = ui->downloadwebpage_webView;
    // Set before the first load, because the page sends its requests through the manager it holds
    // at that time.
    m_network = new ApImageGateManager(view->page());
    view->page()->setNetworkAccessManager(m_network);
    ApWebSetup::prepareWebView(view);
    connect(view, &QWebView::loadProgress, this, &Dialog::downloadwebpage_webView_loadProgressCallback);
    connect(view, &QWebView::loadFinished, this, &Dialog::downloadwebpage_webView_loadFinishedCallback);

    // Needs displayName and versionText, which make up the icon's tool tip.
    loadTrayIcon();
    // Comes last because its callback works on the widgets and the load state prepared above.
    m_channel = new ApCommandChannel(QStringLiteral("picgrab"), QStringLiteral("images-url"),
                                     [this](const QString& argument) { return handleCommand(argument); }, this);
}

Dialog::~Dialog()
{
    delete ui;
}

void Dialog::startupLoad(bool hasAddress, const QString& address)
{
    // A bad address leaves only a message in the window, and a start without an address leaves it
    // idle; the window is shown in each case.
    if (hasAddress) {
        if (ApPicgrabNames::isWebPageUrl(address)) {
            ui->todownload_webpageurl_lineEdit->setText(address);
            isDownloading = true;
            startDownload(address);
        } else {
            ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        }
    }
    show();
}

bool Dialog::handleCommand(const QString& rawArgument)
{
    const QString argument = rawArgument.trimmed();
    // The running load is cancelled before the new address is checked, so even a bad address ends
    // the download under way.
    if (isDownloading) {
        stopDownload();
        isDownloading = false;
    }
    if (!ApPicgrabNames::isWebPageUrl(argument)) {
        ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        return false; // the sender may try again on the same connection
    }
    ui->todownload_webpageurl_lineEdit->setText(argument);
    isDownloading = true;
    startDownload(argument);
    displayWindow(true);
    return true;
}

void Dialog::displayWindow(bool showIt)
{
    // Hiding after minimising also takes the window off the task bar; showNormal() below undoes
    // both.
    if (!showIt) {
        showMinimized();
        hide();
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window on the primary screen: with a width of 800 on a screen 1920 wide that
        // starts at 0, x becomes (1920 - 800) / 2 = 560. Adding area.x() keeps this right for a
        // screen that starts elsewhere.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    showNormal();
    activateWindow();
}

// The actions belong to the form, not to the menu, so a menu can be deleted and built again
// without losing them.
QMenu* Dialog::newTrayMenu()
{
    auto* menu = new QMenu(this);
    menu->addAction(ui->actionHelp);
    menu->addSeparator();
    menu->addAction(ui->actionExit);
    return menu;
}

void Dialog::loadTrayIcon()
{
    // Without a tray the program goes on without the icon and its notices.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayMenu = newTrayMenu();
    m_trayIcon->setContextMenu(m_trayMenu);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &Dialog::trayIconActivated);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/icons/down.png")));
    m_trayIcon->setToolTip(displayName + QLatin1Char(' ') + versionText);
    m_trayIcon->show();
}

void Dialog::unloadTrayIcon()
{
    // The icon does not own its context menu, so both are deleted here, the icon first while its
    // menu still exists. The pointers are cleared because other methods test m_trayIcon for null.
    delete m_trayIcon;
    m_trayIcon = nullptr;
    delete m_trayMenu;
    m_trayMenu = nullptr;
}

void Dialog::setTrayIconContextMenu()
{
    if (!m_trayIcon)
        return;
    // Deleting the old menu first keeps a single menu alive; otherwise each click on the icon
    // would leave one more child on the dialog.
    delete m_trayMenu;
    m_trayMenu = newTrayMenu();
    m_trayIcon->setContextMenu(m_trayMenu);
}

void Dialog::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    // The icon opens its context menu by itself, and a rebuild here would delete that very menu.
    case QSystemTrayIcon::Context:
        break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::MiddleClick:
        displayWindow(true);
        setTrayIconContextMenu();
        break;
    case QSystemTrayIcon::Unknown:
        setTrayIconContextMenu();
        break;
    }
}

void Dialog::showDownloadNotifyMessage(const QString& text)
{
    // Without a tray icon the notice is dropped, so callers need no check. The last argument is in
    // milliseconds and asks for 10 seconds.
    if (m_trayIcon)
        m_trayIcon->showMessage(tr("Vorla Download Notification"), text, QSystemTrayIcon::Information, 10000);
}

void Dialog::showScreenImage(QListWidgetItem* item)
{
    // A file that has been deleted or is no readable picture gives a null pixmap, and no preview
    // opens.
    QPixmap picture(item->data(Qt::UserRole).toString());
    if (picture.isNull())
        return;
    // The heuristic mask takes a corner's colour as background and clears it inwards from the
    // edges, so a picture on a plain ground appears cut out.
    picture.setMask(picture.createHeuristicMask(true));
    // The preview deletes itself when closed, so no pointer to it is kept.
    auto* preview = new ApScreenAnnotation(this);
    preview->setPixmap(picture);
    preview->setMask(picture.mask());
    // Seeded with the second, so previews opened within one second land at one offset.
    QRandomGenerator random(quint32(QDateTime::currentSecsSinceEpoch()));
    // bounded(201) gives 0 to 200, the largest shift in pixels on each axis. With across 120 and
    // left true, down 30 and up false, the preview moves by (-120, 30).
    const int down = int(random.bounded(201));
    const int across = int(random.bounded(201));
    const bool up = random.bounded(2) == 0;
    const bool left = random.bounded(2) == 0;
    preview->move(preview->pos() + QPoint(left ? -across : across, up ? -down : down));
    preview->show();
}

QString Dialog::listedHarvestFolder() const
{
    // The first item stands for the whole list. An empty result means the listed pictures cannot
    // be tied to m_harvestFolder: removing all then does nothing, while opening the folder falls
    // back to the save folder.
    if (ui->todownload_files_listWidget->count() == 0 || m_harvestFolder.isEmpty())
        return QString();
    const QString first = ui->todownload_files_listWidget->item(0)->data(Qt::UserRole).toString();
    if (!ApPicgrabFiles::isDirectlyInside(first, m_harvestFolder))
        return QString();
    return m_harvestFolder;
}

void Dialog::on_todownload_files_listWidget_itemDoubleClicked(QListWidgetItem* item)
{
    showScreenImage(item);
}

void Dialog::on_actionPreview_Image_triggered()
{
    for (QListWidgetItem* item : ui->todownload_files_listWidget->selectedItems())
        showScreenImage(item);
}

void Dialog::on_actionRemove_Image_triggered()
{
    // selectedItems() returns a list of its own, so items can be deleted during the loop. Deleting
    // an item also takes it out of the widget, and the row goes even when its file is kept.
    for (QListWidgetItem* item : ui->todownload_files_listWidget->selectedItems()) {
        const QString path = item->data(Qt::UserRole).toString();
        // Only pictures of the harvest: a path that left its folder is never deleted.
        if (!m_harvestFolder.isEmpty() && ApPicgrabFiles::isDirectlyInside(path, m_harvestFolder))
            QFile::remove(path);
        delete item;
    }
}

void Dialog::on_actionRemove_All_Images_triggered()
{
    if (ui->todownload_files_listWidget->count() == 0)
        return;
    // Asked for before the list is cleared, because the answer is read from the first item.
    const QString folder = listedHarvestFolder();
    if (folder.isEmpty())
        return;
    ApPicgrabFiles::removeHarvestFolder(folder);
    ui->todownload_files_listWidget->clear();
}

void Dialog::on_actionOpen_Containing_Folder_triggered()
{
    const QString folder = listedHarvestFolder();
    ApUtilities::openFileOrFolderByDefault(folder.isEmpty() ? ui->todownload_savepath_lineEdit->text() : folder);
}

void Dialog::on_todownload_openfolder_toolButton_clicked()
{
    ApUtilities::openFileOrFolderByDefault(ui->todownload_savepath_lineEdit->text());
}

void Dialog::on_todownload_savepath_toolButton_clicked()
{
    hide();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose the folder to save downloaded files"), ui->todownload_savepath_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    show();
    // Cancelling gives an empty text and leaves both the field and the stored setting unchanged.
    if (chosen.isEmpty())
        return;
    ui->todownload_savepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
    std::unique_ptr<QSettings> settings(openPicgrabSettings());
    settings->beginGroup(QStringLiteral("General"));
    // The store keeps the path as Qt returned it, with forward slashes; only the field shows
    // native separators, and the constructor converts again when it reads the setting.
    settings->setValue(QStringLiteral("DownloadedTo"), chosen);
}

void Dialog::toggleFullScreen()
{
    // Only the full-screen bit is changed, so a window that was maximised before is still
    // maximised afterwards.
    if (windowState() & Qt::WindowFullScreen) {
        ui->todownload_top_widget->show();
        ui->todownload_bottom_widget->show();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        ui->todownload_fullview_pushButton->setText(tr("Full Screen"));
    } else {
        ui->todownload_top_widget->hide();
        ui->todownload_bottom_widget->hide();
        setWindowState(windowState() | Qt::WindowFullScreen);
        ui->todownload_fullview_pushButton->setText(tr("Restore"));
    }
}

void Dialog::on_todownload_fullview_pushButton_clicked()
{
    toggleFullScreen();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // Keys pressed with a modifier skip both shortcuts. Escape is used up here only in full
    // screen, whereas F11 switches both ways.
    if (event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen)) {
            toggleFullScreen();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F11) {
            toggleFullScreen();
            event->accept();
            return;
        }
    }
    // Past the dialog's own handling: Escape never closes, Return presses no default button.
    QWidget::keyPressEvent(event);
}

void Dialog::on_todownload_scaleview_horizontalSlider_valueChanged(int value)
{
    ui->todownload_files_listWidget->setIconSize(QSize(value, value));
}

void Dialog::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(ApUtilities::VorlaDocs::defaultServerBaseUrl()
                                   + QStringLiteral("/vrl/pub/help/picgrab.html")));
}

void Dialog::on_actionExit_triggered()
{
    hide();
    // _Exit() runs no destructors, so the tray icon is removed by hand, and buffered output is
    // flushed for the same reason.
    unloadTrayIcon();
    std::fflush(nullptr);
    std::_Exit(0);
}

void Dialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
