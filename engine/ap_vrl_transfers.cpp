// Creation of a task's transfer objects; kept apart so the thread's own file needs
// neither the protocol classes nor libtorrent.
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_bt.h"
#include "engine/ap_vrl_ftp.h"
#include "engine/ap_vrl_http.h"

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
