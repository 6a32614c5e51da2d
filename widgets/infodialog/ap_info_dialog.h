#pragma once
#include "ui_ap_info_dialog.h"
#include "widgets/infodialog/ap_frameless_popup.h"

class QEventLoop;
class QPlainTextEdit;
class ApTextDisplayPanel;

// The program's message box: a frameless window in the outline of its picture, with a
// message, OK and, for type 2, Cancel. exec() waits for the answer without making the box
// modal, so the rest of the program keeps running meanwhile.
class ApInfoDialog : public ApFramelessPopup, public Ui::ApInfoDialogClass
{
    Q_OBJECT
public:
    explicit ApInfoDialog(QWidget* parent);
    ~ApInfoDialog() override;

    // Shows `text` as plain text; type 2 asks for a decision (OK and Cancel), any other
    // type for an acknowledgement (OK only).
    void setInfo(const QString& text, int type);
    // Shows `words`, text from outside the program (a site script's), apart from the message:
    // as plain text in a framed, read-only field of its own under it, laid out in the words'
    // own direction, so that nothing in them can pass for the box's lines or move them. Empty
    // hides the field. The caller cleans the words; the box shows them as they are.
    void setOutsideWords(const QString& words);
    // Shows the box and waits for the answer: 0 OK, 1 Cancel or closed. Returns 1 when
    // the box was deleted while waiting (for example with its parent window).
    int exec();

    // Asks once with a new box parented to `parent` and deletes it: 0 OK, 1 Cancel or closed.
    // Qt::WindowModal keeps the parent's window from taking input while the box is up.
    // `outsideWords` go to their own field (setOutsideWords).
    static int showInfoDialog(QWidget* parent, const QString& text, int type,
                              Qt::WindowModality modality = Qt::NonModal, const QString& outsideWords = QString());

    // The last answer: 0 OK, 1 Cancel or closed.
    int result = 0;

protected:
    void closeLabelPressed() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Return or Enter in the words' field presses OK, the default button, as it does when the
    // keyboard is on OK.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_ok_pushButton_clicked();
    void on_cancel_pushButton_clicked();

private:
    void answer(int value);
    // The window as tall as the message and the outside words need.
    void fitToContent();

    // The loop of the exec() that is waiting now; it lives on that call's stack, so that
    // deleting the box never frees a loop that is still running.
    QEventLoop* eventLoop = nullptr;
    bool answered = false;
    ApTextDisplayPanel* textPanel = nullptr;
    QPlainTextEdit* outsideWordsField = nullptr;
    int infoType = 1;
};
