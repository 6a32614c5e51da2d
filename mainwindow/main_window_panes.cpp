// The window's side of the detail panes: what it gives them (ApPaneHost) and the form's
// slots, forwarded to the pane objects.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"
#include "mainwindow/ap_shown_task_commands.h"
#include "mainwindow/panes/ap_pane_host.h"
#include "mainwindow/panes/ap_pane_task_reader.h"

#include <QTableWidget>

#include <libtorrent/peer_info.hpp>

using namespace ApGlobals::Vrl;
using namespace ApGlobals::Ui;

// Connects the detail panes with the window in both directions. The host class gives the panes the
// window's documents, style, flags and task commands through an interface, so they need not know
// the window itself. The other way, the form's slots pass each event to the pane in charge, and
// the two display methods turn a task into plain values for its pane. Both display methods record
// the task in the one shownTask, which the commands read, so the latest call decides what the
// commands act on.
class MainWindow::WindowPaneHost : public ApPaneHost
{
public:
    // The commands get functions instead of the present pointers, so each call of a function reads
    // the window's current task, manager and policing thread. The host can therefore be built
    // before these are set, but it must not outlive the window its functions refer to.
    explicit WindowPaneHost(MainWindow& window)
        : m_window(window)
        , m_commands([&window] { return window.shownTask; }, [&window] { return window.manager; },
                     [&window] { return window.policingThread; })
    {
    }

    ApPaneCommands& commands() override { return m_commands; }
    ApUtilities::VorlaDocs::ApInitDoc& documents() override { return m_window.initDoc; }
    QWidget* dialogParent() override { return &m_window; }
    QStyle* paneStyle() const override { return m_window.m_windowStyle; }
    void openPath(const QString& path) override { m_window.openFileOrFolderByDefault(path); }
    void setBusy(bool busy) override { m_window.busyBar.setVisible(busy); }
    QString commentUrl() const override { return m_window.commentUrl; }
    void setBtCommentSubject(const QString& infoHash, const QString& taskKey) override
    {
        // The talkers are made in setupWebBridges(). Without one the subject is dropped, not kept
        // for later.
        if (ApWebFrameTalker* talker = m_window.btCommentTalker) {
            talker->btInfoHash = infoHash;
            talker->taskKey = taskKey;
        }
    }
    void setHttpFtpCommentSubject(const QString& fileSha1, const QString& taskKey) override
    {
        if (ApWebFrameTalker* talker = m_window.httpFtpCommentTalker) {
            talker->fileSha1 = fileSha1;
            talker->taskKey = taskKey;
        }
    }
    // Returns a reference into the window's own flags, indexed by the tab, so a pane can both test
    // and change a flag through it.
    bool& tabFilled(ApPaneTab tab) override { return m_window.paneTabFlags[tab]; }

private:
    MainWindow& m_window;
    ApShownTaskCommands m_commands;
};

void MainWindow::createDetailPanes()
{
    // The host comes first because every pane takes a reference to it, and the files and peers
    // panes must exist before the BitTorrent pane, which is given both.
    m_paneHost = std::make_unique<WindowPaneHost>(*this);
    m_peersPane = std::make_unique<ApPeersPane>(*ui, *m_paneHost);
    m_httpFtpPane = std::make_unique<ApHttpFtpPane>(*ui, *m_paneHost);
    m_btFilesPane = std::make_unique<ApBtFilesPane>(*ui, *m_paneHost);
    m_btPane = std::make_unique<ApBtPane>(*ui, *m_paneHost, *m_btFilesPane, *m_peersPane);
}

// HTTP/FTP pane.
void MainWindow::displayHttpFtpDownloadTaskInfo(DownloadTask* task, DisplayMode mode, const QString& savePath,
                                                const QString& taskKey)
{
    // Set before the pane is shown, so that commands issued from within show() already find the
    // new task; a null task is recorded too.
    shownTask = task;
    if (!task) {
        m_httpFtpPane->show(nullptr, mode, savePath, taskKey);
        return;
    }
    // The pane gets the address of this local, which is valid only until show() returns, so a pane
    // that needs the values later has to copy them.
    const ApHttpFtpTaskValues values = ApShownTaskCommands::httpFtpValues(*task);
    m_httpFtpPane->show(&values, mode, savePath, taskKey);
}

void MainWindow::on_taskinfo_httpftp_preview_toolButton_clicked()
{
    // The progress is taken from the row of the first selected item in the task table; with no
    // selection nothing is previewed.
    const QList<QTableWidgetItem*> selected = ui->maindownloads_tableWidget->selectedItems();
    if (!selected.isEmpty())
        m_httpFtpPane->previewShownTask(rowProgress(selected.first()->row()));
}

