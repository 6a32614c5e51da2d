#pragma once
// Stand-ins for classes of the main window that later work brings: each keeps the name,
// constructor and members the window uses, and does nothing more. When the real class
// lands, its entry here goes.
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QObject>
#include <QWebView>

class MainWindow;
class QWebFrame;

// The web view of the search and favourites pages and of pop-up windows.
class WebView : public QWebView
{
    Q_OBJECT
public:
    WebView(QWidget* parent, MainWindow* window, bool popup);
    // Open pop-up web windows.
    static int getRefCount() { return 0; }
};

// The bridge object "webFrameTalker" of a built-in page.
class ApWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    enum ViewCat { SearchView = 0, CommentView = 1, FavoritesView = 2 };
    ApWebFrameTalker(QObject* parent, QWebFrame* frame, ApUtilities::VorlaDocs::ApInitDoc* initDoc,
                     MainWindow* window, ViewCat viewCat);

    ViewCat viewCat;
    int commentTaskType = -1;
    // What a comment page asks for: the file's or torrent's hash and the task's key.
    QString hash;
    QString taskKey;
};

// Posts one text to a URL; the reply arrives through `manager`'s finished().
class ApInfoSubmit : public QObject
{
    Q_OBJECT
public:
    explicit ApInfoSubmit(QObject* parent = nullptr);
    bool submit(const QString& url, const QString& text);

    QNetworkAccessManager manager;
};

