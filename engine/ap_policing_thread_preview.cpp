// Media preview: hands a file that is still downloading, or a copy of its head, to a player.
#include "engine/ap_policing_thread.h"

#include "core/ap_program_start.h"
#include "core/ap_utilities.h"
#include "engine/ap_main_window_services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void ApPolicingThread::previewMedia(const QString& savePath, int progressPercent, qint64 completedSize)
{
    previewTarget(savePath, progressPercent, completedSize);
}

// Plays the file itself when enough of it is there, else a copy of its first part. Each preview
// first empties the folder, so copies do not pile up; one that cannot be removed, perhaps still
// held by a player, is simply left for a later preview.
void ApPolicingThread::previewTarget(const QString& target, int progressPercent, qint64 amountPresent)
{
    const QString folderPath = initDoc->dataFolder + QStringLiteral("/previews");
    QDir folder(folderPath);
    if (!folder.exists())
        QDir().mkpath(folderPath);
    const QStringList old = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : old)
        QFile::remove(folder.absoluteFilePath(name));

    const QString extension = QFileInfo(target).suffix();
    const bool stream = ApUtilities::isStreamMedia(extension);
    const qint64 chunk = params->previewChunk;

    // Either measure is enough: 71 percent of a small file, or twenty chunks of a large one at any
    // percentage.
    if (progressPercent > 70 || amountPresent >= 20 * chunk) {
        playPreview(target, stream);
        return;
    }

    // The copy keeps the target's extension, by which the default application is chosen.
    const QString copyPath =
        folder.absoluteFilePath(QString::number(QDateTime::currentSecsSinceEpoch()) + QLatin1Char('.') + extension);
    QFile copy(copyPath);
    // If either file cannot be opened, the original path is played instead of giving up.
    if (!copy.open(QIODevice::WriteOnly)) {
        playPreview(target, stream);
        return;
    }
    QFile source(target);
    if (!source.open(QIODevice::ReadOnly)) {
        copy.close();
        playPreview(target, stream);
        return;
    }
    // Copies at most eight chunks. A file of two and a half chunks gives two full pieces and a
    // half, then an empty read ends the loop.
    for (int piece = 0; piece < 8; ++piece) {
        const QByteArray data = source.read(chunk);
        if (data.isEmpty())
            break;
        copy.write(data);
    }
    source.close();
    // Closing writes out what is still buffered, so the player finds the whole copy.
    copy.close();
    playPreview(copyPath, stream);
}

void ApPolicingThread::playPreview(const QString& path, bool streamMedia)
{
    if (streamMedia) {
        const QString player = ApUtilities::getPluginPathName(*initDoc, ApGlobals::Ui::PlayerPlugin);
        ApUtilities::startProgram(player, {QStringLiteral("/file"), path, QStringLiteral("0")},
                                  initDoc->applicationFolder);
        return;
    }
    // Opening with the default application is a GUI-thread service.
    queueToGuiThread([this, path] { mainWindow->openFileOrFolderByDefault(path); });
}
