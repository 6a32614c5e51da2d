#pragma once
// Command line of vorla-driver.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct DriverOptions
{
    enum Mode { HttpFtp, TorrentFile, Magnet };

    Mode mode = HttpFtp;
    QString url;         // HTTP/FTP
    QString savePath;    // HTTP/FTP: the target file; BitTorrent: the folder
    QStringList mirrors;
    QString referer;
    int connections = 5;
    int retries = -1;    // -1: leave the stored setting
    QString caFile;      // certificate authorities (PEM) trusted beside the system's
    QString torrentFile;
    QString magnet;      // link or bare info hash
    QList<QPair<QString, quint16>> peers;
    bool seed = false;
    QString configDir;   // empty: a temporary folder
    QString listen = QStringLiteral("127.0.0.1:0");
    bool networkServices = false;
    double timeoutSeconds = 0; // 0: none
    bool help = false;
};

// Parses the arguments (program name excluded). False with `error` set on a bad command line.
bool parseDriverOptions(const QStringList& args, DriverOptions& options, QString& error);

QString driverUsage();

// True when the text is an http://, https:// or ftp:// URL (scheme compared without case).
bool hasTransferScheme(const QString& url);
