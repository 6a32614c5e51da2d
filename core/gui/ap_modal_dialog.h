#pragma once
// A dialog run to its end without a nested QDialog::exec(): on the GUI side, so the scripting
// library links no widgets.
class QDialog;

// Opens the dialog window-modal and handles events until it is closed; its result code.
int showModalDialog(QDialog* dialog);
