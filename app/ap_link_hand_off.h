#pragma once
// A start that finds another instance running hands its link over the local socket and ends.
#include "app/ap_startup_arguments.h"

#include <QByteArray>
#include <QString>

class QTextStream;

// The text sent for a link: an existing file as its absolute path, "}" in a URL
// percent-encoded. False (with the reason) for a link the message cannot carry.
bool linkForHandOff(const QString& link, QString& handedLink, QString* error);

// "{link-url=>[vrl]@<link>}" in UTF-8.
QByteArray linkHandOffMessage(const QString& handedLink);
// Asks the running instance to bring its window to the front.
QByteArray raiseWindowMessage();

// Connects to the running instance under `serverName`, retrying until `timeoutMs` have
// passed, checks that it runs as this user, sends the link (or, for a start without
// arguments, asks it to show its window) and waits for its answer. Returns the exit code of
// this start: 0 when the running instance kept the link or there was none, 1 (with the
// reason on `err`) otherwise.
int handOffToRunningInstance(const ApStartupArguments& arguments, const QString& serverName, int timeoutMs,
                             QTextStream& out, QTextStream& err);
