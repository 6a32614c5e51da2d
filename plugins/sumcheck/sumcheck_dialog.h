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
    // A path from the command line, as its bytes: the fields show it decoded, and the file
    // is opened by the bytes while the field still shows that text.
    void setVerifyFileNativePath(const QByteArray& nativePath);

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
    // The bytes to open for a field's text; empty (with the message shown under `info`) when
    // the text names no file because a name that is not valid text was decoded into it.
    QByteArray nativePathFor(const QString& text, QLabel* info);

    Ui::Dialog* ui;
    QString organization;
    QString applicationName;
    QString displayName;
    QString versionText;
    ApFileVerifyThread* verifyThread;
    ApFileHashThread* hashThread;
    QTranslator translator;
    QByteArray m_argumentPath;
    QString m_argumentText;
};
