#pragma once
#include <QDialog>
#include <QString>
#include <QTranslator>

class ApFileHashThread;
class ApFileVerifyThread;
class QLabel;
class QMimeData;
class QProgressBar;
class QPushButton;

namespace Ui {
class Dialog;
}

// The file integrity verifier: "Verify File" checks a file against a typed digest,
// "Compute Hash" shows a file's digest. Each tab runs its work on a worker thread.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    void setVerifyFilePathName(const QString& path);

signals:
    void changed(const QMimeData* mimeData);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_fv_filepath_toolButton_clicked();
    void on_hg_filepath_toolButton_clicked();
    void on_fv_verify_pushButton_clicked();
    void on_hg_generate_pushButton_clicked();
    void on_help_toolButton_clicked();

    void verifyStateCallback(int state);
    void verifyProgressCallback(int current, int maximum);
    void hashStateCallback(int state, const QString& hash);
    void hashProgressCallback(int current, int maximum);

private:
    void showResult(QLabel* icon, QLabel* info, bool success, const QString& text);
    void showMissingInput(QLabel* info, const QString& text);
    QString chooseFile(const QString& caption, const QString& current);

    Ui::Dialog* ui;
    QString organization;
    QString applicationName;
    QString displayName;
    QString versionText;
    ApFileVerifyThread* verifyThread;
    ApFileHashThread* hashThread;
    QTranslator translator;
};
