/*
 * Hashes one file on a worker thread: setParams stores the job, start() leads to run, and the
 * outcome goes out as signals. The reading is done by ApFileHashRun::hashFile, which also watches
 * m_stop.
 */
#include "plugins/sumcheck/ap_file_hash_thread.h"

#include "plugins/sumcheck/ap_file_hash_run.h"
#include "plugins/sumcheck/ap_hash_states.h"

ApFileHashThread::ApFileHashThread(QObject* parent)
    : QThread(parent)
{
}

ApFileHashThread::~ApFileHashThread()
{
    // Destroying a running QThread ends the process: stop and wait instead.
    requestStop();
    wait();
}

void ApFileHashThread::setParams(QCryptographicHash::Algorithm algorithm, const QByteArray& path)
{
    hashAlgorithm = algorithm;
    nativePath = path;
    // Clears the flag left by an earlier requestStop, which would otherwise end the next run as
    // Stopped.
    m_stop = false;
}

void ApFileHashThread::requestStop()
{
    m_stop = true;
}

void ApFileHashThread::run()
{
    const ApFileHashRun result = ApFileHashRun::hashFile(
        nativePath, hashAlgorithm, m_stop,
        [this](int block, int maximum) { emit hashProgress(block, maximum); });
    switch (result.outcome) {
    case ApFileHashRun::Outcome::Stopped:
        return;
    case ApFileHashRun::Outcome::OpenFailed:
        emit hashState(HashOpenFailed, QString());
        return;
    case ApFileHashRun::Outcome::Finished:
        break;
    }
    // A file that yields more or fewer bytes than it had at the start gets no digest.
    if (result.total != result.sizeBefore) {
        emit hashState(HashReadIncomplete, QString());
        return;
    }
    emit hashState(HashComputed, QString::fromLatin1(result.digest.toHex()).toUpper());
}
