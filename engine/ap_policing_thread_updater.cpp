// Update check hand-shake with the updater program: the supervisor starts it and then reads
// its answer from a 4-byte shared word every 3 s.
#include "engine/ap_policing_thread.h"

#include "core/ap_program_start.h"
#include "core/ap_utilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSharedMemory>

#include <cstring>

namespace {
// The shared word: -1 while waiting, then the updater's outcome 0 to 3.
enum UpdaterNotifyValue : qint32 {
    Pending = -1,
    NoUpdate = 0,
    UpdateAccepted = 1,
    UpdateDeclined = 2,
    UpdateFailed = 3
};

// The updater answers at once unless it asks the user; an updater that crashed or hangs never
// writes the word, so the wait ends after this.
constexpr qint64 UpdaterAnswerLimitMs = 15 * 60 * 1000;

// Both programs lie in one folder, so both arrive at this key.
QString updaterMemoryKey()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory");
}

void writeWord(QSharedMemory& memory, qint32 value)
{
    memory.lock();
    std::memcpy(memory.data(), &value, sizeof value);
    memory.unlock();
}

qint32 readWord(QSharedMemory& memory)
{
    qint32 value = Pending;
    memory.lock();
    std::memcpy(&value, memory.constData(), sizeof value);
    memory.unlock();
    return value;
}
} // namespace

void ApPolicingThread::checkUpdater()
{
    if (!updaterStarted) {
        delete updaterMemory;
        updaterMemory = new QSharedMemory(updaterMemoryKey());
        // A segment left by an earlier check or run is taken over as it is.
        const bool ready = updaterMemory->create(sizeof(qint32), QSharedMemory::ReadWrite)
                           || updaterMemory->isAttached() || updaterMemory->attach(QSharedMemory::ReadWrite);
        if (!ready || updaterMemory->size() < int(sizeof(qint32))) {
            stopUpdater();
            delete updaterMemory;
            updaterMemory = nullptr;
            return;
        }
        writeWord(*updaterMemory, Pending);
        ApUtilities::startProgram(ApUtilities::getPluginPathName(*initDoc, ApGlobals::Ui::UpdaterPlugin),
                                  {initDoc->displayName, initDoc->updateDocumentUrl,
                                   QString::number(initDoc->versionNumber)},
                                  initDoc->applicationFolder);
        updaterStarted = true;
        updaterStartedAtMs = QDateTime::currentMSecsSinceEpoch();
        return;
    }

    if (!updaterMemory || !updaterMemory->isAttached())
        return;
    QString text;
    switch (readWord(*updaterMemory)) {
    case NoUpdate: text = tr("No update"); break;
    case UpdateAccepted: text = tr("Update available."); break;
    case UpdateDeclined: text = tr("Update cancelled"); break;
    case UpdateFailed: text = tr("Update failed - cannot connect to server."); break;
    default:
        // Still waiting; the next slot reads again, up to the limit.
        if (QDateTime::currentMSecsSinceEpoch() - updaterStartedAtMs < UpdaterAnswerLimitMs)
            return;
        text = tr("Update failed - the update checker did not answer.");
        break;
    }
    updaterStopped = true;
    updaterMemory->detach();
    delete updaterMemory;
    updaterMemory = nullptr;
    showUpdateNotifyMessage(text);
}

void ApPolicingThread::resetUpdater(ApGlobals::Ui::UpdateNotifyMode mode)
{
    notifyMode = mode;
    updaterStarted = false;
    updaterStopped = false;
}

void ApPolicingThread::stopUpdater()
{
    updaterStarted = true;
    updaterStopped = true;
}
