#pragma once
#include "engine/ap_vrl_downloader.h"

#include <libtorrent/torrent_handle.hpp>

// Base of the BitTorrent transfer: its task and torrent handle.
class ApVrlBtDownloader : public ApVrlDownloader
{
public:
    ApVrlBtDownloader() = default;
    void startDownload() override {}
    void stopDownload() override {}

    ApGlobals::Vrl::DownloadTask* task = nullptr;
    int type = ApGlobals::Vrl::BtEngine;
    ApGlobals::ApAtomic<int> state{0};
    // Read and written by the task's jobs only; set it through setHandle() so that the
    // task's published copy (`task->btHandle`) follows.
    lt::torrent_handle handle;

protected:
    void setHandle(const lt::torrent_handle& value)
    {
        handle = value;
        if (task)
            task->btHandle.set(value);
    }
};
