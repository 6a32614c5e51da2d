#pragma once
// The transfer class tree: one HTTP or FTP connection's range and slice bookkeeping, and the
// BitTorrent transfer base. Transfers live in their task's thread.
#include "engine/ap_globals.h"

#include <QObject>

#include <vector>

class ApVrlDownloader : public QObject
{
    Q_OBJECT
public:
    ApVrlDownloader() : QObject(nullptr) {}
    virtual void startDownload() = 0;
    virtual void stopDownload() = 0;
};

// A consistent copy of one connection's fields, for readers outside the task thread.
struct ApConnectionSnapshot
{
    int protocol = 0;
    int state = 0;
    int ranged = 0;
    qint64 rangeStart = 0;
    qint64 position = 0;
    qint64 rangeEnd = 0;
    QString url;
    std::vector<int> pieceMap;
    int pieceSize = 0;
    qint64 bytesReceived = 0;
};

class ApVrlHttpFtpDownloader : public ApVrlDownloader
{
public:
    ApVrlHttpFtpDownloader() = default;
    void startDownload() override {}
    void stopDownload() override {}

    // Written by the task thread; read by the supervisor and the detail pane.
    ApGlobals::Vrl::DownloadTask* task = nullptr;
    int protocol = 0;
    ApGlobals::ApAtomic<int> state{0};
    ApGlobals::ApAtomic<int> ranged{0};
    ApGlobals::ApAtomic<qint64> rangeStart{0};
    ApGlobals::ApAtomic<qint64> position{0};
    ApGlobals::ApAtomic<qint64> rangeEnd{0};
    ApGlobals::ApGuarded<QString> url;
    ApGlobals::ApGuarded<std::vector<int>> pieceMap;
    ApGlobals::ApAtomic<int> pieceSize{0};
    bool pieceMapReady = false;
    ApGlobals::ApAtomic<qint64> bytesReceived{0};

    // Owned by the detail pane (rate samples).
    qint64 sampleBytes = 0;
    qint64 sampleTime = 0;

    ApConnectionSnapshot snapshot() const
    {
        ApConnectionSnapshot s;
        s.protocol = protocol;
        s.state = state;
        s.ranged = ranged;
        s.rangeStart = rangeStart;
        s.position = position;
        s.rangeEnd = rangeEnd;
        s.url = url.snapshot();
        s.pieceMap = pieceMap.snapshot();
        s.pieceSize = pieceSize;
        s.bytesReceived = bytesReceived;
        return s;
    }
};
