/*
 * Pumps events until the dialog is hidden; it must outlive its closing, since its result is read
 * afterwards.
 */
#include "core/gui/ap_modal_dialog.h"

#include <QCoreApplication>
#include <QDialog>

int showModalDialog(QDialog* dialog)
{
    dialog->open();
    while (dialog->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return dialog->result();
}
