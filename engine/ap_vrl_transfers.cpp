// Creation of a task's transfer objects; kept apart so the thread's own file needs
// neither the protocol classes nor libtorrent.
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_bt.h"
#include "engine/ap_vrl_ftp.h"
#include "engine/ap_vrl_http.h"
#include "engine/ap_vrl_manager.h"

#include <QThreadPool>

ApVrlHttpFtpDownloader* ApVrlDownloadTaskThread::createConnection(int protocol)
{
    if (protocol == ApGlobals::Vrl::HttpEngine)
        return new ApVrlHttp();
    if (protocol == ApGlobals::Vrl::FtpEngine)
        return new ApVrlFtp();
    return nullptr;
}

void ApVrlDownloadTaskThread::startBtTransfer()
{
    auto* transfer = new ApVrlBt();
    task.btTransfer = transfer;
    transfer->state = 0;
    transfer->type = task.type;
    transfer->task = &task;
    transfer->startDownload();
}

void ApVrlDownloadTaskThread::postBtStart()
{
    btJobs.post(manager->taskJobPool(), [this] {
        startBtTransfer();
        // Metadata that arrived while the torrent was being added found no handle to post to.
        takeBtMetadata();
    });
}

void ApVrlDownloadTaskThread::postBtMetadata()
{
    btJobs.post(manager->taskJobPool(), [this] { takeBtMetadata(); });
}

void ApVrlDownloadTaskThread::takeBtMetadata()
{
    if (auto* transfer = dynamic_cast<ApVrlBt*>(task.btTransfer))
        transfer->takeMetadata();
}

void ApVrlDownloadTaskThread::stopBtTransfer()
{
    ApVrlBtDownloader* transfer = task.btTransfer;
    if (!transfer)
        return;
    transfer->stopDownload();
    task.btReady = false;
    task.btTransfer = nullptr;
    delete transfer;
}
