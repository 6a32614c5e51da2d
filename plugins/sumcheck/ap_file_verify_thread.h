#pragma once
#include <QCryptographicHash>
#include <QString>
#include <QThread>

#include <atomic>

// Computes the digest of one file per start and compares it with a known digest.
class ApFileVerifyThread : public QThread
{
    Q_OBJECT
public:
    explicit ApFileVerifyThread(QObject* parent = nullptr);
    ~ApFileVerifyThread() override;

    // Only while idle.
    void setParams(QCryptographicHash::Algorithm algorithm, const QByteArray& nativePath,
                   const QString& knownFileHash);
    // Ends a run between two blocks; a stopped run reports nothing.
    void requestStop();

signals:
    void verifyState(int state);
    void verifyProgress(int currentProgress, int maxProgress);

protected:
    void run() override;

private:
    QCryptographicHash::Algorithm hashAlgorithm = QCryptographicHash::Md5;
    QByteArray nativePath; // the file name's bytes, as the system knows it
    QString knownFileHash;
    std::atomic_bool m_stop{false};
};
