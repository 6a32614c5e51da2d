#pragma once
#include <QCryptographicHash>
#include <QString>
#include <QThread>

#include <atomic>

// Computes the digest of one file per start and reports it as upper-case hexadecimal text.
class ApFileHashThread : public QThread
{
    Q_OBJECT
public:
    explicit ApFileHashThread(QObject* parent = nullptr);
    ~ApFileHashThread() override;

    // Only while idle.
    void setParams(QCryptographicHash::Algorithm algorithm, const QByteArray& nativePath);
    // Ends a run between two blocks; a stopped run reports nothing.
    void requestStop();

signals:
    void hashState(int state, const QString& hash);
    void hashProgress(int currentProgress, int maxProgress);

protected:
    void run() override;

private:
    QCryptographicHash::Algorithm hashAlgorithm = QCryptographicHash::Md5;
    QByteArray nativePath; // the file name's bytes, as the system knows it
    std::atomic_bool m_stop{false};
};
