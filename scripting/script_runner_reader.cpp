#include "scripting/script_runner_reader.h"

#include "scripting/script_runner_protocol.h"

#include <QJsonObject>
#include <QtEndian>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void notify(int eventDescriptor)
{
    const quint64 one = 1;
    while (::write(eventDescriptor, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

struct Reading
{
    int fd;
    int wake;
    int ended;
    bool runnerGone = false;
};

// Reads exactly size bytes into data; false at the end of the output, on an error, once wake
// is signalled, or after a silence past the runner's end.
bool readAll(Reading& reading, char* data, qint64 size)
{
    while (size > 0) {
        // Once the runner is gone, its end is not watched for again.
        pollfd fds[3] = {
            {reading.fd, POLLIN, 0}, {reading.wake, POLLIN, 0}, {reading.runnerGone ? -1 : reading.ended, POLLIN, 0}};
        const int ready = ::poll(fds, 3, reading.runnerGone ? ScriptRunnerReader::silenceAfterEndMs : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        // No clock runs while anything is left to read: only a silence after the runner's end,
        // an output that a process of its own holds open, ends the reading early.
        if (ready <= 0 || fds[1].revents != 0)
            return false;
        if (fds[2].revents != 0)
            reading.runnerGone = true;
        if (fds[0].revents == 0)
            continue;
        const ssize_t got = ::recv(reading.fd, data, size_t(qMin<qint64>(size, 1 << 20)), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

void readMessages(Reading reading, const ScriptRunnerReader::Deliver& deliver)
{
    using Item = ScriptRunnerReader::Item;
    for (;;) {
        char header[4];
        if (!readAll(reading, header, sizeof header))
            break;
        const quint32 length = qFromBigEndian<quint32>(header);
        // Known from its length alone: nothing longer is ever buffered.
        if (length > quint32(ScriptRunnerProtocol::maxMessageBytes)) {
            deliver({Item::tooLong, {}});
            return;
        }
        Item item{Item::parsed, {}};
        {
            QByteArray body(int(length), Qt::Uninitialized);
            if (!readAll(reading, body.data(), length))
                break;
            QJsonObject message;
            if (ScriptRunnerProtocol::parse(body, message) != ScriptRunnerProtocol::Take::taken) {
                deliver({Item::bad, {}});
                return;
            }
            // The texts become strings here, not where they are used.
            item.message = message.toVariantMap();
        }
        deliver(item);
    }
    deliver({Item::ended, {}});
}

} // namespace

ScriptRunnerReader::ScriptRunnerReader()
{
    wake = ::eventfd(0, EFD_CLOEXEC);
    ended = ::eventfd(0, EFD_CLOEXEC);
    if (wake < 0 || ended < 0)
        return;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    ours = pair[0];
    runners = pair[1];
}

ScriptRunnerReader::~ScriptRunnerReader()
{
    stop();
    for (const int fd : {runners, ours, wake, ended}) {
        if (fd >= 0)
            ::close(fd);
    }
}

int ScriptRunnerReader::runnerDescriptor() const
{
    return runners;
}

void ScriptRunnerReader::start(Deliver deliver)
{
    if (ours < 0 || reader.joinable())
        return;
    // Only the runner keeps its end: once it is gone, the reading ends.
    ::close(runners);
    runners = -1;
    reader = std::thread(readMessages, Reading{ours, wake, ended}, std::move(deliver));
}

void ScriptRunnerReader::runnerEnded()
{
    if (ended >= 0)
        notify(ended);
}

void ScriptRunnerReader::stop()
{
    if (!reader.joinable())
        return;
    notify(wake);
    reader.join();
}
