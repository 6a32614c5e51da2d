#pragma once
// The HTTP/FTP detail pane: host and country, file, SHA-1, the overall slice bar, one row per
// connection with its own bar and rate, the status line, the preview and host buttons, and the
// comment page. It is fed a running task's values (ApPaneTaskReader) or, for a task without
// thread, reads its record by task key; of the task it keeps only the save path to preview.
#include "engine/ap_globals.h"
#include "widgets/ap_slice_progress_bar.h"

#include <QCoreApplication>
#include <QString>

namespace Ui {
class MainWindow;
}
class ApPaneHost;
struct ApConnectionSnapshot;
struct ApHttpFtpTaskValues;
class QSettings;
class QWebView;

class ApHttpFtpPane
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ApHttpFtpPane(Ui::MainWindow& form, ApPaneHost& host);

    // `task` null: the task has no thread; the record under `taskKey` says what to show.
    void show(const ApHttpFtpTaskValues* task, ApGlobals::Ui::DisplayMode mode, const QString& savePath,
              const QString& taskKey);
    // The window let go of the task shown (a tab change, another page, a deleted task).
    void forgetTask() { m_previewPath.clear(); }

    // Loads the comment page about the task (its bridge learns of it through the host).
    void requestCommentPage(const QString& taskKey);
    void commentPageLoaded(bool ok);
    // Puts the offline page into a comment view; false when it cannot be read.
    static bool showOfflineCommentPage(QWebView* view);
    bool commentLoaded() const { return m_commentLoaded; }
    // The next request loads the page afresh rather than reloading it.
    void resetCommentPage() { m_commentLoaded = false; }

    // Queues a preview of the task shown, at the given progress of its row.
    void previewShownTask(int progressPercent);
    // Opens the locator for the host's address.
    void locateHost();
    // The last two labels of a host name ("a.b.c.d" gives "c.d"); shorter names come back whole.
    static QString domainOfHost(const QString& host);

    ApSliceProgressBar& downloadedBar() { return m_downloadedBar; }

private:
    void fillGeneralTab(const ApHttpFtpTaskValues* task, ApGlobals::Ui::DisplayMode mode, const QString& savePath,
                        const QString& taskKey);
    void addConnectionRow(int index, const ApConnectionSnapshot& snap);
    // The flag icon of a host address; `stored` is the record's country code, and a code the
    // table gives the first time is written to `taskGroup`.
    QString hostFlagIcon(const QString& address, const QString& stored, QSettings& taskGroup);

    Ui::MainWindow& m_form;
    ApPaneHost& m_host;
    ApSliceProgressBar m_downloadedBar;
    bool m_commentLoaded = false;
    QString m_previewPath;
};
