#pragma once
#include <QJsonObject>
#include <QString>

class SiteScriptHost;

// Serves one request of the program on the runner's pipes: reads it, sets the limits,
// runs the script and writes its warnings, questions and answer as messages.
namespace RunnerService {

// Serves the request on standard input and output; the exit status of the process.
int serve();

// Runs one request for the script on the host and gives the "done" message.
QJsonObject runRequest(SiteScriptHost& host, const QJsonObject& request, const QString& script);

// A script's text from its bytes: one character per byte, up to the first NUL.
QString scriptText(const QByteArray& bytes);

// The run guard's limits from a request (absent ones keep the defaults).
void applyGuardLimits(const QJsonObject& request);

} // namespace RunnerService
