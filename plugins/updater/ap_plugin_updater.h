#pragma once
#include "plugins/updater/ap_update_http.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// One update check: fetches the update document, compares its version with the running one
// and, for a newer one, asks the user whether to go to the product page.
class ApPluginUpdater : public QObject
{
    Q_OBJECT
public:
    ApPluginUpdater(QObject* parent, const QString& productName,
                    int timeoutMs = ApUpdateHttp::kDefaultTimeoutMs);

    void setProductName(const QString& name) { productName = name; }
    bool start(const QString& documentUrl, int runningVersion);
    // Asks in the program's message box: 0 OK, 1 Cancel or closed.
    int showInfoDialog(const QString& text, int type);

    ApUpdateHttp* updateHttp;

signals:
    void hasPluginUpdate();
    void noPluginUpdate();
    void pluginUpdateCancelled();

private slots:
    void fileDownloadedToMemoryCallback();

private:
    QString productName;
    QByteArray updateDocument;
    int currentVersion = 0;
};
