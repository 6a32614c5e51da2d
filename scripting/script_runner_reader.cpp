#include "scripting/script_runner_reader.h"

#include "scripting/script_runner_protocol.h"

#include <QtEndian>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads exactly size bytes into data; false at the end of the output, on an error or once
// wake is signalled.
bool readAll(int fd, int wake, char* data, qint64 size)
{
    while (size > 0) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || fds[1].revents != 0)
            return false;
        const ssize_t got = ::recv(fd, data, size_t(qMin<qint64>(size, 1 << 20)), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

void readMessages(int fd, int wake, const ScriptRunnerReader::Deliver& deliver)
{
    using Item = ScriptRunnerReader::Item;
    for (;;) {
        char header[4];
        if (!readAll(fd, wake, header, sizeof header))
            break;
        const quint32 length = qFromBigEndian<quint32>(header);
        // Known from its length alone: nothing longer is ever buffered.
        if (length > quint32(ScriptRunnerProtocol::maxMessageBytes)) {
            deliver({Item::tooLong, {}});
            return;
        }
        QByteArray body(int(length), Qt::Uninitialized);
        if (!readAll(fd, wake, body.data(), length))
            break;
        Item item{Item::parsed, {}};
        if (ScriptRunnerProtocol::parse(body, item.message) != ScriptRunnerProtocol::Take::taken) {
            deliver({Item::bad, {}});
            return;
        }
        deliver(item);
    }
    deliver({Item::ended, {}});
}

} // namespace

ScriptRunnerReader::ScriptRunnerReader()
{
    wake = ::eventfd(0, EFD_CLOEXEC);
    if (wake < 0)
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
    for (const int fd : {runners, ours, wake}) {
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
    reader = std::thread(readMessages, ours, wake, std::move(deliver));
}

void ScriptRunnerReader::stop()
{
    if (!reader.joinable())
        return;
    const quint64 one = 1;
    while (::write(wake, &one, sizeof one) < 0 && errno == EINTR) {
    }
    reader.join();
}
