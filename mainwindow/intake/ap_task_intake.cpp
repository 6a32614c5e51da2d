/*
 * Turns links, drops, clipboard text, menu choices and silent hand-offs into tasks with a row and
 * a place in the supervisor's queue. Classified text goes through run, while menu entries and some
 * hand-offs use the new-task dialog directly. That one dialog is shared and keeps newTaskKey
 * between uses, so a new record is recognised by comparing the key before and after. The record
 * then goes to admit, which gives it a row, saves the store and queues it, in that order. Links
 * that need the dialog while it runs wait in m_deferredLinks.
 */
#include "mainwindow/intake/ap_task_intake.h"

#include "core/ap_utilities.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "mainwindow/intake/ap_intake_rules.h"
#include "mainwindow/intake/ap_task_intake_host.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

using namespace ApGlobals::Ui;
using ApIntakeRules::Route;

namespace {

// Without clipboard data or text this gives an empty string, so the starting-text rules need no
// check of their own.
QString clipboardText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasText() ? data->text() : QString();
}

// Handed to classifyLink as its `exists` test. It holds for folders as well as files, and a
// relative path is looked up from the current working directory.
bool pathExists(const QString& path)
{
    return QFileInfo::exists(path);
}

// The window's texts keep the window's translation context.
struct WindowTexts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

ApTaskIntake::ApTaskIntake(ApTaskIntakeHost& host, QLocalServer& server, QObject* parent)
    : QObject(parent), m_host(host), m_server(server)
{
}

ApTaskIntake::~ApTaskIntake()
{
    // Connections still open outlive this object: they report nothing more here.
    for (const QPointer<QLocalSocket>& socket : m_connections) {
        if (socket)
            socket->disconnect(this);
    }
}

// Asks through newTaskDialogIfBuilt, so that the question alone does not build the dialog.
bool ApTaskIntake::dialogInUse() const
{
    // A dialog not built yet has never run.
    const ApNewTaskDialog* dialog = m_host.newTaskDialogIfBuilt();
    return dialog && dialog->isRunning();
}

void ApTaskIntake::openDialog(TaskType type, const QString& text, bool setsBusy)
{
    ApNewTaskDialog& dialog = m_host.newTaskDialog();
    // Copied before the dialog runs, because the same object serves every use and still holds the
    // key of the last one.
    const QString keyBefore = dialog.newTaskKey;
    if (setsBusy)
        m_host.setIntakeBusy(true);
    dialog.showTaskDialog(type, text);
    if (setsBusy)
        m_host.setIntakeBusy(false);
    // Only a key this use wrote: an older one belongs to a task that already has its row.
    const QString key = dialog.newTaskKey;
    if (dialog.taskResult == 0 && !key.isEmpty() && key != keyBefore)
        admit(key);
}

void ApTaskIntake::admit(const QString& taskKey)
{
    QString refusal;
    // A refused task can still have a row. Its record then stays, since the row refers to it; only
    // a record without a row is removed.
    if (!m_host.admitTask(taskKey, refusal)) {
        // Gone from the store before the box is up: the box does not hold the program, and a
        // quit meanwhile must leave nothing that comes back at the next start.
        if (!m_host.hasTaskRow(taskKey))
            m_host.removeTaskRecord(taskKey);
        if (!refusal.isEmpty())
            ApInfoDialog::showInfoDialog(m_host.intakeWindow(), refusal, 1);
        return;
    }
    // The settings store fails silently; a task it did not keep would run now and vanish at
    // the next start.
    if (!m_host.saveTaskStore()) {
        m_host.removeTaskRow(taskKey);
        m_host.removeTaskRecord(taskKey);
        ApInfoDialog::showInfoDialog(
            m_host.intakeWindow(),
            WindowTexts::tr("The task could not be saved. Please check that the settings folder is writable."), 1);
        return;
    }
    // Reached only with a row in place and the store saved, so the supervisor is not handed a task
    // that one of the steps above has undone.
    m_host.queueTask(taskKey);
}

