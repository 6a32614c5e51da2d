/*
 * Sets the process-wide web attributes and gives the view's network manager its own cookie jar.
 */
#include "plugins/webcommon/ap_web_setup.h"

#include "plugins/webcommon/ap_cookie_jar.h"

#include <QNetworkAccessManager>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace ApWebSetup {

void prepareWebView(QWebView* view)
{
    QWebSettings* settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
    // A second call for the same view replaces the jar, and the cookies gathered so far go with
    // it.
    view->page()->networkAccessManager()->setCookieJar(new ApCookieJar);
}

} // namespace ApWebSetup
