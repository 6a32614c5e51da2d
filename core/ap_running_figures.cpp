/*
 * Keeps the tasks' completed sizes in a small JSON file beside the settings store. write()
 * replaces the whole file with the given figures, read() loads them, and foldIntoStore() copies
 * them into the task records and deletes the file once the store has synced without error.
 */
#include "core/ap_running_figures.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace ApRunningFigures {

QString fileName()
{
    const QFileInfo store(ApSettings(ApSettings::Access::ReadOnly).fileName());
    return store.absolutePath() + QStringLiteral("/vorla-figures.json");
}

bool write(const QHash<QString, qint64>& completedByTask)
{
    const QString name = fileName();
    if (completedByTask.isEmpty())
        return !QFile::exists(name) || QFile::remove(name);
    QJsonObject figures;
    // JSON numbers are handled as doubles, exact for whole values up to 2^53.
    for (auto it = completedByTask.constBegin(); it != completedByTask.constEnd(); ++it)
        figures.insert(it.key(), double(it.value()));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(figures).toJson(QJsonDocument::Compact));
    // commit() also fails after a failed write, and the previous file then stays as it was.
    return file.commit();
}

QHash<QString, qint64> read()
{
    QHash<QString, qint64> figures;
    QFile file(fileName());
    if (!file.open(QIODevice::ReadOnly))
        return figures;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // A value that is not a number becomes -1 and is dropped; 0 is kept.
        const double completed = it.value().toDouble(-1);
        if (completed >= 0)
            figures.insert(it.key(), qint64(completed));
    }
    return figures;
}

void foldIntoStore()
{
    const QString name = fileName();
    if (!QFile::exists(name))
        return;
    const QHash<QString, qint64> figures = read();
    {
        ApSettings settings;
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        for (auto it = figures.constBegin(); it != figures.constEnd(); ++it) {
            settings.beginGroup(it.key());
            // A record removed since keeps no figure.
            if (settings.contains(QLatin1String(ApKeys::Task::State)))
                settings.setValue(QLatin1String(ApKeys::Task::CompletedSize), it.value());
            settings.endGroup();
        }
        settings.endGroup();
        // sync() writes the changes out so that status() can report a failure; folding the same
        // file again sets the same values.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return; // the file stays for the next try
    }
    QFile::remove(name);
}

} // namespace ApRunningFigures
