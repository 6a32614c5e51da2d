// Runs and searches of a site script: each one is a request to a fresh runner process.
#include "scripting/video_information_plugin.h"

#include "core/ap_outside_text.h"
#include "scripting/script_runner_client.h"
#include "scripting/video_information.h"

#include <QDebug>
#include <QJsonObject>

namespace {

// Marks a runner busy for one request; the flag is cleared on every way out.
class BusyMark
{
public:
    explicit BusyMark(std::atomic<bool>& flag)
        : flag(flag)
        , taken(!flag.exchange(true))
    {
    }
    ~BusyMark()
    {
        if (taken)
            flag = false;
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    bool acquired() const { return taken; }

private:
    std::atomic<bool>& flag;
    bool taken;
};

// The registry's accepted script of that file name, for executePlugin and
// isPluginInstalled inside the runner.
QJsonObject lookupScript(const QString& fileName, QByteArray& script)
{
    QJsonObject answer;
    VideoInformation* registry = VideoInformation::instance();
    answer.insert(QStringLiteral("registry"), registry != nullptr);
    VideoInformationPlugin* plugin = registry ? registry->getRegisteredPlugin(fileName, true) : nullptr;
    answer.insert(QStringLiteral("found"), plugin != nullptr);
    if (plugin)
        script = plugin->scriptBytesForRunner();
    return answer;
}

} // namespace

QByteArray VideoInformationPlugin::scriptBytesForRunner() const
{
    return scriptBytes;
}

ScriptFailure VideoInformationPlugin::lastFailure() const
{
    return failure;
}

bool VideoInformationPlugin::callRunner(const QJsonObject& request, QVariantMap& answer)
{
    // One load, run or search at a time: a second one of this runner (a call during its
    // wait or from another thread) is refused.
    BusyMark mark(busy);
    if (!mark.acquired()) {
        warn(getScriptFile(true) + QStringLiteral(": refused, the script is already running"));
        return false;
    }
    QJsonObject full = request;
    full.insert(QStringLiteral("name"), getScriptFile(true));
    const ScriptRunnerClient::Outcome outcome = runner->call(full, scriptBytes, lookupScript);
    failure = outcome.why;
    if (!outcome.answered)
        warn(getScriptFile(true) + QStringLiteral(": ") + outcome.failure);
    // What the runner wrote last (a script's print(), the runner's own reason) helps to see
    // why it failed; the rest of it is not the program's to show. The script's escape
    // sequences would act on the terminal that shows the program's output.
    if (failure.failed() && !outcome.runnerOutput.isEmpty())
        qWarning().noquote() << getScriptFile(true) + QStringLiteral(": the script runner wrote:\n")
                                    + ApOutsideText::cleaned(QString::fromLocal8Bit(outcome.runnerOutput),
                                                             ApOutsideText::Lines::Kept);
    if (!outcome.answered)
        return false;
    answer = outcome.answer;
    return true;
}

VideoDefinition VideoInformationPlugin::getVideoInformation(const QString& url)
{
    VideoDefinition result;
    if (!loaded)
        return result;
    QVariantMap answer;
    if (callRunner({{QStringLiteral("op"), QStringLiteral("run")}, {QStringLiteral("url"), url}}, answer)) {
        const auto text = [&answer](const char* key) { return answer.value(QLatin1String(key)).toString(); };
        result.title = text("title");
        result.URL = text("URL");
        result.extension = answer.contains(QStringLiteral("extension")) ? text("extension") : result.extension;
        result.isAudioFile = answer.value(QStringLiteral("isAudioFile")).toBool();
        result.needLogin = answer.value(QStringLiteral("needLogin")).toBool();
        result.cookies = text("cookies");
        result.headers = text("headers");
        result.userAgent = text("userAgent");
        // The run went well but found nothing: after a page the site did not give, or not.
        if (result.URL.isEmpty() && !failure.failed())
            failure.kind = answer.value(QStringLiteral("pageFailed")).toBool() ? ScriptFailure::siteUnanswered
                                                                               : ScriptFailure::noVideo;
    }
    return result;
}

SearchResults VideoInformationPlugin::searchVideos(const QString& keyWords, int page)
{
    SearchResults result;
    if (!loaded || !searchEngineAvailable)
        return result;
    QVariantMap answer;
    if (callRunner({{QStringLiteral("op"), QStringLiteral("search")},
                    {QStringLiteral("words"), keyWords},
                    {QStringLiteral("page"), page}},
                   answer)) {
        const QVariantList items = answer.value(QStringLiteral("items")).toList();
        for (const QVariant& value : items) {
            const QVariantMap item = value.toMap();
            result.addSearchResult(item.value(QStringLiteral("videoUrl")).toString(),
                                   item.value(QStringLiteral("imageUrl")).toString(),
                                   item.value(QStringLiteral("title")).toString(),
                                   item.value(QStringLiteral("description")).toString(),
                                   item.value(QStringLiteral("duration")).toInt(),
                                   item.value(QStringLiteral("rating")).toDouble());
        }
        result.setSummary(answer.value(QStringLiteral("summary")).toString());
    }
    return result;
}
