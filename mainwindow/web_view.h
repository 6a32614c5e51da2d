#pragma once
// The web view of the program's own pages (search and favourites) and of every pop-up web
// window that a page opens. All of them share one network access manager. Content the view
// cannot show that is a file to keep ("application/..." over http, https or ftp) goes to the
// download engine without a dialog; a page's print() opens the print dialog. GUI thread only.
#include <QWebPage>
#include <QWebView>

class MainWindow;
class QNetworkReply;
class QNetworkRequest;
class QWebFrame;

class WebView : public QWebView
{
    Q_OBJECT
public:
    WebView(QWidget* parent, MainWindow* mainWindow, bool stayOnTop);

    // Pop-up web windows open now.
    static int getRefCount() { return refCount; }

    // Whether content of this type from this URL goes to the download engine.
    static bool isHandedOffContent(const QUrl& url, const QByteArray& contentType);

protected:
    void closeEvent(QCloseEvent* event) override;
    QWebView* createWindow(QWebPage::WebWindowType type) override;

public slots:
    void downloadRequestedCallback(const QNetworkRequest& request);
    void unsupportedContentCallback(QNetworkReply* reply);
    void printRequestedCallback(QWebFrame* frame);

private:
    MainWindow* mainWindow;
    bool stayOnTop;

    static int refCount;
};
