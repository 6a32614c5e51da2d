// The HTTP/FTP detail pane.
//
// The supervisor waits while a display pass runs, so the values read for it are current. The
// connections belong to the task thread, which may delete them at any time: the pane gets only
// copies of their fields. Between passes a stop and start may rebuild the connection list, so an
// update reads only rows whose connection index is still in the list.
#include "mainwindow/panes/ap_http_ftp_pane.h"

#include "mainwindow/ap_shown_failure.h"
#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/panes/ap_pane_commands.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "mainwindow/panes/ap_pane_task_reader.h"

#include "core/ap_plugin_type.h"
#include "core/ap_program_start.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "engine/ap_geo_location.h"

#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

namespace {

// Turns plain text into HTML with its special characters escaped. A tool tip that looks like rich
// text is rendered as such, so without this step a URL with tags in it would be drawn as markup.
// WhiteSpaceNormal lets a long URL wrap.
QString plainToolTip(const QString& text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// A URL as the pane shows it: never with its user name or password.
QString shownUrl(const QString& url)
{
    const QUrl parsed(url);
    // An unparsable URL gives an empty text and not the raw string, because the raw string could
    // still hold the user name or password that could not be cut out of it.
    if (!parsed.isValid())
        return QString();
    return parsed.toString(QUrl::RemoveUserInfo);
}

struct ConnectionStatus
{
    QString text;
    QString icon;
};

// The text and icon for one connection's state. A state without a case of its own, StateStopped
// among them, reads as loading; paneStateText, which serves the whole task, names StateStopped
// separately.
ConnectionStatus connectionStatus(int state)
{
    switch (state) {
    case StateCompleted:
        return {ApHttpFtpPane::tr("Completed"), QStringLiteral(":/icons/ok.png")};
    case StateFailed:
        return {ApHttpFtpPane::tr("Failed"), QStringLiteral(":/icons/failed.png")};
    case StateDownloading:
        return {ApHttpFtpPane::tr("Downloading"), QStringLiteral(":/icons/download.png")};
    case StatePaused:
        return {ApHttpFtpPane::tr("Paused"), QStringLiteral(":/icons/paused.png")};
    default:
        return {ApHttpFtpPane::tr("Loading..."), QStringLiteral(":/icons/load.png")};
    }
}

QString rangeSizeText(const ApConnectionSnapshot& snap)
{
    return ApUtilities::parseDataSize(float(snap.rangeEnd - snap.rangeStart), 'f', 2);
}

// The rate since the row's last sample, or an empty text for a new row or within the same
// second. Takes the new sample in every case; it is kept on the row's rate item, as the pane
// holds nothing of the connection itself.
enum RateSampleRole { SampleBytesRole = Qt::UserRole + 1, SampleTimeRole = Qt::UserRole + 2 };

// Works out the rate from two samples: 1,000,000 bytes at second 100 and 1,600,000 at second 103
// give 600,000 / 3 = 200,000 bytes per second. The clock is the system's, so it can be set back;
// elapsed is then negative, no rate is given, and the new sample lets the next call measure
// normally again.
QString takeRateSample(QTableWidgetItem* rateItem, qint64 bytesReceived)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QVariant sampled = rateItem->data(SampleTimeRole);
    const qint64 elapsed = now - sampled.toLongLong();
    QString text;
    // An item without a sample yields time 0, which would make elapsed enormous; isValid() tells
    // that case from a real sample.
    if (sampled.isValid() && elapsed >= 1) {
        const qint64 previous = rateItem->data(SampleBytesRole).toLongLong();
        text = ApUtilities::parseDataRate(float((bytesReceived - previous) / elapsed), 'f', 2);
    }
    // The sample is overwritten only now, after the previous byte count has been read from the
    // same item.
    rateItem->setData(SampleBytesRole, bytesReceived);
    rateItem->setData(SampleTimeRole, now);
    return text;
}

// The item has no owner until the caller hands it to the table with setItem.
QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Serves both a new row and an update. It leaves the item's Qt::UserRole data alone, where
// addConnectionRow keeps the connection index that later updates depend on.
void setStatusItem(QTableWidgetItem* item, int state)
{
    const ConnectionStatus status = connectionStatus(state);
    item->setText(status.text);
    item->setIcon(QIcon(status.icon));
    item->setToolTip(status.text);
}

QString paneStateText(int state)
{
    switch (state) {
    case StateDownloading:
        return ApHttpFtpPane::tr("Downloading");
    case StatePaused:
        return ApHttpFtpPane::tr("Paused");
    case StateStopped:
        return ApHttpFtpPane::tr("Stopped");
    case StateCompleted:
        return ApHttpFtpPane::tr("Completed");
    case StateFailed:
        return ApHttpFtpPane::tr("Failed");
    default:
        return ApHttpFtpPane::tr("Loading");
    }
}

// The pane's status line: under the file's rows, made on first use so the form stays as it is.
QLabel* paneStatusLabel(QWidget* tab)
{
    const QString name = QStringLiteral("taskinfo_httpftp_status_label");
    // The object name is the link between calls: a later pass finds the label made by the first
    // one, so the form gets one status row and not one per refresh.
    if (auto* label = tab->findChild<QLabel*>(name))
        return label;
    auto* form = tab->findChild<QFormLayout*>(QStringLiteral("formLayout_9"));
    // Without the layout there is no place for the row; the caller takes null as "no status line"
    // and goes on.
    if (!form)
        return nullptr;
    auto* label = new QLabel(tab);
    label->setObjectName(name);
    // The text can include a failure reason, which must show literally even if it contains markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(ApHttpFtpPane::tr("Status:"), label);
    return label;
}

} // namespace

