#include "dialogs/newtask/ap_new_task_dialog.h"

#include "dialogs/newtask/ap_torrent_gen_results_dialog.h"
#include "ui_ap_new_task_dialog.h"

#include "dialogs/newtask/ap_open_link_gui.h"

#include "core/gui/ap_column_fit.h"
#include "core/gui/ap_group_titles.h"
#include "core/gui/ap_left_to_right.h"
#include "engine/ap_task_registry.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QStyleFactory>

using namespace ApGlobals::Ui;

ApNewTaskDialog::ApNewTaskDialog(QWidget* parent) : QDialog(parent), ui(new Ui::ApNewTaskDialog)
{
    ui->setupUi(this);

    // setStyle does not take the style over: the dialog owns them.
    auto fusion = [this] {
        QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(this);
        return style;
    };
    ui->bttask_savepath_comboBox->setStyle(fusion());
    ui->httpftptask_proxy_serverlist_host_comboBox->setStyle(fusion());
    QHeaderView* header = ui->bttask_files_tableWidget->horizontalHeader();
    header->setStyle(fusion());
    header->setVisible(true);
    header->setStretchLastSection(true);
    ui->bttask_files_tableWidget->setColumnWidth(0, 170);
    ui->bttask_files_tableWidget->setColumnWidth(1, 170);
    ui->bttask_files_tableWidget->setColumnWidth(2, 70);
    fitFileColumns();

    // The folders offered read left to right in every language (a line edit takes the
    // direction of the path it holds by itself; these boxes do not).
    ApLeftToRight::keepFields({ui->bttask_savepath_comboBox, ui->httpftptask_saveto_comboBox});
    ApGroupTitles::keepWhole(this);

    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint);
    openLinkDialog = new ApOpenLinkGui(this);

    connect(&probe, &ApHttpClient::responseHeaderReceived, this, &ApNewTaskDialog::responseHeaderCallback);

    m_torrentGenResults = new ApTorrentGenResultsDialog;
    m_trackerClock = [] { return QTime::currentTime(); };
}

ApNewTaskDialog::~ApNewTaskDialog()
{
    if (m_runLoop)
        m_runLoop->quit();
    probe.disconnect(this);
    probe.abort();
    // Stops a generation still running; it writes nothing then.
    delete m_torrentGenResults;
    delete ui;
}

void ApNewTaskDialog::init(ApUtilities::VorlaDocs::ApInitDoc* doc, ApGlobals::Vrl::GlobalParams* engineParams,
                           QWidget* window)
{
    initDoc = doc;
    params = engineParams;
    mainWindow = window;
    openLinkDialog->initDoc = doc;
    m_keyIssuer.setDataFolder(doc ? doc->dataFolder : QString());
}

int ApNewTaskDialog::showTaskDialog(TaskType type, const QString& text)
{
    // One run at a time: a nested run would be left hidden when the inner one ends.
    if (m_runLoop)
        return 1;
    currentTaskType = type;
    taskResult = 1;

    const bool mainWindowActive = mainWindow && mainWindow->isActiveWindow();
    switch (type) {
    case TorrentFileTask:
        initBTTaskDialog();
        if (!loadTorrentFile(QDir::toNativeSeparators(text)))
            return taskResult;
        setStaysOnTop(!mainWindowActive);
        break;
    case TorrentUrlTask:
        initBTTaskDialog();
        if (!openLoadTorrentUrl(text))
            return taskResult;
        setStaysOnTop(!mainWindowActive);
        break;
    case MagnetTask:
        taskResult = openMagnetUri_InfoHash(text, ApOpenLinkGui::MagnetOrInfoHash) ? 0 : 1;
        return taskResult;
    case HttpFtpTask:
        initHttpFtpTaskDialog();
        ui->httpftptask_url_lineEdit->setText(text);
        if (text.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0
            || text.left(8).compare(QLatin1String("https://"), Qt::CaseInsensitive) == 0)
            startProbe(text);
        setStaysOnTop(true);
        break;
    case CreateTorrentTask:
        initNewTorrentTaskDialog();
        setStaysOnTop(false);
        break;
    default:
        return 1;
    }
    runModal();
    // A torrent fetched for this run has been copied by the start button, or is not needed.
    openLinkDialog->discardFetchedFile();
    return taskResult;
}

