/*
 * Decides whether an address belongs to the program's own resources or to its server. A qrc
 * address is judged by its path alone and never reaches the server comparison; others must match
 * in scheme, host and effective port.
 */
#include "core/ap_trusted_page.h"

namespace ApUtilities {

namespace {

int portOrDefault(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

bool isTrustedPageUrl(const QUrl& url, const QUrl& serverBaseUrl, const QStringList& resourceFolders)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    if (url.scheme() == QLatin1String("qrc")) {
        const QString path = url.path();
        for (const QString& folder : resourceFolders) {
            // The closing slash matters: "/start/" matches "/start/a.html" but not
            // "/startup/a.html".
            if (path.startsWith(folder))
                return true;
        }
        return false;
    }
    if (!serverBaseUrl.isValid() || serverBaseUrl.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    // Only web pages: a server address of another kind trusts nothing.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return scheme == serverBaseUrl.scheme().toLower() && url.host() == serverBaseUrl.host()
           && portOrDefault(url) == portOrDefault(serverBaseUrl);
}

} // namespace ApUtilities