void MainWindow::on_taskinfo_httpftp_urlhost_toolButton_clicked()
{
    m_httpFtpPane->locateHost();
}

void MainWindow::on_httpftp_comment_webView_loadFinished(bool ok)
{
    m_httpFtpPane->commentPageLoaded(ok);
}

// Peers page.
void MainWindow::on_taskinfo_bt_peers_tableWidget_customContextMenuRequested(const QPoint&)
{
    m_peersPane->showContextMenu();
}

void MainWindow::on_actionLook_up_for_Peer_Location_triggered()
{
    m_peersPane->lookUpSelectedPeer();
}

void MainWindow::on_actionBlock_Selected_Peer_triggered()
{
    m_peersPane->blockSelectedPeer();
}

void MainWindow::on_actionUnblock_All_IP_triggered()
{
    m_peersPane->unblockAll();
}

// BitTorrent pane.
void MainWindow::displayBtDownloadTaskInfo(DownloadTask* task, DisplayMode mode)
{
    shownTask = task;
    if (!task) {
        // show() takes values instead of a pointer here, so having no task needs a call of its
        // own.
        m_btPane->forgetTask();
        return;
    }
    m_btPane->show(ApShownTaskCommands::btValues(*task), mode);
}

void MainWindow::on_bt_comment_webView_loadFinished(bool ok)
{
    m_btPane->commentPageLoaded(ok);
}

void MainWindow::on_taskinfo_bt_shareratio_spinBox_editingFinished()
{
    // editingFinished also comes when the box loses focus, so this can run without the ratio
    // having changed.
    m_btPane->shareRatioEdited();
}

void MainWindow::on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int value)
{
    // The flag names the direction, true for upload and false for download. valueChanged is also
    // emitted when code moves the slider, not just when the user does.
    m_btPane->applyLimitSlider(value, true);
}

void MainWindow::on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int value)
{
    m_btPane->applyLimitSlider(value, false);
}

void MainWindow::on_taskinfo_bt_superseeding_checkBox_toggled(bool checked)
{
    // toggled also fires when code changes the box, unlike clicked.
    m_btPane->superSeedingToggled(checked);
}

// Files page.
void MainWindow::on_taskinfo_bt_pagenav_first_toolButton_clicked()
{
    m_btFilesPane->showFirstPage();
}

void MainWindow::on_taskinfo_bt_pagenav_prev_toolButton_clicked()
{
    m_btFilesPane->showPreviousPage();
}

void MainWindow::on_taskinfo_bt_pagenav_next_toolButton_clicked()
{
    m_btFilesPane->showNextPage();
}

void MainWindow::on_taskinfo_bt_pagenav_last_toolButton_clicked()
{
    m_btFilesPane->showLastPage();
}

void MainWindow::on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed()
{
    // If the field has a validator or input mask, Return gets here only with acceptable text.
    m_btFilesPane->showTypedPage();
}

void MainWindow::on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint&)
{
    m_btFilesPane->showContextMenu();
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem* item)
{
    m_btFilesPane->itemClicked(item);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    // By the time a double click is reported, its first click has already gone through
    // itemClicked().
    m_btFilesPane->itemDoubleClicked(item);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemSelectionChanged()
{
    // Runs for selection changes made by keyboard or by code as well as by mouse.
    m_btFilesPane->selectionChanged();
}

void MainWindow::on_taskinfo_bt_files_tableWidget_cellClicked(int row, int column)
{
    // A click on a cell that holds an item emits itemClicked too, so both slots run for it; a cell
    // without an item brings only this one.
    m_btFilesPane->cellClicked(row, column);
}

void MainWindow::on_actionIncrease_BT_File_Download_Priority_triggered()
{
    // The sign gives the direction: 1 raises the priority, and the decrease action passes -1 to
    // the same method.
    m_btFilesPane->changeSelectedFilePriority(1);
}

void MainWindow::on_actionDecrease_BT_File_Download_Priority_triggered()
{
    m_btFilesPane->changeSelectedFilePriority(-1);
}

void MainWindow::on_actionOpen_BT_Task_File_triggered()
{
    m_btFilesPane->openSelectedFile();
}

void MainWindow::on_actionOpen_BT_Task_File_Folder_triggered()
{
    m_btFilesPane->openSelectedFileFolder();
}

void MainWindow::on_actionPreview_BT_Task_File_triggered()
{
    m_btFilesPane->previewSelectedFile();
}