// The route travels as an int because the deferred list stores it that way. Silent routes are not
// held back by an open dialog.
void ApTaskIntake::run(int route, const QString& link)
{
    const auto kind = Route(route);
    const bool opensDialog = kind == Route::HttpFtpDialog || kind == Route::TorrentUrlDialog
                             || kind == Route::TorrentFileDialog || kind == Route::MagnetDialog;
    // A dialog in use is never run again inside itself: the link waits until it closes.
    if (opensDialog && dialogInUse()) {
        m_deferredLinks.append(qMakePair(route, link));
        if (!m_deferredLinkTimer) {
            m_deferredLinkTimer = new QTimer(this);
            m_deferredLinkTimer->setInterval(500);
            connect(m_deferredLinkTimer, &QTimer::timeout, this, &ApTaskIntake::takeDeferredLink);
        }
        // Starting a running timer begins its 500 ms anew, so a link arriving 300 ms into a wait
        // moves the next check to 800 ms after that wait began.
        m_deferredLinkTimer->start();
        return;
    }
    switch (kind) {
    case Route::HttpFtpDialog:
        openDialog(HttpFtpTask, link);
        break;
    case Route::TorrentUrlDialog:
        openDialog(TorrentUrlTask, link);
        break;
    case Route::TorrentFileDialog:
        openDialog(TorrentFileTask, link);
        break;
    case Route::MagnetDialog:
        openDialog(MagnetTask, link);
        break;
    case Route::MagnetSilent: {
        ApNewTaskDialog& dialog = m_host.newTaskDialog();
        const QString keyBefore = dialog.newTaskKey;
        const int resultBefore = dialog.taskResult;
        const bool inUse = dialogInUse();
        if (dialog.openMagnetUri_InfoHashSilent(link) && dialog.newTaskKey != keyBefore) {
            // The silent set-up counts as a finished run, and 0 is the result openDialog accepts.
            dialog.taskResult = 0;
            admit(dialog.newTaskKey);
        }
        // A magnet needs no dialog and is taken at once; the run the user has open must still
        // report its own result, not this task's.
        if (inUse) {
            // openDialog may still be waiting further up the stack with its own keyBefore. Say
            // that is A and this magnet wrote B: if B stayed and the user cancelled, the key would
            // look new and B could be admitted a second time. With A back, the keys match and
            // nothing is admitted.
            dialog.newTaskKey = keyBefore;
            dialog.taskResult = resultBefore;
        }
        break;
    }
    case Route::TorrentUrlSilent: {
        ApNewTaskDialog& dialog = m_host.newTaskDialog();
        const QString keyBefore = dialog.newTaskKey;
        if (dialog.openLoadTorrentUrlSilent(link) && dialog.newTaskKey != keyBefore)
            admit(dialog.newTaskKey);
        break;
    }
    case Route::Ignore:
        break;
    }
}

void ApTaskIntake::takeDeferredLink()
{
    if (m_deferredLinks.isEmpty()) {
        m_deferredLinkTimer->stop();
        return;
    }
    // The timer is left running, so the question is asked again at the next tick.
    if (dialogInUse())
        return;
    // The link leaves the list before run is called. The dialog's own event loop can fire the
    // timer again, and a link still listed could be taken twice. If run has to defer it after all,
    // it is appended again and the timer restarted.
    const QPair<int, QString> next = m_deferredLinks.takeFirst();
    if (m_deferredLinks.isEmpty())
        m_deferredLinkTimer->stop();
    run(next.first, next.second);
}

void ApTaskIntake::takeLink(const QString& link)
{
    run(int(ApIntakeRules::classifyLink(link, pathExists)), link);
}

void ApTaskIntake::takeClipboardChange()
{
    // A clipboard change that comes at such a moment is dropped, not kept for later as a link
    // would be.
    if (!m_host.monitorsClipboard() || m_host.intakeBusy() || dialogInUse())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return;
    const QString text = data->text().trimmed();
    const Route route = ApIntakeRules::classifyClipboard(text, m_host.monitoredFileTypes());
    if (route != Route::Ignore)
        run(int(route), text);
}

