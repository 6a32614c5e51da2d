// The built command-line driver, run as its own process: its exit, its output and the fields
// of its result line.
#pragma once

#include "support/testutil.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace DriverRun {

struct Run
{
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

inline QString driverPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla-driver");
}

// timeoutMs -1: until the driver ends by itself (its own --timeout bounds the run).
inline Run runDriver(const QStringList& args, int timeoutMs = 180000,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(driverPath(), args);
    if (!process.waitForStarted(VorlaTest::scaledMs(10000)))
        return run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(VorlaTest::scaledMs(5000));
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The fields of the result line (state, bytes, t1, t2, t0, reason), or an empty map when there
// is none.
inline QHash<QString, QString> resultOf(const QString& out)
{
    QHash<QString, QString> fields;
    const QRegularExpression line(QStringLiteral(
        "^result: state=(\\w+) bytes=(\\d+) seconds_to_file=(-|\\d+\\.\\d{3}) seconds_to_task=(-|\\d+\\.\\d{3})"
        " seconds_to_queue=(-|\\d+\\.\\d{3})(?: reason=\"((?:[^\"\\\\]|\\\\.)*)\")?$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(out);
    if (!m.hasMatch())
        return fields;
    fields[QStringLiteral("state")] = m.captured(1);
    fields[QStringLiteral("bytes")] = m.captured(2);
    fields[QStringLiteral("t1")] = m.captured(3);
    fields[QStringLiteral("t2")] = m.captured(4);
    fields[QStringLiteral("t0")] = m.captured(5);
    fields[QStringLiteral("reason")] = m.captured(6);
    return fields;
}

} // namespace DriverRun
