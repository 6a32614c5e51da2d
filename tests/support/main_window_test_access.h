/*
 * Gives tests direct hold of a MainWindow's own members and methods. Construction binds public
 * references to the window's fields, so a read shows the window's present value and a write
 * changes the window itself. The methods forward to the window through m_window, mostly unchanged.
 * Nothing is copied or owned here, so the window must outlive the access object and every
 * reference taken from it.
 */
#pragma once
// What tests read and set inside the main window where nothing the user sees shows it: the
// engine objects the window holds, its state flags, the tray, and the steps a test runs
// without the event that would start them. Widgets that carry object names are reached by
// name (support/find_child.h).
#include "mainwindow/main_window.h"

#include <memory>

// Copies of this object work on the same window, while the reference members rule out assigning
// one to another. It compiles only as long as MainWindow lets this class reach the members named
// below.
class MainWindowTestAccess
{
public:
    explicit MainWindowTestAccess(MainWindow& window)
        : policingThread(window.policingThread)
        , shownTask(window.shownTask)
        , initDoc(window.initDoc)
        , selfIpSubmit(window.selfIpSubmit)
        , pendingLink(window.pendingLink)
        , trayIcon(window.trayIcon)
        , trayMenu(window.trayMenu)
        , completionPopup(window.completionPopup)
        , shippedBundlePath(window.shippedBundlePath)
        , bundleFetchDone(window.bundleFetchDone)
        , searchPageReady(window.searchPageReady)
        , bundleFetchCount(window.bundleFetchCount)
        , favoritesUrl(window.favoritesUrl)
        , favoritesPageLoaded(window.favoritesPageLoaded)
        , commentUrl(window.commentUrl)
        , pageButtonIndex(window.pageButtonIndex)
        , paneTabFlags(window.paneTabFlags)
        , trayBalloonText(window.trayBalloonText)
        , searchTalker(window.searchTalker)
        , favoritesTalker(window.favoritesTalker)
        , btCommentTalker(window.btCommentTalker)
        , httpFtpCommentTalker(window.httpFtpCommentTalker)
        , busy(window.busy)
        , completionSound(window.completionSound)
        , bundleFetcher(window.bundleFetcher)
        , pageGate(window.m_pageGate)
        , m_window(window)
    {
    }

    // A reference to the pointer, as with the other pointers here: it follows when the window
    // points elsewhere, and assigning to it redirects the window.
    ApPolicingThread*& policingThread;
    ApGlobals::Vrl::DownloadTask*& shownTask;
    ApUtilities::VorlaDocs::ApInitDoc& initDoc;
    ApInfoSubmit& selfIpSubmit;
    QString& pendingLink;
    QSystemTrayIcon& trayIcon;
    QMenu*& trayMenu;
    ApCompletionPopup*& completionPopup;
    QString& shippedBundlePath;
    bool& bundleFetchDone;
    bool& searchPageReady;
    int& bundleFetchCount;
    QString& favoritesUrl;
    bool& favoritesPageLoaded;
    QString& commentUrl;
    int& pageButtonIndex;
    // A reference to the whole array keeps its length in the type, so a range-based loop works and
    // sizeof gives the full size, which a plain pointer would lose.
    bool (&paneTabFlags)[PaneTabCount];
    QString& trayBalloonText;
    ApWebFrameTalker*& searchTalker;
    ApWebFrameTalker*& favoritesTalker;
    ApWebFrameTalker*& btCommentTalker;
    ApWebFrameTalker*& httpFtpCommentTalker;
    bool& busy;
    // The window keeps ownership; a reset or a move through this reference takes the object away
    // from the window.
    std::unique_ptr<ApCompletionSound>& completionSound;
    ApQuickUrlDownloader& bundleFetcher;
    // Holds the fetch's outcome until the window has shown itself (mainwindow/ap_page_gate.h).
    ApPageGate*& pageGate;

    // Admission alone shows no box: a refusal's message, if any, goes to `refusal`.
    bool addNewDownloadTaskUi(const QString& taskKey, QString* refusal = nullptr)
    {
        // The window writes into a local text, so a test that passes no `refusal` still works. The
        // text is copied whatever the result, so a string reused from an earlier call loses its
        // old message.
        QString text;
        const bool accepted = m_window.addNewDownloadTaskUi(taskKey, text);
        if (refusal)
            *refusal = text;
        return accepted;
    }
    bool containsDuplicateRow(const QString& savePath) const { return m_window.containsDuplicateRow(savePath); }
    int rowOfSavePath(const QString& savePath) const { return m_window.rowOfSavePath(savePath); }
    int rowProgress(int row) const { return m_window.rowProgress(row); }
    int addMainDownloadsTableRow(const ApGlobals::Vrl::MainDownloadsTableRowItems& row,
                                 const ApSavedTask* checked = nullptr)
    {
        return m_window.addMainDownloadsTableRow(row, checked);
    }
    ApConfigDialog& configDialog() { return m_window.configDialog(); }
    ApNewTaskDialog& newTaskDialog() { return m_window.newTaskDialog(); }
    // This and peersPane() dereference a pointer held by the window, so the pane must exist by the
    // time of the call.
    ApHttpFtpPane& httpFtpPane() { return *m_window.m_httpFtpPane; }
    ApPeersPane& peersPane() { return *m_window.m_peersPane; }
    void loadSearchPage() { m_window.loadSearchPage(); }
    void setTrayIconContextMenu() { m_window.setTrayIconContextMenu(); }
    void showTrayIconBalloon() { m_window.showTrayIconBalloon(); }
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason) { m_window.trayIconActivated(reason); }
    void updateSettingsAfterConfig() { m_window.updateSettingsAfterConfig(); }
    void vorlaRegisterCheckIn() { m_window.vorlaRegister(MainWindow::RegisterCheckIn); }
    void vorlaRegisterCheckOut() { m_window.vorlaRegister(MainWindow::RegisterCheckOut); }

private:
    MainWindow& m_window;
};

namespace VorlaTest {
// Lets a test write inside(window).busy without naming the class. The temporary may go at the end
// of the statement, as what its references name lives in the window.
inline MainWindowTestAccess inside(MainWindow& window)
{
    return MainWindowTestAccess(window);
}
} // namespace VorlaTest
