#pragma once
#include <QString>

// Why a load or run of a site script gave no answer of the script's own: a limit it reached,
// its error, or a runner that failed. The runner names the kind in its messages; the user is
// told in the program's own words.
struct ScriptFailure
{
    enum Kind {
        none,
        timeLimit,       // script code ran past its time
        runTimeLimit,    // the whole run took too long
        processorTime,   // the runner's processor time ran out
        memoryLimit,
        tooManyRequests, // no file descriptor left for another request
        regExpNesting,
        scriptError,     // the script threw: detail holds its error
        tooLarge,        // the script file is over the size cap
        aborted,
        runnerFailed     // the runner crashed, could not start or broke the protocol
    };
    Kind kind = none;
    QString detail;

    bool failed() const { return kind != none; }
    // One sentence for the user, translated; empty for none.
    QString userText() const;
    // The word that names a kind in the runner's messages, and back (none for an unknown one).
    static QString token(Kind kind);
    static Kind fromToken(const QString& token);
};
