#pragma once
// The files page of the BitTorrent pane: twenty files a page with a navigator, exclusion by
// the Status check box, priorities, opening a file or its folder, previews of media files,
// and the page's context menu. It keeps the key of the task shown and, within each call,
// reads that task's torrent through ApPaneTaskReader and changes it through the host's commands.
#include "engine/ap_globals.h"
#include "mainwindow/panes/ap_pane_task_reader.h"

#include <QCoreApplication>
#include <QIntValidator>
#include <QObject>
#include <QString>

#include <libtorrent/fwd.hpp>

namespace Ui {
class MainWindow;
}
class ApPaneHost;
class QTableWidgetItem;

class ApBtFilesPane
{
    // The pane's texts are the window's: one translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ApBtFilesPane(Ui::MainWindow& form, ApPaneHost& host);

    // The task whose files the page shows (its key); the window let go of it.
    void setTask(const QString& taskKey) { m_taskKey = taskKey; }
    void forgetTask() { m_taskKey.clear(); }

    int pageSize() const { return m_pageSize; }
    int page() const { return m_page; }
    void setPage(int page) { m_page = page; }

    // Builds page `page()` of the shown torrent; `status` carries its pieces.
    void showFiles(const lt::torrent_status& status);
    // Reads the torrent's status and shows the page.
    void showPage(int page);

    // The navigator.
    void showFirstPage() { showPage(0); }
    void showPreviousPage() { showPage(m_page - 1); }
    void showNextPage() { showPage(m_page + 1); }
    void showLastPage();
    void showTypedPage();

    // The table and its context menu.
    void showContextMenu();
    void itemClicked(QTableWidgetItem* item);
    void itemDoubleClicked(QTableWidgetItem* item);
    void selectionChanged();
    void cellClicked(int row, int column);
    void changeSelectedFilePriority(int step);
    void openSelectedFile();
    void openSelectedFileFolder();
    void previewSelectedFile();

    // A file's share done as the page shows it: a file found gone or replaced has none of
    // what the library counts.
    static int shownPercent(const ApBtTaskValues& task, int fileIndex, qint64 done, qint64 size);
    // A file's status cell by that share and its task: gone, whole, failed with its task (or
    // found replaced), or downloading.
    static void showFileStatus(QTableWidgetItem* item, int percent, const ApBtTaskValues& task, int fileIndex);

private:
    // The task shown under the page's key, read now; false when the window shows another.
    bool readShownTask(ApBtTaskValues& task) const;
    int shownTorrentFileCount() const;
    int fileIndexOfRow(int row) const;
    // A file's full path (or its folder) under the download folder; empty when the torrent
    // names a path outside it or the torrent is gone.
    QString shownTorrentFilePath(int fileIndex, bool folderOnly) const;
    void fillIncludedFileRow(int row, int fileIndex, qint64 done, qint64 size, int level, const ApBtTaskValues& task,
                             const lt::torrent_status& status, bool pageBuild);
    bool previewReadyForFile(int fileIndex, qint64 done, qint64 size, const lt::torrent_status& status,
                             bool useCompletion);
    // Raises a media file's head pieces once the torrent has applied its new priority.
    void raiseHeadWhenApplied(int fileIndex, int level);
    void openShownTorrentFile(int row);
    void queueFilePreview(int row);

    Ui::MainWindow& m_form;
    ApPaneHost& m_host;
    QIntValidator m_pageNumberValidator;
    // Parent of the timers that wait for a new priority to apply.
    QObject m_timers;
    QString m_taskKey;
    int m_pageSize = 20;
    int m_page = 0;
};
