#pragma once
#include <QDialog>
#include <QSystemTrayIcon>
#include <QString>
#include <QTranslator>

class ApCommandChannel;
class QListWidgetItem;
class QMenu;

namespace Ui {
class Dialog;
}

// The web image harvester: loads a page in a web view that is never shown, saves the
// pictures the page shows into a new folder under the save folder and lists them.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    void startupLoad(bool hasAddress, const QString& address);
    void startDownload(const QString& address);
    void stopDownload();
    void displayWindow(bool show);
    void showDownloadNotifyMessage(const QString& text);
    void showScreenImage(QListWidgetItem* item);

    // The folder the listed pictures went to (resolved); empty before the first harvest.
    QString harvestFolder() const { return m_harvestFolder; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_actionHelp_triggered();
    void on_actionExit_triggered();
    void on_actionPreview_Image_triggered();
    void on_actionRemove_Image_triggered();
    void on_actionRemove_All_Images_triggered();
    void on_actionOpen_Containing_Folder_triggered();
    void on_todownload_files_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_todownload_openfolder_toolButton_clicked();
    void on_todownload_savepath_toolButton_clicked();
    void on_todownload_fullview_pushButton_clicked();
    void on_todownload_scaleview_horizontalSlider_valueChanged(int value);
    void on_todownload_download_pushButton_clicked();
    void on_todownload_webpageurl_lineEdit_returnPressed();

    void downloadwebpage_webView_loadProgressCallback(int progress);
    void downloadwebpage_webView_loadFinishedCallback(bool ok);
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    bool handleCommand(const QString& argument);
    void loadTrayIcon();
    void unloadTrayIcon();
    void setTrayIconContextMenu();
    QMenu* newTrayMenu();
    void toggleFullScreen();
    void harvest(bool ok);
    void finishLoad();
    // The resolved folder of the first listed picture, when it is the harvest folder.
    QString listedHarvestFolder() const;

    bool isDownloading = false;
    Ui::Dialog* ui;
    QString organization;
    QString applicationName;
    QString displayName;
    QString versionText;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    ApCommandChannel* m_channel = nullptr;
    QTranslator translator;

    QString m_harvestFolder;
    class ApImageGateManager* m_network = nullptr;
    // A finish counts only for the load still under way, never for a cancelled one.
    bool m_loadActive = false;
    bool m_harvesting = false;
    bool m_harvestStopped = false;
    bool m_finishPending = false;
    bool m_pendingOk = false;
};