// The bar is a member but becomes a child of the widget its layout belongs to. A parent widget
// deletes its children, so the pane has to be destroyed before that widget.
ApHttpFtpPane::ApHttpFtpPane(Ui::MainWindow& form, ApPaneHost& host)
    : m_form(form), m_host(host), m_downloadedBar(652, 26, 12, 2, true, true, true, nullptr)
{
    m_downloadedBar.setSliceColor(QColor(0, 91, 136), QColor(0, 91, 136));
    m_form.taskinfo_httpftp_downloaded_horizontalLayout->addWidget(&m_downloadedBar);
}

void ApHttpFtpPane::show(const ApHttpFtpTaskValues* task, DisplayMode mode, const QString& savePath,
                         const QString& taskKey)
{
    // Set before the tab is looked at, so the preview path follows the task whichever tab is in
    // front. A null task clears it, and previewShownTask then does nothing.
    m_previewPath = task ? task->savePath : QString();
    QWidget* current = m_form.taskinfo_httpftp_tabWidget->currentWidget();
    if (current == m_form.taskinfo_httpftp_general_tab)
        fillGeneralTab(task, mode, savePath, taskKey);
    else if (current == m_form.taskinfo_httpftp_comment_tab && !m_host.tabFilled(HttpFtpCommentTab))
        requestCommentPage(taskKey);
}

void ApHttpFtpPane::requestCommentPage(const QString& taskKey)
{
    const QString hash = ApTaskRecord::readStoredTask(taskKey).fileHash.trimmed();
    // A SHA-1 in hex has 40 characters; a stored text of another length is passed on as unknown.
    // The subject is set before the load starts, so it is in place when the page comes up.
    m_host.setHttpFtpCommentSubject(hash.size() == 40 ? hash : QString(), taskKey);
    m_host.setBusy(true);
    // The flag is raised when a load is requested, not when it succeeds; commentPageLoaded lowers
    // it again after a failure.
    if (m_commentLoaded) {
        m_form.httpftp_comment_webView->reload();
    } else {
        m_form.httpftp_comment_webView->load(QUrl(m_host.commentUrl()));
        m_commentLoaded = true;
    }
    // Marked at the request as well, so that display passes arriving while the page still loads do
    // not start it over.
    m_host.tabFilled(HttpFtpCommentTab) = true;
}

