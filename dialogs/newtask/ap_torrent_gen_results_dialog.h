#pragma once
// The window that runs one torrent generation: progress, then the new torrent's info hash
// and magnet link, and the choice to seed it.
#include "engine/ap_globals.h"

#include <QDialog>

namespace Ui {
class ApTorrentGenResultsDialog;
}
class ApGenerateTorrentThread;

class ApTorrentGenResultsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ApTorrentGenResultsDialog(QWidget* parent = nullptr);
    // Stops a running generation and waits for the thread: nothing is written then.
    ~ApTorrentGenResultsDialog() override;

    // The record of the next generation; not owned.
    void setParams(ApGlobals::Vrl::NewTorrentParams* params);
    // Resets the window, shows it and starts the generation. Refused (false) while a
    // generation runs: one record and one thread serve one generation at a time.
    bool showTorrentGenDialog();
    void initTorrentGenResultsDialog();
    // True from the start of a generation until its outcome is shown.
    bool isGenerating() const { return m_generating; }
    ApGenerateTorrentThread* generatorThread() const { return m_thread; }

signals:
    void finishGeneratingTorrent(bool seedingFlag, const QString& torrentPathName, int superSeedingFlag);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void updateTorrentGenerationProgressCallback(int currentPieceIndex, int totalPiecesNum);
    void generatingThreadDoneCallback();
    void on_openfolder_pushButton_clicked();
    void on_finish_pushButton_clicked();

private:
    void showFailure(const QString& reason);

    ApGlobals::Vrl::NewTorrentParams* m_params = nullptr;
    Ui::ApTorrentGenResultsDialog* ui = nullptr;
    ApGenerateTorrentThread* m_thread = nullptr;
    bool m_generating = false;
    int m_superSeedingFlag = 0;
};
