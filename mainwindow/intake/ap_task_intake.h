#pragma once
// Link intake: every way a link, torrent file or local path becomes a task (the start-up and
// file-open links, the local socket, the clipboard, drops, the menu entries and the silent
// hand-offs). Each is classified by ApIntakeRules, opens the new-task dialog or a silent
// set-up, and ends in one tail: admission, then the supervisor or the removal of the record.
#include "engine/ap_globals.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class ApTaskIntakeHost;
class QLocalServer;
class QLocalSocket;
class QMimeData;
class QTimer;

class ApTaskIntake : public QObject
{
    Q_OBJECT

public:
    ApTaskIntake(ApTaskIntakeHost& host, QLocalServer& server, QObject* parent = nullptr);
    ~ApTaskIntake() override;

    // The start-up link, file-open events and links from the local socket.
    void takeLink(const QString& link);
    void takeClipboardChange();
    // Each dropped URL (a local file as its path) or, without URLs, the dropped text.
    void takeDrop(const QMimeData* data);

    // The menu entries.
    void httpFtpAction();
    void torrentUrlAction();
    void magnetAction();
    void torrentFileAction();
    void createTorrentAction();

    // The silent hand-offs of web pages and the torrent generator.
    void downloadHttpFtpSilent(const QString& fileUrl, const QString& fileName,
                               ApGlobals::Vrl::ConvertType convertType);
    void downloadBtSilent(const QString& torrentUrl);
    void seedGeneratedTorrent(bool seedingFlag, const QString& torrentPathName, int superSeedingFlag);

    // The local server's new connections, and a connection that has data.
    void acceptConnections();
    void readConnection(QLocalSocket* socket);

    // The texts one drop hands over, in order.
    static QStringList dropTexts(const QMimeData* data);

private:
    bool dialogInUse() const;
    // Opens the new-task dialog for one link and runs the tail when it wrote a record.
    void openDialog(ApGlobals::Ui::TaskType type, const QString& text, bool setsBusy = false);
    // The common tail after a use of the dialog or a set-up wrote the record `taskKey`.
    void admit(const QString& taskKey);
    // A menu entry: the dialog of `type` with what the clipboard offers it, the busy flag set.
    void menuAction(ApGlobals::Ui::TaskType type, QString (*startingText)(const QString& clipboard));
    // Opens what a classified link asks for, or keeps it while the dialog is in use.
    void run(int route, const QString& link);
    void takeDeferredLink();
    void takeMessage(QLocalSocket* socket, const QString& command, const QString& argument);

    ApTaskIntakeHost& m_host;
    QLocalServer& m_server;
    QList<QPair<int, QString>> m_deferredLinks; // route and link
    QTimer* m_deferredLinkTimer = nullptr;
    // The connections open now, oldest first; closed ones turn null.
    QList<QPointer<QLocalSocket>> m_connections;
};
