/*
 * Checks one file against a known digest on a worker thread: setParams stores the job, run hashes
 * through ApFileHashRun::hashFile and sends one verdict signal unless it was stopped.
 */
#include "plugins/sumcheck/ap_file_verify_thread.h"

#include "plugins/sumcheck/ap_file_hash_run.h"
#include "plugins/sumcheck/ap_hash_states.h"

ApFileVerifyThread::ApFileVerifyThread(QObject* parent)
    : QThread(parent)
{
}

ApFileVerifyThread::~ApFileVerifyThread()
{
    // Destroying a running QThread ends the process: stop and wait instead.
    requestStop();
    wait();
}

void ApFileVerifyThread::setParams(QCryptographicHash::Algorithm algorithm, const QByteArray& path,
                                   const QString& knownHash)
{
    hashAlgorithm = algorithm;
    nativePath = path;
    knownFileHash = knownHash;
    // A flag still set from an earlier requestStop would end the next run without a verdict.
    m_stop = false;
}

void ApFileVerifyThread::requestStop()
{
    m_stop = true;
}

void ApFileVerifyThread::run()
{
    const ApFileHashRun result = ApFileHashRun::hashFile(
        nativePath, hashAlgorithm, m_stop,
        [this](int block, int maximum) { emit verifyProgress(block, maximum); });
    switch (result.outcome) {
    case ApFileHashRun::Outcome::Stopped:
        return;
    case ApFileHashRun::Outcome::OpenFailed:
        emit verifyState(VerifyOpenFailed);
        return;
    case ApFileHashRun::Outcome::Finished:
        break;
    }
    // The size after reading: a file that grew meanwhile is judged by what was read.
    if (result.sizeAfter != result.total) {
        // Example: 10 bytes at the start, 12 read and 12 at the end goes on to the comparison; 12
        // read and 15 at the end stops here.
        emit verifyState(VerifyReadIncomplete);
        return;
    }
    const QString hex = QString::fromLatin1(result.digest.toHex());
    // Letter case is ignored, so "AB12" matches "ab12"; a space inside the known digest makes a
    // mismatch.
    emit verifyState(hex.compare(knownFileHash, Qt::CaseInsensitive) == 0 ? VerifyPassed
                                                                           : VerifyMismatch);
}
