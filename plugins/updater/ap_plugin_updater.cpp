/*
 * Runs one update check: start hands the address to ApUpdateHttp, whose success signal leads to
 * the callback that compares versions and asks the user. The result is one of the three signals
 * here, or errorMessageSignal on updateHttp for a failure, so a listener has to connect to both
 * objects.
 */
#include "plugins/updater/ap_plugin_updater.h"

#include "core/ap_vorla_docs.h"
#include "plugins/updater/ap_update_document.h"
#include "widgets/infodialog/ap_info_dialog.h"

#include <QDesktopServices>
#include <QUrl>

ApPluginUpdater::ApPluginUpdater(QObject* parent, const QString& name, int timeoutMs)
    : QObject(parent)
    , updateHttp(new ApUpdateHttp(this, timeoutMs))
    , productName(name)
{
    connect(updateHttp, &ApUpdateHttp::fileDownloadedToMemory, this,
            &ApPluginUpdater::fileDownloadedToMemoryCallback);
}

bool ApPluginUpdater::start(const QString& documentUrl, int runningVersion)
{
    currentVersion = runningVersion;
    // updateHttp keeps this address and writes to it when the reply ends, so the buffer has to be
    // a member.
    return updateHttp->startDownload(documentUrl, &updateDocument);
}

int ApPluginUpdater::showInfoDialog(const QString& text, int type)
{
    return ApInfoDialog::showInfoDialog(nullptr, text, type);
}

void ApPluginUpdater::fileDownloadedToMemoryCallback()
{
    bool unreadable = false;
    const int published = ApUpdateDocument::publishedVersion(updateDocument, &unreadable);
    if (unreadable) {
        // Reported as a failed check, so that the main program learns the outcome.
        emit updateHttp->errorMessageSignal(tr("The update document cannot be read."));
        return;
    }
    // A document without a usable version gives 0, so a running version of 5 counts as up to date.
    if (currentVersion >= published) {
        emit noPluginUpdate();
        return;
    }
    if (showInfoDialog(tr("An update package is available to download, do you want to continue?"), 2) == 0) {
        QDesktopServices::openUrl(QUrl(ApUtilities::VorlaDocs::defaultServerBaseUrl()
                                       + QStringLiteral("/products/vorla.html")));
        emit hasPluginUpdate();
    } else {
        emit pluginUpdateCancelled();
    }
}
