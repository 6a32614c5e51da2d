#pragma once
// The BitTorrent detail pane: the General tab (bars, copies, super seeding, the limit sliders
// and share ratio, save path; its files table is ApBtFilesPane), the Statistics tab, the Peers
// tab (through ApPeersPane) and the comment page. It is fed a running task's values
// (ApPaneTaskReader) and reads each tab's figures through the reader; a change the user makes
// reaches the task the window still shows under the same key, through the host's commands.
#include "engine/ap_globals.h"
#include "mainwindow/panes/ap_pane_task_reader.h"
#include "widgets/ap_slice_progress_bar.h"

#include <QCoreApplication>
#include <QString>

#include <libtorrent/fwd.hpp>

namespace Ui {
class MainWindow;
}
class ApBtFilesPane;
class ApPaneHost;
class ApPeersPane;

class ApBtPane
{
    // The pane's texts are the window's: one translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ApBtPane(Ui::MainWindow& form, ApPaneHost& host, ApBtFilesPane& files, ApPeersPane& peers);

    // Fills the tab that shows; a failure of the library leaves it as it was.
    void show(const ApBtTaskValues& task, ApGlobals::Ui::DisplayMode mode);
    // The window let go of the task shown (a tab change, another page, a deleted task).
    void forgetTask();

    // "hours:minutes:seconds" without padding, as the statistics show the next announce.
    static QString nextAnnounceText(qint64 microseconds);

    void commentPageLoaded(bool ok);
    bool commentLoaded() const { return m_commentLoaded; }
    // The next request loads the page afresh rather than reloading it.
    void resetCommentPage() { m_commentLoaded = false; }

    // The controls of the General tab.
    void shareRatioEdited();
    void applyLimitSlider(int value, bool upload);
    void superSeedingToggled(bool checked);

    ApSliceProgressBar& downloadedBar() { return m_downloadedBar; }
    ApSliceProgressBar& availabilityBar() { return m_availabilityBar; }

private:
    void fillGeneralTab(const ApBtTaskValues& task, ApGlobals::Ui::DisplayMode mode);
    void rebuildGeneralTab(const ApBtTaskValues& task, const ApBtGeneralValues& values);
    void refreshFileRows(const ApBtTaskValues& task, const ApBtGeneralValues& values);
    void fillStatisticsTab(const ApBtTaskValues& task);
    void placeStateRow(bool wide);
    void requestCommentPage(const ApBtTaskValues& task);

    Ui::MainWindow& m_form;
    ApPaneHost& m_host;
    ApBtFilesPane& m_files;
    ApPeersPane& m_peers;
    ApSliceProgressBar m_downloadedBar;
    ApSliceProgressBar m_availabilityBar;
    bool m_commentLoaded = false;
    // The key of the task shown, whose running task the controls change.
    QString m_taskKey;
};
