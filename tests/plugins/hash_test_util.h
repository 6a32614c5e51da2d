/*
 * Gives tests a blocking way to use the hash and verify threads, plus an independent digest to
 * compare with. Each run connects recorders to a worker's signals, sets its parameters, starts it
 * and waits for it to end, then returns the states and progress in the order they came. The digest
 * comes from command-line tools instead of the worker's own code.
 */
#pragma once
// Runs the verifier's workers to the end on their own threads and records what they signal.
#include "plugins/sumcheck/ap_file_hash_thread.h"
#include "plugins/sumcheck/ap_file_verify_thread.h"
#include "support/testutil.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace SumcheckTest {

using Progress = QList<QPair<int, int>>;

struct HashOutcome
{
    // States pile up in order, while the digest is overwritten by each state signal, so it ends as
    // the one sent with the last state.
    QList<int> states;
    QString digest;
    Progress progress;
};

inline HashOutcome runHash(QCryptographicHash::Algorithm algorithm, const QString& path)
{
    HashOutcome out;
    ApFileHashThread worker;
    // A direct connection runs the recorder in the thread that emits. The caller is blocked in
    // wait() and runs no event loop, so a queued signal would not arrive before the return. No
    // lock is needed, as the outcome is read only after wait().
    QObject::connect(&worker, &ApFileHashThread::hashState, &worker,
                     [&](int state, const QString& digest) { out.states << state; out.digest = digest; },
                     Qt::DirectConnection);
    QObject::connect(&worker, &ApFileHashThread::hashProgress, &worker,
                     [&](int current, int maximum) { out.progress << qMakePair(current, maximum); },
                     Qt::DirectConnection);
    worker.setParams(algorithm, QFile::encodeName(path));
    worker.start();
    worker.wait();
    return out;
}

struct VerifyOutcome
{
    QList<int> states;
    Progress progress;
};

inline VerifyOutcome runVerify(QCryptographicHash::Algorithm algorithm, const QString& path, const QString& known)
{
    VerifyOutcome out;
    ApFileVerifyThread worker;
    QObject::connect(&worker, &ApFileVerifyThread::verifyState, &worker,
                     [&](int state) { out.states << state; }, Qt::DirectConnection);
    QObject::connect(&worker, &ApFileVerifyThread::verifyProgress, &worker,
                     [&](int current, int maximum) { out.progress << qMakePair(current, maximum); },
                     Qt::DirectConnection);
    // Parameters have to be set before start(), since the thread may begin running at once.
    worker.setParams(algorithm, QFile::encodeName(path), known);
    worker.start();
    worker.wait();
    return out;
}

// The digest the system's own tool gives, in lower case.
inline QString toolDigest(QCryptographicHash::Algorithm algorithm, const QString& path)
{
    // An empty result means that the tool did not finish in time, could not be started or returned
    // an error.
    QProcess tool;
    if (algorithm == QCryptographicHash::Md5)
        tool.start(QStringLiteral("md5sum"), {path});
    else if (algorithm == QCryptographicHash::Sha1)
        tool.start(QStringLiteral("sha1sum"), {path});
    else
        tool.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-md4"),
                                                QStringLiteral("-provider"), QStringLiteral("legacy"),
                                                QStringLiteral("-provider"), QStringLiteral("default"), path});
    if (!tool.waitForFinished(VorlaTest::scaledMs(600000)) || tool.exitCode() != 0)
        return QString();
    const QString line = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    // openssl prints the digest last, after "= ", while md5sum and sha1sum print it first. Taking
    // the outer field keeps spaces in the path from mattering.
    if (algorithm == QCryptographicHash::Md4)
        return line.section(QLatin1Char(' '), -1);
    return line.section(QLatin1Char(' '), 0, 0);
}

} // namespace SumcheckTest
