#pragma once
#include "core/ap_vorla_docs.h"
#include "ui_ap_completion_popup.h"
#include "widgets/infodialog/ap_frameless_popup.h"

#include <QTimer>

class ApTextDisplayPanel;

// Announces a finished download: a frameless window in the outline of its picture that fades
// in near the bottom-right corner of the primary screen. A click on the name opens the file,
// "Open Folder" the folder that holds it. One object serves every completion: hiding it keeps
// it ready for the next setInfo() and popup().
class ApCompletionPopup : public ApFramelessPopup, public Ui::ApCompletionPopupClass
{
    Q_OBJECT
public:
    explicit ApCompletionPopup(QWidget* parent);
    ~ApCompletionPopup() override;

    // What the pop-up is about; `text` is the task's name as the task table shows it.
    void setInfo(const QString& savePath, ApUtilities::VorlaDocs::ApInitDoc* initDoc, const QString& taskKey,
                 const QString& text);
    // Places the pop-up in its corner and fades it in; ignored while a fade-in runs.
    void popup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeLabelPressed() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_ok_pushButton_clicked();
    void textDisplayPanelMousePressedCallback();
    void fadingCallback();

private:
    void dismiss();
    void openFolder();
    QString fallbackPath() const;
    void openPath(const QString& path) const;
    void startPlayer() const;

    QString savePath;
    ApUtilities::VorlaDocs::ApInitDoc* initDoc = nullptr;
    QString taskKey;
    int screenLeft = 0;
    int screenTop = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool fading = false;
    double opacity = 0.0;
    ApTextDisplayPanel* textPanel = nullptr;
    QTimer fadeTimer;
};