// Tries the record's code first and the geo table second. The question mark stands in while the
// table is not read yet or has no code for the address, and nothing is stored then, so a later
// pass tries again.
QString ApHttpFtpPane::hostFlagIcon(const QString& address, const QString& stored, QSettings& taskGroup)
{
    const QString question = QStringLiteral(":/icons/question.png");
    if (!stored.isEmpty())
        return QStringLiteral(":/icons/flags/") + stored + QStringLiteral(".png");
    // Read on first use; the pane's next refresh shows the flag.
    const ApGeoLocation* geo = m_host.commands().geoTable(true);
    if (!geo)
        return question;
    const QString code = geo->countryCode(QHostAddress(address).toIPv4Address());
    if (code.isEmpty())
        return question;
    // The key is written relative to the group open in taskGroup, so the caller must have entered
    // the task's own group. From the next pass on the record supplies the code and the table is
    // not asked.
    taskGroup.setValue(QLatin1String(ApKeys::Task::URLCountryCode), code);
    return QStringLiteral(":/icons/flags/") + code + QStringLiteral(".png");
}

// Fills the tab from two sources: the record, read in each pass since host, address and country
// come from it, and the task's copied values if it runs. A rebuild replaces the file labels and
// the connection rows; any other mode only refreshes the rows already there.
void ApHttpFtpPane::fillGeneralTab(const ApHttpFtpTaskValues* task, DisplayMode mode, const QString& savePath,
                                   const QString& taskKey)
{
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    // Both groups stay open to the end of the method: readStoredTask reads relative to them and
    // hostFlagIcon writes the country code there.
    settings.beginGroup(taskKey);
    const ApTaskRecord::StoredTask stored = ApTaskRecord::readStoredTask(settings);

    m_form.taskinfo_httpftp_sha1hash_label->setTextFormat(Qt::PlainText);
    m_form.taskinfo_httpftp_sha1hash_label->setText(task ? QString() : stored.fileHash);

    const QString address = stored.urlHostIp;
    const QString host = QUrl(stored.url).host();
    const int storedState = stored.state;
    m_form.taskinfo_httpftp_urlhost_label->setTextFormat(Qt::PlainText);
    if (address.isEmpty()) {
        m_form.taskinfo_httpftp_urlhost_label->setText(host);
        m_form.taskinfo_httpftp_urlhost_toolButton->setIcon(QIcon(QStringLiteral(":/icons/question.png")));
    } else {
        // locateHost reads this label back and finds the address between the brackets, so the form
        // "host [address]" has to stay in step with its parsing.
        m_form.taskinfo_httpftp_urlhost_label->setText(host + QStringLiteral(" [") + address + QStringLiteral("]"));
        m_form.taskinfo_httpftp_urlhost_toolButton->setIcon(QIcon(hostFlagIcon(address, stored.urlCountryCode, settings)));
    }

    QTableWidget* table = m_form.taskinfo_httpftp_connections_tableWidget;
    const QVector<ApConnectionSnapshot> connections = task ? task->connections : QVector<ApConnectionSnapshot>();
    if (mode == RebuildDisplay) {
        const QFileInfo info(savePath);
        m_form.taskinfo_httpftp_filename_label->setTextFormat(Qt::PlainText);
        m_form.taskinfo_httpftp_filename_label->setText(info.fileName());
        m_form.taskinfo_httpftp_savepath_label->setTextFormat(Qt::PlainText);
        m_form.taskinfo_httpftp_savepath_label->setText(QDir::toNativeSeparators(info.absolutePath()));
        // Dropping the rows also deletes their items and bars, and with them the rate samples, so
        // the rates start again from "-".
        table->setRowCount(0);
        // A connection without a piece map gets no row, so row and connection index can differ:
        // with connections 0 and 2 ready, rows 0 and 1 carry the indexes 0 and 2. One that becomes
        // ready later gets its row at the next rebuild.
        for (int i = 0; i < connections.size(); ++i) {
            if (connections.at(i).pieceMapReady)
                addConnectionRow(i, connections.at(i));
        }
    } else {
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem* statusItem = table->item(row, 0);
            // A row is matched by the index stored in its status item, never by its position. A
            // row whose index is no longer in the list keeps its last contents until a rebuild.
            const int index = statusItem ? statusItem->data(Qt::UserRole).toInt() : -1;
            if (index < 0 || index >= connections.size())
                continue;
            const ApConnectionSnapshot& snap = connections.at(index);
            setStatusItem(statusItem, snap.state);
            if (QTableWidgetItem* sizeItem = table->item(row, 1))
                sizeItem->setText(rangeSizeText(snap));
            if (QTableWidgetItem* rateItem = table->item(row, 3)) {
                const QString rate = takeRateSample(rateItem, snap.bytesReceived);
                // Passes within the same second give no rate; the figure already shown stays and
                // the cell does not flicker to empty.
                if (!rate.isEmpty())
                    rateItem->setText(rate);
            }
            if (auto* bar = qobject_cast<ApSliceProgressBar*>(table->cellWidget(row, 4))) {
                bar->showPercentage = true;
                bar->setSliceBar(snap.pieceMap);
            }
        }
    }

    if (QLabel* status = paneStatusLabel(m_form.taskinfo_httpftp_general_tab)) {
        // A running task's own state goes before the record's, which is the only source when there
        // is no task.
        const int state = task ? task->state : storedState;
        // Before the engine holds the task (as the program starts), its record says why.
        const ApFailure reason = task ? task->failureReason : ApFailure(stored.failureReason, stored.failurePath);
        QString text = paneStateText(state);
        if (state == StateFailed && !reason.isEmpty())
            text = tr("Failed: %1").arg(ApShownFailure::reason(reason));
        status->setText(text);
    }

    if (task) {
        m_form.taskinfo_httpftp_preview_toolButton->setEnabled(task->previewReady);
        // What earlier runs left on disk counts as done, as it does in the row's figure.
        std::vector<int> overall = task->heldSlices;
        // A negative count is raised to 0 first, since as size_t it would ask for an enormous
        // vector. Slices that heldSlices does not cover start as not done.
        overall.resize(size_t(qMax(0, task->sliceCount)), 0);
        for (const ApConnectionSnapshot& snap : connections) {
            if (!snap.pieceMapReady)
                continue;
            const std::vector<int>& map = snap.pieceMap;
            // Marks a slice as done if any connection has it. With 4 slices, held {1,0,0} becomes
            // {1,0,0,0}, and a map {0,0,1,0,1} turns that into {1,0,1,0}; its fifth entry lies
            // past the end and is ignored. Map values other than 1 change nothing, so a slice once
            // marked stays marked.
            for (size_t k = 0; k < overall.size() && k < map.size(); ++k) {
                if (map[k] == 1)
                    overall[k] = 1;
            }
        }
        m_downloadedBar.setSliceBar(overall);
    } else {
        m_form.taskinfo_httpftp_preview_toolButton->setEnabled(false);
        // Without a running task there are no slices to read: a completed record shows a full bar,
        // any other state an empty one.
        if (storedState == StateCompleted)
            m_downloadedBar.setFullSliceBar();
        else
            m_downloadedBar.setSliceBar(std::vector<int>());
    }
    m_host.tabFilled(HttpFtpGeneralTab) = true;
}

