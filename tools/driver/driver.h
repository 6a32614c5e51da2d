#pragma once
// One headless run of the engine: stores the task as the new-task dialog would, takes it in
// as the main window would, watches it and reports the outcome.
#include "driver_options.h"
#include "headless_main_window.h"

#include "core/ap_task_record.h"
#include "core/ap_vorla_docs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <libtorrent/sha1_hash.hpp>

class ApPolicingThread;
class ApVrlManager;
class QSocketNotifier;

class Driver : public QObject
{
    Q_OBJECT
public:
    // `clock` runs from the start of the program; `tempConfigDir` is removed at the end when set.
    Driver(const DriverOptions& options, const QElapsedTimer& clock, const QString& tempConfigDir);

    // Sets everything up and queues the task. -1 when the run goes on in the event loop,
    // otherwise the exit status to end with at once.
    int start();

    // Exit status of a run that ended in the event loop (set before the loop quits).
    int exitCode() const { return m_exitCode; }

    // Installs the SIGINT/SIGTERM handlers; call once, before start().
    static bool installSignalHandlers();

private:
    struct Snapshot
    {
        bool known = false;     // the task's figures could be read
        int state = -1;         // engine state from the registry, -1 when not registered
        qint64 completed = 0;
        qint64 total = 0;
        int connections = 0;    // HTTP/FTP connections or BitTorrent peers
        bool torrentRunning = false;
    };

    void poll();
    void printProgress();
    void onSignal();
    void onTimeout();
    Snapshot snapshot();
    void observe(const Snapshot& s);
    void connectPeers();
    void reportListenAddress();
    void finish(const char* state, int code);
    void endProgram();
    QString timeText(double seconds) const;
    double elapsedSeconds() const;

    int refuse(const QString& message, const QString& createdKey);
    bool prepareRecord(QString& key, bool& created, QString& error);
    void writeSettings();
    QString newTaskKey();

    DriverOptions m_options;
    QElapsedTimer m_clock;
    QString m_tempConfigDir;

    ApUtilities::VorlaDocs::ApInitDoc m_initDoc;
    HeadlessMainWindow m_window;
    ApVrlManager* m_manager = nullptr;
    ApPolicingThread* m_supervisor = nullptr;

    QString m_savePath; // native
    QString m_taskKey;
    ApTaskKeyIssuer m_keyIssuer;
    lt::sha1_hash m_infoHash;
    bool m_bt = false;

    QTimer m_pollTimer;
    QTimer m_progressTimer;
    QTimer m_timeoutTimer;
    QSocketNotifier* m_signalNotifier = nullptr;

    double m_queuedAt = -1;
    double m_fileTime = -1;
    double m_taskTime = -1;
    double m_failedStateSince = -1;
    double m_lastPeerConnect = -1;
    bool m_seenRegistered = false;
    bool m_finishing = false;
    qint64 m_bytes = 0;
    qint64 m_total = 0;
    int m_connections = 0;
    int m_lastState = -1;
    qint64 m_lastProgressBytes = 0;
    double m_lastProgressTime = 0;
    int m_exitCode = 0;
};
