// Hashes one file with the verifier's computation worker and prints the digest and the time
// the run took; the hash benchmark compares it with the system's own tools.
//
// Usage: vorla-hashbench md4|md5|sha1 <file>
#include "plugins/sumcheck/ap_file_hash_thread.h"
#include "plugins/sumcheck/ap_hash_states.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vorla-hashbench md4|md5|sha1 <file>\n");
        return 2;
    }
    QCryptographicHash::Algorithm algorithm;
    if (args[1] == QLatin1String("md4"))
        algorithm = QCryptographicHash::Md4;
    else if (args[1] == QLatin1String("md5"))
        algorithm = QCryptographicHash::Md5;
    else if (args[1] == QLatin1String("sha1"))
        algorithm = QCryptographicHash::Sha1;
    else {
        std::fprintf(stderr, "vorla-hashbench: unknown algorithm %s\n", qPrintable(args[1]));
        return 2;
    }

    ApFileHashThread worker;
    int state = -1;
    QString digest;
    QObject::connect(&worker, &ApFileHashThread::hashState, &worker,
                     [&](int s, const QString& d) { state = s; digest = d; }, Qt::DirectConnection);
    // The path as the shell gave it, byte for byte.
    worker.setParams(algorithm, QByteArray(argv[2]));
    QElapsedTimer timer;
    timer.start();
    worker.start();
    worker.wait();
    const qint64 ns = timer.nsecsElapsed();
    if (state != HashComputed) {
        std::fprintf(stderr, "vorla-hashbench: hashing failed with state %d\n", state);
        return 1;
    }
    std::printf("%s %.6f\n", qPrintable(digest.toLower()), double(ns) / 1e9);
    return 0;
}
