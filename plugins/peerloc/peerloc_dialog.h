#pragma once
#include <QDialog>
#include <QString>
#include <QTranslator>

class ApCommandChannel;
class ApWebFrameTalker;

namespace Ui {
class Dialog;
}

// The geo-location viewer: the vendor server's location page for one address, the offline
// page when it cannot be loaded, and a command channel for further requests.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // Loads the page for "<ip>&<domain>"; fewer than two parts request nothing.
    void sendRequest(const QString& request);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_webView_loadFinished(bool ok);
    void on_webView_loadProgress(int progress);
    void on_webView_loadStarted();

private:
    bool handleCommand(const QString& argument);

    Ui::Dialog* ui;
    ApWebFrameTalker* webFrameTalker = nullptr;
    ApCommandChannel* channel = nullptr;
    QTranslator translator;
};