// Appends one row. The columns are status, range size, URL, rate and bar, and the update loop in
// fillGeneralTab addresses them by these numbers, so both must change together.
void ApHttpFtpPane::addConnectionRow(int index, const ApConnectionSnapshot& snap)
{
    QTableWidget* table = m_form.taskinfo_httpftp_connections_tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);

    auto* statusItem = new QTableWidgetItem;
    setStatusItem(statusItem, snap.state);
    // The position in the task's connection list, which is not necessarily the row number.
    statusItem->setData(Qt::UserRole, index);
    table->setItem(row, 0, statusItem);
    table->setItem(row, 1, centredItem(rangeSizeText(snap)));

    const QString url = shownUrl(snap.url);
    auto* urlItem = new QTableWidgetItem(url);
    urlItem->setToolTip(plainToolTip(url));
    table->setItem(row, 2, urlItem);

    QTableWidgetItem* rateItem = centredItem(QString());
    // A fresh item has no earlier sample, so this call mainly records the starting point for the
    // first update and the cell shows "-".
    const QString rate = takeRateSample(rateItem, snap.bytesReceived);
    rateItem->setText(rate.isEmpty() ? QStringLiteral("-") : rate);
    table->setItem(row, 3, rateItem);

    auto* bar = new ApSliceProgressBar(0, 18, 8, 0, false, false, false, table);
    bar->setSliceColor(QColor(225, 113, 0), QColor(0, 147, 0));
    bar->setSliceBar(snap.pieceMap);
    // The table takes ownership of the bar and deletes it with the row.
    table->setCellWidget(row, 4, bar);
}

