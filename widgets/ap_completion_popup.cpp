#include "widgets/ap_completion_popup.h"

#include "core/ap_program_start.h"
#include "core/ap_settings_keys.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "widgets/ap_completion_targets.h"
#include "widgets/infodialog/ap_info_picture.h"
#include "widgets/infodialog/ap_text_display_panel.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

namespace {
// Offsets of the top-left corner from the screen's bottom-right corner.
constexpr int cornerOffsetX = 290;
constexpr int cornerOffsetY = 170;
constexpr int fadeIntervalMs = 100;
constexpr double fadeStep = 0.1;
constexpr int okButtonMinimumWidth = 40;
}

ApCompletionPopup::ApCompletionPopup(QWidget* parent)
    : ApFramelessPopup(parent)
{
    // Parented so that the timer is found among the pop-up's children.
    fadeTimer.setParent(this);
    fadeTimer.setObjectName(QStringLiteral("fadeTimer"));

    setupUi(this);
    // The window is exactly as large as its picture: the layout shares that space out and
    // never enlarges the window (the scroll area's minimum would add a few pixels).
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    textPanel = new ApTextDisplayPanel(textdisplaypanel_widget, Qt::PointingHandCursor);
    connect(textPanel, &ApTextDisplayPanel::mousePressed, this,
            &ApCompletionPopup::textDisplayPanelMousePressedCallback);
    textPanel->installEventFilter(this);
    textdisplaypanel_widget->layout()->addWidget(textPanel);
    ApInfoPicture::fitToText(this, textPanel);

    folder_label->installEventFilter(this);
    warningicon_label->installEventFilter(this);

    giveOwnStyle(ok_pushButton);
    // Fusion's buttons are wider than the picture leaves room for: the button may narrow
    // so that "Open Folder" stays whole.
    ok_pushButton->setMinimumWidth(okButtonMinimumWidth);

    watchCloseLabel(close_label);
    connect(&fadeTimer, &QTimer::timeout, this, &ApCompletionPopup::fadingCallback);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

ApCompletionPopup::~ApCompletionPopup() = default;

void ApCompletionPopup::setInfo(const QString& savePath, ApUtilities::VorlaDocs::ApInitDoc* initDoc,
                                const QString& taskKey, const QString& text)
{
    this->savePath = savePath;
    this->initDoc = initDoc;
    this->taskKey = taskKey;
    textPanel->setPlainText(text);

    const QFileInfo info(savePath);
    if (info.isDir()) {
        fileicon_label->setPixmap(ApUtilities::retrieveFileExtensionIcon(QString(), 1));
        warningicon_label->hide();
    } else {
        fileicon_label->setPixmap(
            ApUtilities::retrieveFileExtensionIcon(ApCompletionTargets::fileExtension(savePath), 0));
        // Exactly the files that are shown as their folder instead of being opened.
        warningicon_label->setVisible(ApUtilities::wouldExecute(savePath));
    }
    // A long name makes the pop-up taller rather than scroll. Measured once the icon beside the
    // name is in place: it takes its width from the name's lines, and a narrower panel wraps
    // the name into more of them.
    ApInfoPicture::fitToText(this, textPanel);
}

void ApCompletionPopup::popup()
{
    if (fading)
        return;
    if (screenWidth == 0 && screenHeight == 0) {
        // The primary screen need not start at (0, 0) on X11: its full geometry counts.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect geometry = screen->geometry();
            screenLeft = geometry.left();
            screenTop = geometry.top();
            screenWidth = geometry.width();
            screenHeight = geometry.height();
        }
    }
    // A pop-up made taller for a long name grows upwards, keeping its distance to the bottom.
    move(screenLeft + screenWidth - cornerOffsetX,
         screenTop + screenHeight - cornerOffsetY - (height() - ApInfoPicture::pictureSize().height()));

    setWindowOpacity(0.0);
    show();
    opacity = 0.0;
    fading = true;
    fadeTimer.start(fadeIntervalMs);
}

void ApCompletionPopup::fadingCallback()
{
    if (!fading)
        return;
    opacity += fadeStep;
    if (opacity >= 1.0) {
        setWindowOpacity(1.0);
        fadeTimer.stop();
        fading = false;
    } else {
        setWindowOpacity(opacity);
    }
}

// Hiding ends a running fade-in, so that the next completion is not swallowed by it.
void ApCompletionPopup::dismiss()
{
    fadeTimer.stop();
    fading = false;
    hide();
}

void ApCompletionPopup::on_ok_pushButton_clicked()
{
    dismiss();
}

void ApCompletionPopup::textDisplayPanelMousePressedCallback()
{
    const QFileInfo info(savePath);
    if (!info.exists()) {
        openPath(fallbackPath());
        return;
    }
    const QString extension = ApCompletionTargets::fileExtension(savePath);
    if (info.isFile() && extension.isEmpty())
        openPath(info.absolutePath());
    else if (info.isFile() && initDoc && ApUtilities::isStreamMedia(extension))
        startPlayer();
    else
        openPath(savePath);
}

void ApCompletionPopup::openFolder()
{
    const QFileInfo info(savePath);
    if (!info.exists())
        openPath(fallbackPath());
    else if (info.isDir())
        openPath(savePath);
    else
        openPath(info.absolutePath());
}

QString ApCompletionPopup::fallbackPath() const
{
    QString contentName;
    if (initDoc && !taskKey.isEmpty()) {
        QSettings settings(initDoc->organization, initDoc->applicationName);
        settings.beginGroup(QLatin1String(ApKeys::Task::Group));
        settings.beginGroup(taskKey);
        contentName = ApTaskRecord::readStoredTask(settings).torrentName;
    }
    return ApCompletionTargets::fallbackPath(savePath, contentName);
}

void ApCompletionPopup::openPath(const QString& path) const
{
    ApUtilities::openFileOrFolderByDefault(path);
}

// The player lies outside this program; a failure to start it goes unreported but for the log.
void ApCompletionPopup::startPlayer() const
{
    const QString player = ApUtilities::getPluginPathName(*initDoc, ApGlobals::Ui::PlayerPlugin);
    ApUtilities::startProgram(player, {QStringLiteral("/file"), savePath, QStringLiteral("0")},
                              initDoc->applicationFolder);
}

bool ApCompletionPopup::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == textPanel) {
        if (type == QEvent::Enter || type == QEvent::Leave) {
            QFont font = textPanel->font();
            font.setUnderline(type == QEvent::Enter);
            textPanel->setFont(font);
            return true;
        }
    } else if (watched == folder_label) {
        if (type == QEvent::MouseButtonPress) {
            openFolder();
            return true;
        }
    } else if (watched == warningicon_label) {
        if (type == QEvent::Enter) {
            QToolTip::showText(QCursor::pos(), tr("This is an executable file.\nPlease scan it before opening."));
            return true;
        }
    }
    return ApFramelessPopup::eventFilter(watched, event);
}

void ApCompletionPopup::closeLabelPressed()
{
    dismiss();
}

// The object stays for the next completion: a close request only hides it.
void ApCompletionPopup::closeEvent(QCloseEvent* event)
{
    dismiss();
    event->ignore();
}

void ApCompletionPopup::changeEvent(QEvent* event)
{
    ApFramelessPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}
