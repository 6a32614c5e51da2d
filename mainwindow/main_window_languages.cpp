// Languages: switching the translator while the program runs, right-to-left layout for
// Arabic, remembering the choice, and retranslating what the form does not own.
#include "mainwindow/main_window.h"

#include "mainwindow/form/ap_mainwindow_form.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDir>
#include <QEvent>
#include <QLabel>

using namespace ApUtilities::VorlaDocs;

void MainWindow::triggerTranslation(QLocale::Language language, Qt::LayoutDirection direction)
{
    QCoreApplication::removeTranslator(&translator);
    QDir folder(initDoc.applicationFolder);
    folder.cd(QStringLiteral("langs")); // stays in the application folder when there is none
    userDoc.language = initDoc.languageTable.value(language);
    // A language without a file keeps the English texts; its choice is still remembered.
    translator.load(userDoc.language + QStringLiteral(".vrll"), folder.path());
    QCoreApplication::installTranslator(&translator);
    QApplication::setLayoutDirection(direction);
    saveUserDoc(initDoc, userDoc);
}

void MainWindow::on_actionEnglish_triggered()
{
    QCoreApplication::removeTranslator(&translator);
    userDoc.language = initDoc.languageTable.value(QLocale::English);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    saveUserDoc(initDoc, userDoc);
}

void MainWindow::on_actionGerman_triggered() { triggerTranslation(QLocale::German, Qt::LeftToRight); }
void MainWindow::on_actionSpanish_triggered() { triggerTranslation(QLocale::Spanish, Qt::LeftToRight); }
void MainWindow::on_actionFrench_triggered() { triggerTranslation(QLocale::French, Qt::LeftToRight); }
void MainWindow::on_actionPortuguese_triggered() { triggerTranslation(QLocale::Portuguese, Qt::LeftToRight); }
void MainWindow::on_actionRussian_triggered() { triggerTranslation(QLocale::Russian, Qt::LeftToRight); }
void MainWindow::on_actionArabic_triggered() { triggerTranslation(QLocale::Arabic, Qt::RightToLeft); }
void MainWindow::on_actionChinese_triggered() { triggerTranslation(QLocale::Chinese, Qt::LeftToRight); }
void MainWindow::on_actionJapanese_triggered() { triggerTranslation(QLocale::Japanese, Qt::LeftToRight); }
void MainWindow::on_actionKorean_triggered() { triggerTranslation(QLocale::Korean, Qt::LeftToRight); }
void MainWindow::on_actionDutch_triggered() { triggerTranslation(QLocale::Dutch, Qt::LeftToRight); }
void MainWindow::on_actionItalian_triggered() { triggerTranslation(QLocale::Italian, Qt::LeftToRight); }
void MainWindow::on_actionDanish_triggered() { triggerTranslation(QLocale::Danish, Qt::LeftToRight); }
void MainWindow::on_actionFinnish_triggered() { triggerTranslation(QLocale::Finnish, Qt::LeftToRight); }
void MainWindow::on_actionNorwegian_triggered() { triggerTranslation(QLocale::NorwegianBokmal, Qt::LeftToRight); }
void MainWindow::on_actionSwedish_triggered() { triggerTranslation(QLocale::Swedish, Qt::LeftToRight); }
void MainWindow::on_actionGreek_triggered() { triggerTranslation(QLocale::Greek, Qt::LeftToRight); }
void MainWindow::on_actionPolish_triggered() { triggerTranslation(QLocale::Polish, Qt::LeftToRight); }
void MainWindow::on_actionTurkish_triggered() { triggerTranslation(QLocale::Turkish, Qt::LeftToRight); }
void MainWindow::on_actionThai_triggered() { triggerTranslation(QLocale::Thai, Qt::LeftToRight); }
void MainWindow::on_actionUkrainian_triggered() { triggerTranslation(QLocale::Ukrainian, Qt::LeftToRight); }

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The built-in pages translate themselves through their bridges; the favourites page
    // keeps its texts.
    for (ApWebFrameTalker* talker : {searchTalker, btCommentTalker, httpFtpCommentTalker}) {
        if (talker)
            talker->updateViewsTranslation();
    }
    // The tray's quick menu is rebuilt whole, so its submenu titles follow the language.
    setTrayIconContextMenu();
    setUnmanagedText();
    setBarTexts();
    setScheduleTexts();
    retranslateStatusCells();
    fitTableColumns();
    fitSidePanel();
    fitLimitLabels();
}

namespace {

// A command link draws its title in a bold 9-point font, except where the button's own font
// says otherwise: the form gives these buttons a regular 12-point font, and that is drawn.
QFont commandLinkTitleFont(const QCommandLinkButton* button)
{
    QFont fallback = button->font();
    fallback.setBold(true);
    fallback.setPointSizeF(9.0);
    return button->font().resolve(fallback);
}

} // namespace

void MainWindow::fitSidePanel()
{
    // A command link draws its title after its icon and cuts it rather than elide it. The
    // form's widest button is the least limit; a longer title lifts it.
    static const char* const FormMaximum = "formMaximumWidth";
    for (QCommandLinkButton* button : taskFilterButtons + pageButtons) {
        if (!button->property(FormMaximum).isValid())
            button->setProperty(FormMaximum, button->maximumWidth());
        const int icon = button->icon().isNull() ? 0 : button->icon().actualSize(button->iconSize()).width();
        const int title = QFontMetrics(commandLinkTitleFont(button)).horizontalAdvance(button->text());
        const int needed = icon + 13 + title + 4;
        button->setMaximumWidth(qMax(needed, button->property(FormMaximum).toInt()));
        button->setMinimumWidth(needed);
    }
    // The dock itself may be made narrow by hand; it only starts wide enough.
    const QWidget* contents = ui->main_dockWidget->widget();
    const int needed = contents ? contents->minimumSizeHint().width() : 0;
    if (ui->main_dockWidget->width() < needed)
        resizeDocks({ui->main_dockWidget}, {needed}, Qt::Horizontal);
}

void MainWindow::fitLimitLabels()
{
    // A torrent's limit reads "Unlimited" or up to four digits of KB/s beside its slider. The
    // form's least width holds the English word; a longer one widens it, so that the sliders
    // give way first.
    static const char* const FormMinimum = "formMinimumWidth";
    for (QLabel* label : {ui->taskinfo_bt_downloadlimitvalue_label, ui->taskinfo_bt_uploadlimitvalue_label}) {
        if (!label->property(FormMinimum).isValid())
            label->setProperty(FormMinimum, label->minimumWidth());
        const QFontMetrics metrics = label->fontMetrics();
        const int needed = qMax(metrics.horizontalAdvance(tr("Unlimited")),
                                metrics.horizontalAdvance(QStringLiteral("1004 KB/s")));
        label->setMinimumWidth(qMax(needed, label->property(FormMinimum).toInt()));
    }
}

void MainWindow::setUnmanagedText()
{
    tasksBox.header->titleItem->action->setText(tr("Tasks"));
    resourcesBox.header->titleItem->action->setText(tr("Resources"));
    utilityToolsBox.header->titleItem->action->setText(tr("Utility Tools"));
    downloadWebImagesItem.action->setText(tr("Download Web Images"));
    playVideoItem.action->setText(tr("Play MP4/FLV Video"));
    verifyFileItem.action->setText(tr("Verify File Integrity"));
    convertMediaItem.action->setText(tr("Convert Audio/Video"));
}
