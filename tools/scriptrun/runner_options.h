#pragma once
#include <QString>

// The command line of vorla-scriptrun.
struct RunnerOptions
{
    bool help = false;
    bool serve = false;
    bool search = false;
    QString script;
    QString target; // the page URL, or the key words of a search
    int page = 1;
    int timeLimitMs = 0;  // 0: the default
    int runLimitMs = 0;
    qint64 memoryLimit = 0;
    QString error; // why the command line is refused
};

RunnerOptions parseRunnerOptions(const QStringList& arguments);
QString runnerHelpText();
