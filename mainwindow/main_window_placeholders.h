#pragma once
// Stand-ins for classes of the main window that later work brings: each keeps the name,
// constructor and members the window uses, and does nothing more. When the real class
// lands, its entry here goes.
#include "core/ap_vorla_docs.h"
#include "engine/ap_globals.h"

#include <QObject>

class MainWindow;
class QWebFrame;

// The bridge object "webFrameTalker" of a built-in page.
class ApWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    enum ViewCat { SearchView = 0, CommentView = 1, FavoritesView = 2 };
    ApWebFrameTalker(QObject* parent, QWebFrame* frame, ApUtilities::VorlaDocs::ApInitDoc* initDoc,
                     MainWindow* window, ViewCat viewCat);

    void searchBt(const QString&) {}
    void searchWebVid(const QString&) {}

    ViewCat viewCat;
    int commentTaskType = -1;
};
