// Periodic statistics and retries.
#include "engine/ap_policing_thread.h"

void ApPolicingThread::updateDownloadTasksInfo() {}
