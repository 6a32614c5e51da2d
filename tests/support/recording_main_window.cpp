/*
 * Logs the calls a main window would get instead of acting on them: each becomes a method name,
 * its arguments as text and the calling thread. Queries such as displayedTask() are logged too,
 * then answered with values a test stored beforehand through setters that leave no entry. Tests
 * read the log through calls(), callsTo(), count() and lastCall(). The log, the stored answers and
 * the last search proxy share one mutex, so engine threads can call while the test's thread reads.
 */
#include "recording_main_window.h"

#include <QMutexLocker>
#include <QThread>

namespace {
QString pointerText(const void* p)
{
    // Base 16 without padding: address 255 gives "0xff" and null gives "0x0". A test that compares
    // a logged pointer has to format its own the same way.
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16);
}

QString proxyTypeText(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("http");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("socks5");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("none");
    // Other types appear as their enum number, so DefaultProxy is logged as "0" and stays distinct
    // from "none".
    default:
        return QString::number(int(type));
    }
}
} // namespace

void RecordingMainWindow::record(const QString& method, const QStringList& args) const
{
    QMutexLocker lock(&m_mutex);
    // The entry is made under the lock, so the log's order is the order in which callers got the
    // mutex. The thread pointer is for comparison only, as the thread may be gone when a test
    // reads it.
    m_calls.append(Call{method, args, QThread::currentThread()});
}

QList<RecordingMainWindow::Call> RecordingMainWindow::calls() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, which the caller can walk without the lock while other threads go on
    // appending.
    return m_calls;
}

QList<RecordingMainWindow::Call> RecordingMainWindow::callsTo(const QString& method) const
{
    QMutexLocker lock(&m_mutex);
    QList<Call> out;
    for (const Call& c : m_calls)
        if (c.method == method)
            out.append(c);
    return out;
}

int RecordingMainWindow::count(const QString& method) const
{
    return callsTo(method).size();
}

RecordingMainWindow::Call RecordingMainWindow::lastCall(const QString& method) const
{
    const QList<Call> list = callsTo(method);
    // With no such call the result is a default Call whose method is empty, so a test can tell it
    // from a logged one.
    return list.isEmpty() ? Call() : list.last();
}

QNetworkProxy RecordingMainWindow::lastSearchProxy() const
{
    QMutexLocker lock(&m_mutex);
    return m_searchProxy;
}

void RecordingMainWindow::clear()
{
    QMutexLocker lock(&m_mutex);
    // Empties the log only; the stored answers and the last search proxy stay in force.
    m_calls.clear();
}

void RecordingMainWindow::setMainWindowActive(bool active)
{
    QMutexLocker lock(&m_mutex);
    m_active = active;
}

void RecordingMainWindow::setSelectedTaskRow(bool selected, const QString& savePath, const QString& typeText,
                                             const QString& taskKey)
{
    // One lock covers all four fields, so a thread asking for the selection never gets the path of
    // one row with the key of another.
    QMutexLocker lock(&m_mutex);
    m_hasSelection = selected;
    m_selectedPath = savePath;
    m_selectedType = typeText;
    m_selectedKey = taskKey;
}

void RecordingMainWindow::setDisplayedTask(ApGlobals::Vrl::DownloadTask* task)
{
    QMutexLocker lock(&m_mutex);
    m_displayedTask = task;
}

void RecordingMainWindow::updateMainDownloadsTableRow(const QString& savePath,
                                                      const QVector<ApGlobals::Ui::MainDownloadsTableColumn>& columns,
                                                      const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                                      ApGlobals::Vrl::DownloadState state)
{
    QStringList cols;
    for (ApGlobals::Ui::MainDownloadsTableColumn c : columns)
        cols.append(QString::number(int(c)));
    // Tests find arguments by position, so a new one belongs at the end. Entry 1 holds the column
    // numbers joined by commas, such as "0,3"; entry 2 is the `state` parameter and entry 3 the
    // row's own state, which may differ.
    record(QStringLiteral("updateMainDownloadsTableRow"),
           {savePath, cols.join(QLatin1Char(',')), QString::number(int(state)), QString::number(row.state),
            row.taskName, row.sizeText, QString::number(row.progress), QString::number(row.completedSize),
            row.downloadRate, row.uploadRate, row.sources, row.taskTypeText, row.taskKey, row.queuePosition,
            row.timeLeft, row.timeElapsed, row.creationTime, QString::number(int(row.queued))});
}

void RecordingMainWindow::setCompletedDownloadTaskMainDownloadsTableRow(const QString& savePath,
                                                                        const QString& timeElapsed)
{
    // The figure is checked in the window; the calls are told apart by their task.
    Q_UNUSED(timeElapsed)
    record(QStringLiteral("setCompletedDownloadTaskMainDownloadsTableRow"), {savePath});
}

void RecordingMainWindow::refreshMainDownloadsListings()
{
    record(QStringLiteral("refreshMainDownloadsListings"));
}

void RecordingMainWindow::notifyTaskCompletion(const QString& savePath, const QString& taskKey)
{
    record(QStringLiteral("notifyTaskCompletion"), {savePath, taskKey});
}

