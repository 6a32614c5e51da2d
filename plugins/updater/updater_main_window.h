#pragma once
#include "plugins/updater/ap_update_http.h"

#include <QMainWindow>
#include <QTranslator>

class ApPluginUpdater;
class QSharedMemory;

namespace Ui {
class MainWindow;
}

// The updater's hidden owner: runs one check and reports its outcome in the shared word,
// then ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr, int timeoutMs = ApUpdateHttp::kDefaultTimeoutMs);
    ~MainWindow() override;

    void startUpdate(const QString& productName, const QString& documentUrl, int runningVersion);
    ApPluginUpdater* updater() const { return pluginUpdater; }

signals:
    // The outcome is in the shared word and the window closed; the program may end.
    void reported();

private slots:
    void noPluginUpdateCallback();
    void hasPluginUpdateCallback();
    void pluginUpdateCancelledCallback();
    void errorMessageSignalCallback(const QString& message);

private:
    void report(qint32 value);

    Ui::MainWindow* ui;
    ApPluginUpdater* pluginUpdater;
    QSharedMemory* notifyMemory = nullptr;
    QTranslator translator;
};
