#pragma once
#include <QString>

// Why a load or run of a site script gave no video address: a limit it reached, its error, a
// runner that failed, or a run that ended well without one. The runner names the kind in its
// messages; the user is told in the program's own words, and what the script itself wrote is
// shown apart from them, marked as the script's.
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
        runnerFailed,    // the runner crashed, could not start or broke the protocol
        answerTooLarge,  // the runner's answer is longer than a message may be
        siteUnanswered,  // the run ended without an address after a page request failed
        noVideo,         // the run ended without an address, every page request answered
        noScript,        // no site script for the service, or one that is not accepted
        badAddress       // the run's address cannot be downloaded: detail holds it
    };
    Kind kind = none;
    QString detail;

    bool failed() const { return kind != none; }
    // One sentence for the user, translated; empty for none.
    QString userText() const;
    // What the script wrote that the user should see (its error, the address it gave), cleaned
    // (ApOutsideText) into one short line; empty when there is none. It is the script's: it is
    // shown apart from the program's own lines, never among them.
    QString scriptWords() const;
    // The program's line that goes before the script's words and names the script, translated;
    // empty when there are no words.
    QString scriptWordsLabel(const QString& scriptName) const;
    // The word that names a kind in the runner's messages, and back (none for an unknown one).
    static QString token(Kind kind);
    static Kind fromToken(const QString& token);
};