bool RecordingMainWindow::isMainWindowActive() const
{
    // record() locks the mutex itself, so it runs before the lock below; calling it with a plain
    // QMutex already held would deadlock. The other queries keep this order too.
    record(QStringLiteral("isMainWindowActive"));
    QMutexLocker lock(&m_mutex);
    return m_active;
}

bool RecordingMainWindow::selectedTaskRow(QString& savePath, QString& typeText, QString& taskKey) const
{
    record(QStringLiteral("selectedTaskRow"));
    QMutexLocker lock(&m_mutex);
    // Without a selection the caller's three strings are left as they were.
    if (!m_hasSelection)
        return false;
    savePath = m_selectedPath;
    typeText = m_selectedType;
    taskKey = m_selectedKey;
    return true;
}

ApGlobals::Vrl::DownloadTask* RecordingMainWindow::displayedTask() const
{
    record(QStringLiteral("displayedTask"));
    QMutexLocker lock(&m_mutex);
    return m_displayedTask;
}

void RecordingMainWindow::displayHttpFtpDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task,
                                                         ApGlobals::Ui::DisplayMode mode, const QString& savePath,
                                                         const QString& taskKey)
{
    record(QStringLiteral("displayHttpFtpDownloadTaskInfo"),
           {pointerText(task), QString::number(int(mode)), savePath, taskKey});
}

void RecordingMainWindow::displayBtDownloadTaskInfo(ApGlobals::Vrl::DownloadTask* task,
                                                    ApGlobals::Ui::DisplayMode mode)
{
    // The save path is read now, while the task is there, since the logged pointer text can't lead
    // back to it. A null task gives "0x0" and an empty path.
    record(QStringLiteral("displayBtDownloadTaskInfo"),
           {pointerText(task), QString::number(int(mode)), task ? task->savePath : QString()});
}

void RecordingMainWindow::showDefaultBottomStackedPage()
{
    record(QStringLiteral("showDefaultBottomStackedPage"));
}

void RecordingMainWindow::showHttpFtpTaskInfoStackedPage()
{
    record(QStringLiteral("showHttpFtpTaskInfoStackedPage"));
}

void RecordingMainWindow::showBtTaskInfoStackedPage()
{
    record(QStringLiteral("showBtTaskInfoStackedPage"));
}

void RecordingMainWindow::setSpeed(qint64 downloadSpeed, qint64 uploadSpeed)
{
    record(QStringLiteral("setSpeed"), {QString::number(downloadSpeed), QString::number(uploadSpeed)});
}

void RecordingMainWindow::setTrayIconToolTip(const QString& text)
{
    record(QStringLiteral("setTrayIconToolTip"), {text});
}

void RecordingMainWindow::setStatusbarRates(const QString& downloadText, const QString& uploadText)
{
    record(QStringLiteral("setStatusbarRates"), {downloadText, uploadText});
}

void RecordingMainWindow::showUpdateNotifyMessage(const QString& text, ApGlobals::Ui::UpdateNotifyMode mode)
{
    record(QStringLiteral("showUpdateNotifyMessage"), {text, QString::number(int(mode))});
}

void RecordingMainWindow::resetScheduleIndicators(const QString& actionText)
{
    record(QStringLiteral("resetScheduleIndicators"), {actionText});
}

void RecordingMainWindow::updateStatusbarScheduleTaskInfo(const QString& text)
{
    record(QStringLiteral("updateStatusbarScheduleTaskInfo"), {text});
}

void RecordingMainWindow::saveAll()
{
    record(QStringLiteral("saveAll"));
}

void RecordingMainWindow::startAllTasks()
{
    record(QStringLiteral("startAllTasks"));
}

void RecordingMainWindow::pauseAllTasks()
{
    record(QStringLiteral("pauseAllTasks"));
}

void RecordingMainWindow::stopAllTasks()
{
    record(QStringLiteral("stopAllTasks"));
}

void RecordingMainWindow::waitBeforePowerAction()
{
    record(QStringLiteral("waitBeforePowerAction"));
}

void RecordingMainWindow::setEncryptionIndicator(bool visible, const QString& toolTip)
{
    record(QStringLiteral("setEncryptionIndicator"),
           {visible ? QStringLiteral("true") : QStringLiteral("false"), toolTip});
}

void RecordingMainWindow::setSearchProxy(const QNetworkProxy& proxy)
{
    {
        // The proxy is stored before the call is logged, so a test that waits for the log entry
        // finds this proxy, or a later one, in lastSearchProxy(). The inner block frees the mutex
        // before record() takes it.
        QMutexLocker lock(&m_mutex);
        m_searchProxy = proxy;
    }
    // The password is left out of the entry; a test that needs it reads the stored proxy.
    record(QStringLiteral("setSearchProxy"),
           {proxyTypeText(proxy.type()), proxy.hostName(), QString::number(proxy.port()), proxy.user()});
}

void RecordingMainWindow::openFileOrFolderByDefault(const QString& path)
{
    record(QStringLiteral("openFileOrFolderByDefault"), {path});
}
