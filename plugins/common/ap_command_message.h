#pragma once
#include <QByteArray>
#include <QString>

// One read of the command channel: "{" + command + "=>[vrl]@" + argument + "}".
struct ApCommandMessage
{
    enum class Kind {
        Incomplete, // no brace pair: nothing is done and the connection stays open
        Rejected,   // too few parts or another command word: the connection is closed
        Command,    // the program's command with its argument
    };
    Kind kind = Kind::Incomplete;
    QString argument;

    // Parses the bytes of one read by themselves; the text ends at the first zero byte.
    static ApCommandMessage parse(const QByteArray& data, const QString& commandWord);
};
