/*
 * Makes the shared manager at the first call after a plain null check, so calls belong on one
 * thread.
 */
#include "mainwindow/ap_view_network_access_manager.h"

#include <QNetworkAccessManager>

QNetworkAccessManager* ApViewNetworkAccessManager::s_networkAccessManager = nullptr;

QNetworkAccessManager* ApViewNetworkAccessManager::networkAccessManager()
{
    if (!s_networkAccessManager)
        s_networkAccessManager = new QNetworkAccessManager;
    return s_networkAccessManager;
}
