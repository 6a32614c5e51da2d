#pragma once
// Whether a web view's last page load failed. QtWebKit reports a load as successful when the
// server answered with its own error page (a 404 gives loadFinished(true)), so a load also
// counts as failed when the reply of the main document carries HTTP status 400 or more or
// ended with a network error. The main document's reply is the one whose originating object
// is the main frame and whose URL is the frame's URL (the page's images carry the same
// originating object, with their own URLs).
#include <QObject>
#include <QPointer>

class QNetworkReply;
class QWebView;

class ApMainDocumentStatus : public QObject
{
    Q_OBJECT
public:
    // Starts watching the view's loads; the watcher is a child of the view.
    static void watch(QWebView* view);
    // For a view's loadFinished(ok): true when the page did not arrive whole and good.
    static bool loadFailed(QWebView* view, bool ok);

private:
    explicit ApMainDocumentStatus(QWebView* view);
    void replyFinished(QNetworkReply* reply);

    QPointer<QWebView> m_view;
    bool m_mainDocumentFailed = false;
};