void ApHttpFtpPane::previewShownTask(int progressPercent)
{
    // The pane may have let go of its task (a tab change) while the button was still enabled.
    if (m_previewPath.isEmpty())
        return;
    ScheduledOperationSet operation;
    operation.operation = PreviewMediaOperation;
    operation.taskPaths << m_previewPath;
    operation.progressPercent = progressPercent;
    // The result is not used: without a supervisor the request is simply dropped.
    m_host.commands().queueOperation(operation);
}

// Takes host and address from the label's text, not from the record, so it concerns the host on
// display. A label without a bracketed address ends it quietly.
void ApHttpFtpPane::locateHost()
{
    const QString text = m_form.taskinfo_httpftp_urlhost_label->text();
    const int open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return;
    const QString domain = domainOfHost(text.left(open).trimmed());
    const int close = text.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return;
    const QString address = text.mid(open + 1, close - open - 1);
    // Only an address goes to the locator, never arbitrary stored text.
    QHostAddress parsed;
    // An IPv6 address parses too but is turned away here; the locator is started for IPv4 only.
    if (!parsed.setAddress(address) || parsed.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    ApUtilities::VorlaDocs::ApInitDoc& initDoc = m_host.documents();
    ApUtilities::startProgram(ApUtilities::getPluginPathName(initDoc, LocatorPlugin),
                              {QStringLiteral("/geo-ip"), address + QLatin1Char('&') + domain},
                              initDoc.applicationFolder);
}

// For "a.b.c.d" the last dot is at 5 and the one before at 3, which gives "c.d". "a.b" has no
// second dot and a name without dots has none at all, so both come back whole.
QString ApHttpFtpPane::domainOfHost(const QString& host)
{
    const int last = host.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 has to be handled here: the search below would start from -1, which Qt
    // takes as the last character, and would find the same dot again.
    if (last <= 0)
        return last == 0 ? host.mid(1) : host;
    const int second = host.lastIndexOf(QLatin1Char('.'), last - 1);
    if (second < 0)
        return host;
    return host.mid(second + 1);
}

bool ApHttpFtpPane::showOfflineCommentPage(QWebView* view)
{
    QFile offline(QStringLiteral(":/web/views/offline.html"));
    if (!offline.open(QIODevice::ReadOnly))
        return false;
    // The base URL lets relative references in the page, such as styles and images, resolve inside
    // the program's resources.
    view->setContent(offline.readAll(), QString(), QUrl(QStringLiteral("qrc:/web/views/")));
    return true;
}

void ApHttpFtpPane::commentPageLoaded(bool ok)
{
    if (!ok) {
        if (!showOfflineCommentPage(m_form.httpftp_comment_webView))
            return;
        // The view now holds the offline page, and reloading would not bring back the real
        // address; with the flag down the next request loads it by URL. The tab still counts as
        // filled, so show() does not retry by itself.
        m_commentLoaded = false;
    }
    m_host.setBusy(false);
}
