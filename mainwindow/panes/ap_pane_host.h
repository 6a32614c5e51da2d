#pragma once
// What a detail pane needs of the window around it: the commands over the task it shows (value
// copies and the user's changes, ApPaneCommands), the program's documents, a parent for
// questions and menus, and the window's way of opening a file. The main window gives one;
// a test gives its own.
#include "core/ap_vorla_docs.h"

class ApPaneCommands;
class QStyle;
class QWidget;

// The tabs of the detail panes. The window notes for each whether it holds the selected task:
// a filled tab is not built again until the selection or the task changes.
enum ApPaneTab {
    BtGeneralTab = 0,
    BtStatisticsTab,
    BtPeersTab,
    BtCommentTab,
    HttpFtpGeneralTab,
    HttpFtpCommentTab,
    PaneTabCount
};

class ApPaneHost
{
public:
    virtual ~ApPaneHost() = default;

    virtual ApPaneCommands& commands() = 0;
    virtual ApUtilities::VorlaDocs::ApInitDoc& documents() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual QStyle* paneStyle() const = 0;
    virtual void openPath(const QString& path) = 0;
    // The window's busy indicator, shown while a comment page loads.
    virtual void setBusy(bool busy) = 0;
    // The address of the comment pages (from the search-view bundle).
    virtual QString commentUrl() const = 0;
    // What the comment page about to load is about, for its bridge to the page: a torrent's
    // info hash, or a finished file's SHA-1 (empty when unknown), with the task's key.
    virtual void setBtCommentSubject(const QString& infoHash, const QString& taskKey)
    {
        Q_UNUSED(infoHash)
        Q_UNUSED(taskKey)
    }
    virtual void setHttpFtpCommentSubject(const QString& fileSha1, const QString& taskKey)
    {
        Q_UNUSED(fileSha1)
        Q_UNUSED(taskKey)
    }
    // Whether a tab of the panes holds the selected task: a filled comment tab is not loaded again.
    virtual bool& tabFilled(ApPaneTab tab) = 0;
};
