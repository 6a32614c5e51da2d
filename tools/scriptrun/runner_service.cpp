#include "runner_service.h"

#include "runner_limits.h"
#include "core/ap_outside_text.h"
#include "scripting/http.h"
#include "scripting/script_run_guard.h"
#include "scripting/script_runner_protocol.h"
#include "scripting/site_script_host.h"

#include <QJsonArray>

#include <cerrno>
#include <unistd.h>

namespace {

int messagesOut = -1;
// What has come from the program and is not taken yet (one buffer for every kind of frame).
QByteArray received;

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool send(const QJsonObject& message)
{
    return writeAll(messagesOut, ScriptRunnerProtocol::frame(message));
}

// Blocks until one whole frame has come from the program on fd, into buffer (the runner has
// nothing else to do meanwhile); take is ScriptRunnerProtocol::take or takeBytes.
template <typename Take>
bool receiveFrame(int fd, QByteArray& buffer, Take take)
{
    for (;;) {
        switch (take(buffer)) {
        case ScriptRunnerProtocol::Take::taken:
            return true;
        case ScriptRunnerProtocol::Take::bad:
        case ScriptRunnerProtocol::Take::tooLong:
            return false;
        case ScriptRunnerProtocol::Take::incomplete:
            break;
        }
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buffer.append(chunk, int(n));
    }
}

bool receive(QJsonObject& message)
{
    return receiveFrame(0, received,
                        [&message](QByteArray& buffer) { return ScriptRunnerProtocol::take(buffer, message); });
}

// A site script's text: the raw frame after the message that it belongs to on standard
// input (fd 0), or alone on a descriptor of its own, the program's feed, when the message
// names one.
bool receiveScript(int fd, QString& script)
{
    QByteArray ownBuffer;
    QByteArray bytes;
    if (!receiveFrame(fd, fd == 0 ? received : ownBuffer, [&bytes](QByteArray& buffer) {
            return ScriptRunnerProtocol::takeBytes(buffer, bytes, ScriptRunnerProtocol::maxScriptBytes);
        }))
        return false;
    if (fd != 0)
        ::close(fd);
    script = RunnerService::scriptText(bytes);
    return true;
}

void warnProgram(const QString& message, const ScriptFailure& failure)
{
    using ScriptRunnerProtocol::maxWarningChars;
    send({{QStringLiteral("op"), QStringLiteral("warn")},
          {QStringLiteral("text"), ApOutsideText::leading(message, maxWarningChars)},
          {QStringLiteral("kind"), ScriptFailure::token(failure.kind)},
          {QStringLiteral("detail"), ApOutsideText::leading(failure.detail, maxWarningChars)}});
}

// A page request of the run that the site did not answer (its error, its refusal, a reply
// that never came): with no address at the end, the user is told the site did not answer.
bool pageFailed = false;

void reportPageWait(bool waiting, int error)
{
    // An address the script made up that is not a web page's is the script's fault.
    if (!waiting && error != EnumHTTP::errNone && error != EnumHTTP::errInvalidUrl)
        pageFailed = true;
    send({{QStringLiteral("op"), QStringLiteral("wait")}, {QStringLiteral("on"), waiting}});
}

SiteScriptHost::Lookup askProgram(const QString& fileName)
{
    SiteScriptHost::Lookup found;
    QJsonObject answer;
    if (!send({{QStringLiteral("op"), QStringLiteral("lookup")}, {QStringLiteral("name"), fileName}})
        || !receive(answer) || !receiveScript(0, found.script))
        _exit(RunnerLimits::failureExit); // the program is gone
    found.registry = answer.value(QStringLiteral("registry")).toBool();
    found.found = answer.value(QStringLiteral("found")).toBool();
    return found;
}

QJsonObject registrationMessage(const SiteScriptRegistration& r)
{
    return {{QStringLiteral("loaded"), r.loaded},
            {QStringLiteral("version"), r.version},
            {QStringLiteral("minVersion"), r.minVersion},
            {QStringLiteral("author"), r.author},
            {QStringLiteral("website"), r.website},
            {QStringLiteral("ID"), r.ID},
            {QStringLiteral("caption"), r.caption},
            {QStringLiteral("adultContent"), r.adultContent},
            {QStringLiteral("musicSite"), r.musicSite},
            {QStringLiteral("searchEngineAvailable"), r.searchEngineAvailable},
            {QStringLiteral("iconKind"), r.iconKind},
            {QStringLiteral("iconBytes"), QString::fromLatin1(r.iconBytes.toBase64())},
            {QStringLiteral("faviconUrl"), r.faviconUrl}};
}

// With whether a page request of the run failed.
QJsonObject definitionMessage(const VideoDefinition& d, bool pageRequestFailed)
{
    return {{QStringLiteral("pageFailed"), pageRequestFailed},
            {QStringLiteral("title"), d.title},
            {QStringLiteral("URL"), d.URL},
            {QStringLiteral("extension"), d.extension},
            {QStringLiteral("isAudioFile"), d.isAudioFile},
            {QStringLiteral("needLogin"), d.needLogin},
            {QStringLiteral("cookies"), d.cookies},
            {QStringLiteral("headers"), d.headers},
            {QStringLiteral("userAgent"), d.userAgent}};
}

QJsonObject searchMessage(const SearchResults& results)
{
    QJsonArray items;
    for (int i = 0; i < results.getSearchResultCount(); ++i) {
        const SearchResultItem* item = results.getSearchResult(i);
        items.append(QJsonObject{{QStringLiteral("videoUrl"), item->getVideoUrl()},
                                 {QStringLiteral("imageUrl"), item->getImageUrl()},
                                 {QStringLiteral("title"), item->getTitle()},
                                 {QStringLiteral("description"), item->getDescription()},
                                 {QStringLiteral("duration"), item->getDuration()},
                                 {QStringLiteral("rating"), item->getRating()}});
    }
    return {{QStringLiteral("summary"), results.getSummary()}, {QStringLiteral("items"), items}};
}

} // namespace

