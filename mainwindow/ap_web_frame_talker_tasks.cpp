// What a page hands to the program: downloads, the content lock, comment marks and the
// user's country.
#include "mainwindow/ap_web_frame_talker.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_vrl_manager.h"
#include "mainwindow/ap_busy_cursor_over.h"
#include "mainwindow/intake/ap_intake_rules.h"
#include "mainwindow/main_window.h"
#include "scripting/script_runner_client.h"
#include "scripting/video_information_plugin.h"

#include <QHostAddress>
#include <QThread>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

void ApWebFrameTalker::downloadTorrent(const QString& torrentUrl)
{
    if (pageTrusted() && mainWindow)
        mainWindow->downloadBtTaskSilent(torrentUrl);
}

void ApWebFrameTalker::downloadFile(const QString& fileUrl, const QString& fileName, int convertType)
{
    if (pageTrusted() && mainWindow)
        mainWindow->downloadHttpFtpTaskSilent(fileUrl, fileName, ApGlobals::Vrl::ConvertType(convertType));
}

void ApWebFrameTalker::downloadVideoSHttp(const QString& videoService, const QString& videoUrl,
                                          const QString& fileName, int convertType)
{
    if (!pageTrusted())
        return;
    // One video call per page at a time. The call waits for its script in a local event
    // loop, where the page's next click would start a second run inside the first: each
    // would add its own task, and the first could return only after all the later ones.
    if (videoCallRunning)
        return;
    QPointer<ApWebFrameTalker> self(this);
    videoCallRunning = true;
    {
        // Until the call returns, its message box included.
        const ApBusyCursorOver busy(frame && frame->page() ? frame->page()->view() : nullptr);
        runVideoCall(videoService, videoUrl, fileName, convertType);
    }
    if (self)
        videoCallRunning = false;
}

void ApWebFrameTalker::runVideoCall(const QString& videoService, const QString& videoUrl, const QString& fileName,
                                    int convertType)
{
    QString mediaUrl;
    ScriptFailure why;
    const QString scriptName = videoService + QStringLiteral(".js");
    // A name with "/" or ".." would reach other resources: it gets no script, like an
    // unknown service.
    if (!isServiceName(videoService)) {
        why.kind = ScriptFailure::noScript;
    } else {
        QPointer<ApWebFrameTalker> self(this);
        // The page going away ends the script's runner at once (the load's too).
        QThread* thread = QThread::currentThread();
        const QMetaObject::Connection ending = connect(
            this, &QObject::destroyed, [thread] { ScriptRunnerClient::abortAllInThread(thread); });
        auto plugin = std::make_unique<VideoInformationPlugin>(nullptr, QStringLiteral(":/sview/") + scriptName);
        // The script's requests spin the event loop: other pages' calls run meanwhile.
        mediaUrl = plugin->getVideoInformation(videoUrl).URL;
        why = plugin->lastFailure();
        if (!self)
            return;
        disconnect(ending);
        if (!plugin->isLoaded() && !why.failed())
            why.kind = ScriptFailure::noScript;
    }
    // An address the hand-off would refuse is the script's, shown as such.
    if (!mediaUrl.isEmpty() && !ApIntakeRules::takesSilentHttpFtp(mediaUrl))
        why = {ScriptFailure::badAddress, mediaUrl};
    // The hand-off's refusal of an empty URL, and on a second line what happened. What the
    // script itself said is its own: after a line that names it, in a field apart, where no
    // character of it can pass for the program's lines.
    if (mediaUrl.isEmpty() || why.kind == ScriptFailure::badAddress) {
        if (!pageTrusted())
            return;
        if (!why.failed())
            why.kind = ScriptFailure::noVideo;
        QString text = ApNewTaskDialog::incorrectUrlText() + QLatin1Char('\n') + why.userText();
        const QString words = why.scriptWords();
        if (!words.isEmpty())
            text += QLatin1Char('\n') + why.scriptWordsLabel(scriptName);
        showInfoDialog(text, 1, words);
        return;
    }
    // The page may have changed while the script ran; downloadFile looks again.
    downloadFile(mediaUrl, fileName, convertType);
}

bool ApWebFrameTalker::isContentLocked()
{
    filterText.clear();
    ApSettings settings;
    settings.beginGroup(QStringLiteral("Config/Content"));
    if (!settings.contains(QStringLiteral("Phrase")))
        return false;
    filterText = settings.value(QStringLiteral("Keywords")).toString();
    return true;
}

bool ApWebFrameTalker::containsFilteredKeywords(const QString& keywords)
{
    const QStringList words = keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString trimmed = word.trimmed();
        if (!trimmed.isEmpty() && filterText.contains(trimmed, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString ApWebFrameTalker::taskGroup() const
{
    // A key naming no stored task, or reaching into another group, names nothing: writing to
    // it would leave a stray record that the next start refuses.
    if (taskKey.isEmpty() || taskKey.contains(QLatin1Char('/')) || taskKey.contains(QLatin1Char('\\')))
        return QString();
    ApSettings settings;
    settings.beginGroup(QLatin1String(ApKeys::Task::Group));
    return settings.childGroups().contains(taskKey)
               ? QLatin1String(ApKeys::Task::Group) + QLatin1Char('/') + taskKey
               : QString();
}

bool ApWebFrameTalker::isTaskCommented()
{
    const QString group = taskGroup();
    if (group.isEmpty())
        return false;
    ApSettings settings;
    settings.beginGroup(group);
    return ApTaskRecord::readStoredTask(settings).commented;
}

void ApWebFrameTalker::markAsCommented()
{
    if (!pageTrusted())
        return;
    const QString group = taskGroup();
    if (group.isEmpty())
        return;
    ApSettings settings;
    settings.beginGroup(group);
    settings.setValue(QLatin1String(ApKeys::Task::CommentedFlag), 1);
}

QString ApWebFrameTalker::getHash()
{
    QString hash;
    if (commentTaskType == 0)
        hash = btInfoHash.trimmed();
    else if (commentTaskType == 1)
        hash = fileSha1.trimmed();
    // Only a whole SHA-1 names a file on the comment server.
    return hash.size() == 40 ? hash : QString();
}

bool ApWebFrameTalker::isGeoLocationLoaded()
{
    if (!mainWindow || !mainWindow->manager)
        return false;
    // A page that asks will want the country soon: the table is read from then on.
    if (!mainWindow->manager->geoLocationLoaded) {
        mainWindow->manager->requestGeoLocation();
        return false;
    }
    return true;
}

QString ApWebFrameTalker::getSelfCCode()
{
    if (!selfCountryCode.isEmpty() || !isGeoLocationLoaded())
        return selfCountryCode;
    ApSettings settings;
    if (!settings.contains(QLatin1String(ApKeys::SelfIP)))
        return QString();
    bool isIpv4 = false;
    const QHostAddress address(settings.value(QLatin1String(ApKeys::SelfIP)).toString());
    const quint32 ip = address.toIPv4Address(&isIpv4);
    selfCountryCode = mainWindow->manager->geoLocation.countryCode(isIpv4 ? ip : 0);
    return selfCountryCode;
}
