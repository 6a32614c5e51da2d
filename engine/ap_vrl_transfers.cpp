// Creation of a task's transfer objects; kept apart so the thread's own file needs
// neither the protocol classes nor libtorrent.
#include "engine/ap_vrl_download_task_thread.h"
#include "engine/ap_vrl_http.h"

ApVrlHttpFtpDownloader* ApVrlDownloadTaskThread::createConnection(int protocol)
{
    if (protocol == ApGlobals::Vrl::HttpEngine)
        return new ApVrlHttp();
    return nullptr;
}

void ApVrlDownloadTaskThread::startBtTransfer() {}

void ApVrlDownloadTaskThread::stopBtTransfer() {}
