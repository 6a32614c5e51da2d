/*
 * Maps a failure kind to the texts shown and sent for it. The translated sentence comes from the
 * kind alone. The script's own text is taken from the detail field, and only for the two kinds
 * that carry one. Messages name a kind by its entry in a table indexed by the enum value, and the
 * same table is searched to turn a received word back into a kind.
 */
#include "scripting/script_failure.h"

#include "core/ap_outside_text.h"
#include "core/gui/ap_left_to_right_text.h"
#include "scripting/script_runner_protocol.h"

#include <QCoreApplication>

namespace {

// Indexed by Kind, so the entries must keep the order of the enum: regExpNesting has the value 6
// and entry 6 is "nesting". The first entry stands for none.
const char* const tokens[] = {"",        "time",    "runTime",  "cpu",  "memory",  "requests",
                              "nesting", "error",   "size",     "aborted", "runner", "answerSize",
                              "site",    "noVideo", "noScript", "address"};
// This compares only the number of entries, so two swapped tokens pass it. It takes badAddress for
// the last kind, as the loop in fromToken() does; a kind added after badAddress needs both places
// changed.
static_assert(sizeof(tokens) / sizeof(*tokens) == ScriptFailure::badAddress + 1, "one token per kind");

// A script's text is its own: one line, and not a page of it.
QString shortLine(const QString& text)
{
    return ApOutsideText::cleanedShort(text, 200);
}

} // namespace

QString ScriptFailure::userText() const
{
    // There is no default branch, so a compiler that checks switches over enums can report a kind
    // without a sentence.
    switch (kind) {
    case none:
        return QString();
    case timeLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script ran longer than its time limit.");
    case runTimeLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script did not finish within its run time limit.");
    case processorTime:
        return QCoreApplication::translate("ScriptFailure", "The site script used more processor time than allowed.");
    case memoryLimit:
        return QCoreApplication::translate("ScriptFailure", "The site script used more memory than allowed.");
    case tooManyRequests:
        return QCoreApplication::translate("ScriptFailure", "The site script opened too many requests.");
    case regExpNesting:
        return QCoreApplication::translate("ScriptFailure", "The site script's regular expression is too deeply nested.");
    case scriptError:
        return QCoreApplication::translate("ScriptFailure", "The site script stopped with an error.");
    case tooLarge:
        // The division drops any fraction: a cap of 1.5 MiB would be shown as 1.
        return QCoreApplication::translate("ScriptFailure", "The site script is larger than %1 MiB.")
            .arg(ScriptRunnerProtocol::maxScriptBytes / (1024 * 1024));
    case aborted:
        return QCoreApplication::translate("ScriptFailure", "The site script was stopped.");
    case runnerFailed:
        return QCoreApplication::translate("ScriptFailure", "The site script runner failed.");
    case answerTooLarge:
        return QCoreApplication::translate("ScriptFailure", "The site script's answer is larger than %1 MiB.")
            .arg(ScriptRunnerProtocol::maxMessageBytes / (1024 * 1024));
    case siteUnanswered:
        return QCoreApplication::translate("ScriptFailure", "The video site did not answer the site script.");
    case noVideo:
        return QCoreApplication::translate("ScriptFailure", "The site script found no video on this page.");
    case noScript:
        return QCoreApplication::translate("ScriptFailure", "There is no usable site script for this video site.");
    case badAddress:
        return QCoreApplication::translate("ScriptFailure", "The site script gave an address that cannot be downloaded.");
    }
    return QString();
}

QString ScriptFailure::scriptWords() const
{
    // For the other kinds the detail is withheld even if it is filled.
    if (kind != scriptError && kind != badAddress)
        return QString();
    return shortLine(detail);
}

QString ScriptFailure::scriptWordsLabel(const QString& scriptName) const
{
    // Tests the cleaned words rather than the kind, so a label never stands above an empty line.
    if (scriptWords().isEmpty())
        return QString();
    // The name reads as it is written inside a right-to-left sentence too: a "-" or digits at
    // its start stay there.
    return QCoreApplication::translate("ScriptFailure", "From the site script %1:")
        .arg(ApLeftToRight::run(ApOutsideText::cleaned(scriptName)));
}

QString ScriptFailure::token(Kind kind)
{
    // The index is not range-checked: kind must be one of the enumerators.
    return QLatin1String(tokens[kind]);
}

ScriptFailure::Kind ScriptFailure::fromToken(const QString& token)
{
    // The match is exact and case-sensitive. The search starts after none, so a result of none
    // means the word was not recognised, and failed() is false for it.
    for (int kind = timeLimit; kind <= badAddress; ++kind) {
        if (token == QLatin1String(tokens[kind]))
            return Kind(kind);
    }
    return none;
}
