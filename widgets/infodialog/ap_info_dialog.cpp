#include "widgets/infodialog/ap_info_dialog.h"

#include "widgets/infodialog/ap_info_picture.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The most lines of outside words the field shows without scrolling.
const int outsideWordsLines = 6;

} // namespace

ApInfoDialog::ApInfoDialog(QWidget* parent)
    : ApFramelessPopup(parent)
{
    setupUi(this);
    // The window is exactly as large as its picture: the layout shares that space out and
    // never enlarges the window (the scroll area's minimum would add a few pixels).
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    textPanel = new ApTextDisplayPanel(textdisplaypanel_widget, Qt::ArrowCursor);
    // Words from outside go under the message, in a field that is plainly not the message.
    outsideWordsField = new QPlainTextEdit(textdisplaypanel_widget);
    outsideWordsField->setObjectName(QStringLiteral("outsidewords_plainTextEdit"));
    outsideWordsField->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    outsideWordsField->setReadOnly(true);
    outsideWordsField->setFont(textPanel->font());
    outsideWordsField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click may take the words to copy them; the keyboard stays with the buttons.
    outsideWordsField->setFocusPolicy(Qt::ClickFocus);
    outsideWordsField->hide();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(textPanel);
    column->addWidget(outsideWordsField);
    horizontalLayout_3->addLayout(column);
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
    fitToContent();
    infoType = type;
}

void ApInfoDialog::setOutsideWords(const QString& words)
{
    // The words' own direction (their first strong character), whatever the program's: in a
    // right-to-left window a left-to-right sentence keeps its order and its punctuation.
    // The plain-text layout aligns every paragraph by the option alone, so a right-to-left one
    // is aligned to the right here.
    const bool rightToLeft = words.isRightToLeft();
    QTextOption option = outsideWordsField->document()->defaultTextOption();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    outsideWordsField->document()->setDefaultTextOption(option);
    outsideWordsField->setPlainText(words);
    outsideWordsField->setHidden(words.isEmpty());
    fitToContent();
}

void ApInfoDialog::fitToContent()
{
    if (!outsideWordsField->isHidden()) {
        // Laid out first for the field's width; its height follows its words, up to a few
        // lines (the rest scrolls inside it).
        ApInfoPicture::fitToText(this, textPanel);
        const int frame = outsideWordsField->height() - outsideWordsField->contentsRect().height();
        outsideWordsField->setFixedHeight(
            ApInfoPicture::textHeight(outsideWordsField, outsideWordsField->contentsRect().width(), outsideWordsLines)
            + frame);
    }
    // A longer message makes the box taller rather than scroll.
    ApInfoPicture::fitToText(this, textPanel);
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

int ApInfoDialog::showInfoDialog(QWidget* parent, const QString& text, int type, Qt::WindowModality modality,
                                 const QString& outsideWords)
{
    QPointer<ApInfoDialog> box = new ApInfoDialog(parent);
    box->setWindowModality(modality);
    box->setInfo(text, type);
    box->setOutsideWords(outsideWords);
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

void ApInfoDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The words' field is read-only and leaves them to the box.
    if (enter && modifiers == Qt::NoModifier && focusWidget() == outsideWordsField && ok_pushButton->isEnabled()) {
        ok_pushButton->click();
        return;
    }
    ApFramelessPopup::keyPressEvent(event);
}

void ApInfoDialog::changeEvent(QEvent* event)
{
    ApFramelessPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}
