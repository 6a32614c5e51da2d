#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

class QLocalSocket;

// The local socket through which another program hands a helper program a job. The name is
// derived from the program's path and the user; only the user's own processes can connect.
class ApCommandChannel : public QObject
{
    Q_OBJECT
public:
    // Receives the argument of a message with the program's command word; returns whether
    // the connection is to be closed.
    using Handler = std::function<bool(const QString& argument)>;

    ApCommandChannel(const QString& programName, const QString& commandWord, Handler handler,
                     QObject* parent = nullptr);
    // For tests that stand in for another program's executable.
    ApCommandChannel(const QString& programName, const QString& executablePath,
                     const QString& commandWord, Handler handler, QObject* parent = nullptr);
    ~ApCommandChannel() override;

    bool isListening() const;
    QString serverName() const { return m_serverName; }

private:
    void start();
    void acceptConnections();
    void readCommand(QLocalSocket* socket);
    void release(QLocalSocket* socket);

    QString m_serverName;
    QString m_commandWord;
    Handler m_handler;
    QLocalServer m_server;
};
