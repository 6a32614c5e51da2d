#include "engine/torrentgen/ap_generate_torrent_thread.h"

#include "core/ap_mutex_locker.h"

#include <QMutexLocker>

std::atomic<void (*)()> ApGenerateTorrentThread::runStartSeam{nullptr};

ApGenerateTorrentThread::ApGenerateTorrentThread(QObject* parent)
    : QThread(parent)
{
}

ApGenerateTorrentThread::~ApGenerateTorrentThread()
{
    requestStop();
    wait();
    // wait() learns of the end inside QtCore, where ThreadSanitizer cannot see it: it is told
    // here that everything run() did comes before the members are destroyed.
    ApGlobals::tsanAcquired(this);
}

void ApGenerateTorrentThread::setParams(const ApGlobals::Vrl::NewTorrentParams* params)
{
    Q_ASSERT(!isRunning());
    if (params)
        m_params = *params;
}

void ApGenerateTorrentThread::requestStop()
{
    m_stopRequested = true;
}

QString ApGenerateTorrentThread::errorMessage() const
{
    QMutexLocker lock(&m_outcomeMutex);
    return m_errorMessage;
}

int ApGenerateTorrentThread::totalPieces() const
{
    return m_totalPieces;
}

int ApGenerateTorrentThread::piecesHashed() const
{
    return m_piecesHashed;
}

void ApGenerateTorrentThread::setOutcome(const QString& error)
{
    QMutexLocker lock(&m_outcomeMutex);
    m_errorMessage = error;
}

void ApGenerateTorrentThread::run()
{
    m_stopRequested = false;
    m_piecesHashed = 0;
    m_totalPieces = 0;
    setOutcome(QString());
    if (void (*seam)() = runStartSeam.load())
        seam();
    // The outcome is in place before anyone hears that the thread is done.
    setOutcome(generateTorrent());
    emit generatingThreadDone();
    ApGlobals::tsanReleasing(this);
}

void ApGenerateTorrentThread::updateTorrentGenerationProgressCallback(int pieceIndex, int total)
{
    emit updateTorrentGenerationProgress(pieceIndex, total);
}
