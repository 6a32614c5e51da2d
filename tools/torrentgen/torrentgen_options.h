#pragma once
// Command line of vorla-torrentgen.
#include <QString>
#include <QStringList>

struct TorrentGenOptions
{
    int pieceSize = 0; // 0: the creation page's "Auto" rule
    bool privateFlag = false;
    QStringList trackers;
    QStringList webSeeds;
    QStringList nodes;
    QString comment;
    QString publisher;
    QString publisherUrl;
    QString source;
    QString torrent;
    bool help = false;
};

// Parses the arguments (program name excluded). False with `error` set on a bad command line.
bool parseTorrentGenOptions(const QStringList& args, TorrentGenOptions& options, QString& error);

QString torrentGenUsage();
