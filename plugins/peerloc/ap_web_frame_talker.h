#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QWebFrame;

// The geo-location viewer's reduced page bridge: lets the offline page translate its text
// and lets a page open a link in the system's browser. Only our own pages get it.
class ApWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    ApWebFrameTalker(QObject* parent, QWebFrame* frame);
    ~ApWebFrameTalker() override;

    // A page is ours when it comes from the compiled-in views or from the vendor server's
    // origin (scheme, host and port of serverBaseUrl) without user information.
    static bool isTrustedPageUrl(const QUrl& url, const QUrl& serverBaseUrl);

public slots:
    void registerJavaScriptWindowObject();
    void openInBrowser(const QString& link);
    QString universeMethod(const QString& methodName, const QString& params);

private:
    void updateViewsTranslationDb();

    QWebFrame* m_frame;
    QHash<QString, QString> m_translations;
};
