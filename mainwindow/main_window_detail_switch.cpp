// Which page shows below the task table: a detail page for the selected task or the page
// of the current page button. The GUI only asks the supervisor for a display pass and marks
// which tabs need filling; the pass itself fills the panes and brings their page up.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "core/ap_settings.h"
#include "engine/ap_policing_thread.h"

#include <QCommandLinkButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

ApGlobals::Vrl::DownloadTask* MainWindow::displayedTask() const
{
    return shownTask;
}

void MainWindow::on_maindownloads_tableWidget_itemSelectionChanged()
{
    const int row = firstSelectedRow();
    if (row < 0) {
        showDefaultBottomStackedPage();
        return;
    }
    const QString key = rowTaskKey(row);
    int storedType = -1;
    if (!key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'))) {
        ApSettings settings;
        storedType = settings.value(QStringLiteral("DownloadTasks/") + key + QStringLiteral("/TaskType"), -1).toInt();
    }
    if (policingThread)
        policingThread->requestRefresh();
    if (storedType == StoredHttpFtp) {
        paneTabFlags[HttpFtpGeneralTab] = false;
        paneTabFlags[HttpFtpCommentTab] = false;
    } else {
        paneTabFlags[BtGeneralTab] = false;
        paneTabFlags[BtStatisticsTab] = false;
        paneTabFlags[BtPeersTab] = false;
        paneTabFlags[BtCommentTab] = false;
    }
}

void MainWindow::paneTabChanged(QWidget* tabPage)
{
    ApPaneTab flag = PaneTabCount;
    if (tabPage == ui->taskinfo_bt_general_tab)
        flag = BtGeneralTab;
    else if (tabPage == ui->taskinfo_bt_statistics_tab)
        flag = BtStatisticsTab;
    else if (tabPage == ui->taskinfo_bt_peers_tab)
        flag = BtPeersTab;
    else if (tabPage == ui->taskinfo_bt_comment_tab)
        flag = BtCommentTab;
    else if (tabPage == ui->taskinfo_httpftp_general_tab)
        flag = HttpFtpGeneralTab;
    else if (tabPage == ui->taskinfo_httpftp_comment_tab)
        flag = HttpFtpCommentTab;
    if (flag == PaneTabCount || paneTabFlags[flag])
        return;
    // The next pass rebuilds the pane and so fills the tab that has just come up.
    shownTask = nullptr;
    if (m_httpFtpPane)
        m_httpFtpPane->forgetTask();
    if (m_btPane)
        m_btPane->forgetTask();
    if (policingThread)
        policingThread->requestRefresh();
}

void MainWindow::on_taskinfo_bt_tabWidget_currentChanged(int index)
{
    paneTabChanged(ui->taskinfo_bt_tabWidget->widget(index));
}

void MainWindow::on_taskinfo_httpftp_tabWidget_currentChanged(int index)
{
    paneTabChanged(ui->taskinfo_httpftp_tabWidget->widget(index));
}

namespace {

void showDetailPage(QStackedWidget* stack, QWidget* page, QCommandLinkButton* currentButton)
{
    if (stack->currentWidget() == page)
        return;
    stack->setCurrentWidget(page);
    if (currentButton) {
        // Unchecking the checked button of an exclusive set needs the exclusiveness off.
        currentButton->setAutoExclusive(false);
        currentButton->setChecked(false);
        currentButton->setAutoExclusive(true);
    }
}

} // namespace

void MainWindow::showHttpFtpTaskInfoStackedPage()
{
    showDetailPage(ui->bottom_stackedWidget, ui->taskinfo_httpftp_stackedPage, pageButtons.value(pageButtonIndex));
}

void MainWindow::showBtTaskInfoStackedPage()
{
    showDetailPage(ui->bottom_stackedWidget, ui->taskinfo_bt_stackedPage, pageButtons.value(pageButtonIndex));
}

void MainWindow::showDefaultBottomStackedPage()
{
    // Whatever page shows, no pane control may keep reaching the task shown last: the
    // supervisor comes here before it deletes that task, and a new task at the same address
    // must be rebuilt rather than updated.
    shownTask = nullptr;
    if (m_httpFtpPane)
        m_httpFtpPane->forgetTask();
    if (m_btPane)
        m_btPane->forgetTask();
    QWidget* current = ui->bottom_stackedWidget->currentWidget();
    if (current != ui->taskinfo_bt_stackedPage && current != ui->taskinfo_httpftp_stackedPage)
        return;
    if (QCommandLinkButton* button = pageButtons.value(pageButtonIndex))
        button->setChecked(true);
    ui->bottom_stackedWidget->setCurrentWidget(pageButtonIndex == 1 ? ui->mylibrary_stackedPage
                                                                    : ui->search_stackedPage);
}
