#pragma once
// Figures of running tasks between their changes of state. QSettings rewrites the store whole,
// and with thousands of records that is megabytes per write, so the figures that move while a
// task runs go to a small file beside the store. They are folded into the store at exit and,
// after a crash, at the next start.
#include <QHash>
#include <QString>

namespace ApRunningFigures {

// The file beside the settings store.
QString fileName();
// Replaces the file's content with the completed byte counts by task key; with none, the file
// goes. False when it cannot be written (the store then keeps the figures it has).
bool write(const QHash<QString, qint64>& completedByTask);
// The figures the file holds; none when it is absent or unreadable.
QHash<QString, qint64> read();
// Writes the file's figures into the store's records that still exist, then removes the file.
void foldIntoStore();

} // namespace ApRunningFigures
