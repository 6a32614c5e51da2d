#pragma once
// The bridge object "webFrameTalker" between a built-in page and the program. A page calls
// its slots (translations, downloads, the tool-bar search, the content lock, comment marks,
// its home URL, message boxes); the program drives the page by evaluating script in its frame.
//
// Only the program's own pages get the bridge: the registered bundle ("qrc:/sview/..."), the
// offline page ("qrc:/web/views/...") and pages of the vendor server's own origin. It is added
// to the main frame only while that frame shows such a page, and every slot that acts checks
// the frame's page again. GUI thread only.
//
// Sources: ap_web_frame_talker.cpp (origin, registration, searches, messages),
// ap_web_frame_talker_tasks.cpp (downloads, content lock, comments, country),
// ap_web_frame_talker_tables.cpp (page translations).
#include "core/ap_vorla_docs.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class MainWindow;
class QWebFrame;

class ApWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    enum ViewCat { SearchView = 0, CommentView = 1, FavoritesView = 2 };

    ApWebFrameTalker(QObject* parent, QWebFrame* frame, ApUtilities::VorlaDocs::ApInitDoc* initDoc,
                     MainWindow* mainWindow, ViewCat viewCat);

    // Whether a page at this URL is one of the program's own.
    static bool isTrustedPageUrl(const QUrl& url, const QString& serverBaseUrl);
    // The text as a script string literal that reads back exactly, whatever it holds.
    static QString scriptStringLiteral(const QString& text);
    // A video service name that can only name a site script of the bundle.
    static bool isServiceName(const QString& name);

    void updateViewsTranslationDb();
    void updateViewsTranslation();
    // The message box: 0 OK, 1 Cancel or closed. `outsideWords` (a site script's, cleaned)
    // are shown apart from the box's own lines, in a field of their own.
    int showInfoDialog(const QString& text, int type, const QString& outsideWords = QString());

    QString btInfoHash;
    QString fileSha1;
    QString taskKey;
    int commentTaskType = -1;
    QPointer<QWebFrame> frame;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc;
    MainWindow* mainWindow;
    QString filterText;
    ViewCat viewCat;
    QHash<QString, QString> translations;
    QString selfCountryCode;
    // A video call of this page is under way.
    bool videoCallRunning = false;

public slots:
    void registerJavaScriptWindowObject();
    bool isGeoLocationLoaded();
    QString getSelfCCode();
    void submitKeywords(const QString& keywords);
    void DownloadWebVideoFromUrl();
    void searchBt(const QString& keywords);
    void searchWebVid(const QString& keywords);
    void seachFinished();
    void downloadTorrent(const QString& torrentUrl);
    void downloadFile(const QString& fileUrl, const QString& fileName = QStringLiteral("video.flv"),
                      int convertType = 0);
    void downloadVideoSHttp(const QString& videoService, const QString& videoUrl,
                            const QString& fileName = QStringLiteral("video.flv"), int convertType = 0);
    void enableSearch(bool flag);
    bool isContentLocked();
    void alertContentLocked();
    bool containsFilteredKeywords(const QString& keywords);
    void alertKeywordsFiltered();
    bool isTaskCommented();
    void markAsCommented();
    QString getHash();
    int getCommentTaskType();
    QString getHomeUrl();
    void openInBrowser(const QString& link);
    void showInfo(const QString& info);
    void showInfo();
    int getVorlaVersion();
    QString universeMethod(const QString& methodName, const QString& params);

signals:
    // A page asked for a text that its table does not hold.
    void translationMissed(const QString& key);

protected:
    // The search and comment pages follow a change of language at once.
    bool event(QEvent* event) override;

private:
    // The frame shows one of the program's own pages now.
    bool pageTrusted() const;
    void runSearch(int tab, const QString& keywords, const char* function);
    // Runs the service's site script on the page URL and hands the address on, or says why
    // there is none.
    void runVideoCall(const QString& videoService, const QString& videoUrl, const QString& fileName, int convertType);
    // The group of the shown task in "DownloadTasks", or "" when there is none.
    QString taskGroup() const;
};