bool ApNewTaskDialog::isRunning() const
{
    return m_runLoop || isVisible() || openLinkDialog->isVisible();
}

void ApNewTaskDialog::showProperties(TaskType kind, const QString& key)
{
    if (m_runLoop)
        return;
    if (kind == HttpFtpTask)
        loadHttpFtpTaskProperties(key);
    else if (kind == BtPropertiesTask)
        loadBtTaskProperties(key);
    else
        return;
    runModal();
}

void ApNewTaskDialog::setStaysOnTop(bool onTop)
{
    const bool has = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (has != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void ApNewTaskDialog::runModal()
{
    QEventLoop loop;
    m_runLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_runLoop = nullptr;
}

void ApNewTaskDialog::endRun()
{
    hide();
    if (m_runLoop)
        m_runLoop->quit();
}

int ApNewTaskDialog::showInfoDialog(const QString& text, int type)
{
    // The run goes on while the dialog steps aside for the box: only endRun() ends it.
    const bool visible = isVisible();
    if (visible)
        hide();
    const int answer = ApInfoDialog::showInfoDialog(this, text, type);
    if (visible && m_runLoop)
        show();
    return answer;
}

bool ApNewTaskDialog::refuseHeldPath(const QString& path)
{
    // A task's own save path is the window's to check (it tells a second copy of a torrent by
    // its own words); a path inside another task's data or around it, another spelling of it,
    // or a data path a magnet's metadata named, only the engine knows.
    const ApTaskRegistry* tasks = params ? params->taskRegistry : nullptr;
    if (!tasks || tasks->hold(path) != ApTaskRegistry::Hold::Overlap)
        return false;
    // In the main window's words: it refuses such a task the same way.
    static const char* const text =
        QT_TRANSLATE_NOOP("MainWindow", "A task with the same path already exists. This task cannot be added.");
    showInfoDialog(QCoreApplication::translate("MainWindow", text), 1);
    return true;
}

void ApNewTaskDialog::on_httpftptask_cancel_pushButton_clicked()
{
    taskResult = 1;
    endRun();
}

void ApNewTaskDialog::on_bttask_cancel_pushButton_clicked()
{
    taskResult = 1;
    endRun();
}

void ApNewTaskDialog::on_newtorrenttask_cancel_pushButton_clicked()
{
    taskResult = 1;
    endRun();
}

void ApNewTaskDialog::reject()
{
    taskResult = 1;
    endRun();
}

void ApNewTaskDialog::closeEvent(QCloseEvent* event)
{
    taskResult = 1;
    endRun();
    event->ignore();
}

void ApNewTaskDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The refilled lists start again at their first item, the preset fields at their texts.
    ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(0);
    ui->newtorrenttask_piecelen_comboBox->setCurrentIndex(0);
    ui->newtorrenttask_trackers_plainTextEdit->setPlainText(QString());
    ui->httpftptask_proxy_refresh_pushButton->setText(QString());
    ui->httpftptask_proxy_httpftp_password_lineEdit->setInputMask(QString());
    fitFileColumns();
}

void ApNewTaskDialog::fitFileColumns()
{
    // The widths of the form are the least a column gets: titles and sizes stay whole.
    QTableWidget* table = ui->bttask_files_tableWidget;
    ApColumnFit::widenTo(table, 2, ApColumnFit::cellWidth(table, QStringLiteral("1023.99 MB"), false));
    ApColumnFit::widenToTitles(table->horizontalHeader());
}
