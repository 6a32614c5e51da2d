#pragma once
// Builds one torrent file on a worker thread: lists the source, hashes its pieces on
// several threads, writes the file and reports progress by queued signals.
#include "engine/ap_globals.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class ApGenerateTorrentThread : public QThread
{
    Q_OBJECT
public:
    explicit ApGenerateTorrentThread(QObject* parent = nullptr);
    // Stops a running generation and waits for it: nothing is written then.
    ~ApGenerateTorrentThread() override;

    // Takes a copy of the record, so the caller's record may change while the thread runs.
    // Call before start(), never while the thread runs.
    void setParams(const ApGlobals::Vrl::NewTorrentParams* params);
    // Asks a running generation to end early; it writes nothing.
    void requestStop();

    // The outcome of the last run, valid once generatingThreadDone() has been received.
    QString errorMessage() const;
    int totalPieces() const;
    int piecesHashed() const;

    // Test seam: when set, runs in the generating thread as each run begins.
    static std::atomic<void (*)()> runStartSeam;

signals:
    // pieceIndex + 1 pieces of total are hashed.
    void updateTorrentGenerationProgress(int pieceIndex, int total);
    void generatingThreadDone();

protected:
    void run() override;

private:
    void updateTorrentGenerationProgressCallback(int pieceIndex, int total);
    // Returns the error text, empty on success.
    QString generateTorrent();
    void setOutcome(const QString& error);

    ApGlobals::Vrl::NewTorrentParams m_params;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_piecesHashed{0};
    std::atomic<int> m_totalPieces{0};
    mutable QMutex m_outcomeMutex;
    QString m_errorMessage;
};

// What a written torrent file says about itself, read back with the BitTorrent library.
struct ApTorrentFileIdentity
{
    bool ok = false;
    QString error;
    QString infoHashHex; // 40 upper-case hexadecimal digits of the v1 info hash
    QString magnetLink;  // percent-escapes decoded for display
    int pieces = 0;
};

ApTorrentFileIdentity apReadTorrentFileIdentity(const QString& path);
