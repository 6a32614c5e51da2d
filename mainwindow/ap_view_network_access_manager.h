#pragma once
// The one network access manager of every WebView (the search and favourites pages and all
// pop-up web windows): they share its cookies, cache and proxy. Created on first use, on the
// GUI thread, and kept until the program ends.
class QNetworkAccessManager;

class ApViewNetworkAccessManager
{
public:
    ApViewNetworkAccessManager() = delete;

    static QNetworkAccessManager* networkAccessManager();

private:
    static QNetworkAccessManager* s_networkAccessManager;
};
