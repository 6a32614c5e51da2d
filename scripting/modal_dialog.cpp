/*
 * Opens a dialog and pumps events until it is hidden, then returns its result.
 */
#include "scripting/file_url_helpers.h"

#include <QCoreApplication>
#include <QDialog>

int showModalDialog(QDialog* dialog)
{
    dialog->open();
    while (dialog->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return dialog->result();
}
