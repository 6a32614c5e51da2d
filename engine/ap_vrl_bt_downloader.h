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
    lt::torrent_handle handle;
};