namespace RunnerService {

void applyGuardLimits(const QJsonObject& request)
{
    const auto limit = [&request](const char* key) { return request.value(QLatin1String(key)).toDouble(0); };
    if (limit("timeLimit") > 0)
        ScriptRunGuard::setTimeLimit(int(limit("timeLimit")));
    if (limit("silenceLimit") > 0)
        ScriptRunGuard::setSilenceLimit(int(limit("silenceLimit")));
    if (limit("totalLimit") > 0)
        ScriptRunGuard::setTotalLimit(int(limit("totalLimit")));
    if (limit("memoryLimit") > 0)
        ScriptRunGuard::setMemoryLimit(qint64(limit("memoryLimit")));
}

QString scriptText(const QByteArray& bytes)
{
    // One character per byte, up to the first NUL, as the program reads a script.
    return QString::fromLatin1(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

QJsonObject runRequest(SiteScriptHost& host, const QJsonObject& request, const QString& script)
{
    const QString op = request.value(QStringLiteral("op")).toString();
    const QString name = request.value(QStringLiteral("name")).toString();
    QJsonObject answer;
    if (op == QLatin1String("load")) {
        answer = registrationMessage(host.load(name, script));
    } else if (op == QLatin1String("run")) {
        const VideoDefinition found = host.run(name, script, request.value(QStringLiteral("url")).toString());
        answer = definitionMessage(found, pageFailed);
    } else if (op == QLatin1String("search")) {
        answer = searchMessage(host.search(name, script, request.value(QStringLiteral("words")).toString(),
                                           request.value(QStringLiteral("page")).toInt()));
    }
    answer.insert(QStringLiteral("op"), QStringLiteral("done"));
    return answer;
}

int serve()
{
    // The messages get a descriptor of their own; whatever else writes to standard output
    // lands on standard error and cannot be taken for a message.
    messagesOut = ::dup(1);
    if (messagesOut < 0 || ::dup2(2, 1) < 0)
        return RunnerLimits::failureExit;
    QJsonObject request;
    QString script;
    if (!receive(request))
        return RunnerLimits::failureExit;
    if (!receiveScript(request.value(QStringLiteral("scriptDescriptor")).toInt(0), script))
        return RunnerLimits::failureExit;
    applyGuardLimits(request);
    QString error;
    if (!RunnerLimits::apply(ScriptRunGuard::memoryLimit(), ScriptRunGuard::totalLimit(), &error)) {
        warnProgram(request.value(QStringLiteral("name")).toString() + QStringLiteral(": ") + error,
                    {ScriptFailure::runnerFailed, QString()});
        return RunnerLimits::failureExit;
    }
    Http::setPageWaitObserver(reportPageWait);
    SiteScriptHost host({warnProgram, askProgram});
    send({{QStringLiteral("op"), QStringLiteral("started")}});
    return send(runRequest(host, request, script)) ? 0 : RunnerLimits::failureExit;
}

} // namespace RunnerService