QStringList ApTaskIntake::dropTexts(const QMimeData* data)
{
    QStringList texts;
    if (!data)
        return texts;
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls())
            texts << ApIntakeRules::droppedUrlText(url);
    } else if (data->hasText()) {
        texts << data->text().trimmed();
    }
    return texts;
}

void ApTaskIntake::takeDrop(const QMimeData* data)
{
    QWidget* window = m_host.intakeWindow();
    if (window && window->isVisible())
        window->activateWindow();
    // Taken once: the drag's data need not outlive the dialogs that follow.
    const QStringList texts = dropTexts(data);
    // With the dialog free, each takeLink that opens it returns after it closes, so several
    // dropped files are handled one after another. With it in use, they join the deferred list in
    // the order dropped.
    for (const QString& text : texts)
        takeLink(text);
}

void ApTaskIntake::menuAction(TaskType type, QString (*startingText)(const QString& clipboard))
{
    if (m_host.intakeBusy())
        return;
    // The busy flag set here keeps a second menu entry and the clipboard monitor out until the
    // dialog closes.
    openDialog(type, startingText(clipboardText()), true);
}

void ApTaskIntake::httpFtpAction()
{
    menuAction(HttpFtpTask, ApIntakeRules::httpFtpActionText);
}

void ApTaskIntake::torrentUrlAction()
{
    menuAction(TorrentUrlTask, ApIntakeRules::torrentUrlActionText);
}

void ApTaskIntake::magnetAction()
{
    menuAction(MagnetTask, ApIntakeRules::magnetActionText);
}

void ApTaskIntake::torrentFileAction()
{
    if (m_host.intakeBusy())
        return;
    QWidget* window = m_host.intakeWindow();
    const QStringList files = QFileDialog::getOpenFileNames(window, WindowTexts::tr("Open Torrent file"),
                                                            ApUtilities::getDefaultVorlaPath(),
                                                            WindowTexts::tr("Torrent (*.torrent);;All Files (*)"));
    if (window)
        window->repaint();
    // Cancelling the file box gives an empty list, so no dialog opens.
    for (const QString& file : files)
        openDialog(TorrentFileTask, file);
}

void ApTaskIntake::createTorrentAction()
{
    if (m_host.intakeBusy())
        return;
    // The generator's results come back later, through seedGeneratedTorrent.
    m_host.setIntakeBusy(true);
    // Called directly instead of through openDialog, so no key is compared and nothing is admitted
    // when it returns.
    m_host.newTaskDialog().showTaskDialog(CreateTorrentTask, QString());
    m_host.setIntakeBusy(false);
}

void ApTaskIntake::downloadHttpFtpSilent(const QString& fileUrl, const QString& fileName,
                                         ApGlobals::Vrl::ConvertType convertType)
{
    // Checked on a trimmed copy, so a line break at either end does not count as a control
    // character. A refused link ends here without a message.
    if (ApIntakeRules::isUntrustedOversizeOrControl(fileUrl.trimmed()))
        return;
    ApNewTaskDialog& dialog = m_host.newTaskDialog();
    const QString keyBefore = dialog.newTaskKey;
    if (dialog.setupHttpFtpTaskSettingsSilent(fileUrl, fileName, convertType) && dialog.newTaskKey != keyBefore)
        admit(dialog.newTaskKey);
}

void ApTaskIntake::downloadBtSilent(const QString& torrentUrl)
{
    run(int(ApIntakeRules::classifyWebTorrent(torrentUrl)), torrentUrl);
}

// A torrent not meant for seeding creates no task. Otherwise its record passes the same key
// comparison and admission as the other silent set-ups.
void ApTaskIntake::seedGeneratedTorrent(bool seedingFlag, const QString& torrentPathName, int superSeedingFlag)
{
    if (!seedingFlag)
        return;
    ApNewTaskDialog& dialog = m_host.newTaskDialog();
    const QString keyBefore = dialog.newTaskKey;
    if (dialog.setupBtTaskSettingsSilent(torrentPathName, true, superSeedingFlag)
        && dialog.newTaskKey != keyBefore)
        admit(dialog.newTaskKey);
}
