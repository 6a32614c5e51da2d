#include "scripting/script_runner_feed.h"

#include "scripting/script_runner_protocol.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Sends all of it or stops at the first failure (the runner is gone); never raises SIGPIPE.
bool sendAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size_t(qMin<qint64>(size, 1 << 20)), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

} // namespace

ScriptRunnerFeed::ScriptRunnerFeed(const QByteArray& bytes)
    : script(bytes)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    ours = pair[0];
    runners = pair[1];
}

ScriptRunnerFeed::~ScriptRunnerFeed()
{
    if (sender.joinable())
        sender.join();
    if (runners >= 0)
        ::close(runners);
    if (ours >= 0)
        ::close(ours);
}

int ScriptRunnerFeed::runnerDescriptor() const
{
    return runners;
}

void ScriptRunnerFeed::send()
{
    if (ours < 0 || sender.joinable())
        return;
    // Only the runner keeps its end: once it is gone, a send fails instead of waiting.
    ::close(runners);
    runners = -1;
    const int fd = ours;
    const QByteArray bytes = script; // shared, not copied
    sender = std::thread([fd, bytes] {
        const QByteArray header = ScriptRunnerProtocol::frameHeader(bytes.size());
        if (sendAll(fd, header.constData(), header.size()))
            sendAll(fd, bytes.constData(), bytes.size());
        ::shutdown(fd, SHUT_WR);
    });
}
