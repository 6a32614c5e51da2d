#include "widgets/infodialog/ap_info_dialog.h"

#include "widgets/infodialog/ap_info_picture.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>

ApInfoDialog::ApInfoDialog(QWidget* parent)
    : ApFramelessPopup(parent)
{
    setupUi(this);
    // The window is exactly as large as its picture: the layout shares that space out and
    // never enlarges the window (the scroll area's minimum would add a few pixels).
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    textPanel = new ApTextDisplayPanel(textdisplaypanel_widget, Qt::ArrowCursor);
    textdisplaypanel_widget->layout()->addWidget(textPanel);
    // The window takes the outline of the picture: outside it nothing is drawn or clickable.
    ApInfoPicture::fitToText(this, textPanel);

    giveOwnStyle(ok_pushButton);
    giveOwnStyle(cancel_pushButton);

    watchCloseLabel(close_label);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

ApInfoDialog::~ApInfoDialog()
{
    // A caller may still wait in exec(): let it return instead of spinning forever.
    result = 1;
    if (eventLoop)
        eventLoop->exit(1);
}

void ApInfoDialog::setInfo(const QString& text, int type)
{
    // Messages carry server errors, file names and URLs: never rich text.
    textPanel->setPlainText(text);
    // A longer message makes the box taller rather than scroll.
    ApInfoPicture::fitToText(this, textPanel);
    infoType = type;
}

int ApInfoDialog::exec()
{
    cancel_pushButton->setVisible(infoType == 2);

    QPointer<ApInfoDialog> alive(this);
    QEventLoop loop;
    QEventLoop* outer = eventLoop;
    eventLoop = &loop;
    answered = false;
    // Before the application loop runs, showing a splash-type window processes pending
    // events, so the answer may already have come when show() returns.
    show();
    if (alive && !answered)
        loop.exec();
    if (!alive)
        return 1;
    eventLoop = outer;
    return result;
}

int ApInfoDialog::showInfoDialog(QWidget* parent, const QString& text, int type, Qt::WindowModality modality)
{
    QPointer<ApInfoDialog> box = new ApInfoDialog(parent);
    box->setWindowModality(modality);
    box->setInfo(text, type);
    const int answer = box->exec();
    delete box.data();
    return answer;
}

void ApInfoDialog::answer(int value)
{
    hide();
    result = value;
    answered = true;
    if (eventLoop)
        eventLoop->exit(value);
}

void ApInfoDialog::on_ok_pushButton_clicked()
{
    answer(0);
}

void ApInfoDialog::on_cancel_pushButton_clicked()
{
    answer(1);
}

void ApInfoDialog::closeLabelPressed()
{
    answer(1);
}

void ApInfoDialog::closeEvent(QCloseEvent* event)
{
    answer(1);
    event->accept();
}

void ApInfoDialog::changeEvent(QEvent* event)
{
    ApFramelessPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}
