#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of a start: a link to load, or a start out of sight.
struct ApStartupArguments
{
    bool loadLink = false;
    bool hiddenStart = false;
    QString link; // set only with loadLink
};

// `arguments` as QCoreApplication::arguments() gives them: the program first.
// "/link-url" followed by a link loads that link whatever it is (further arguments are
// ignored); "/bg" as the only argument starts hidden; a single URL (http, https, ftp,
// magnet; prefix in any case) or the name of an existing file or folder is loaded.
ApStartupArguments parseStartupArguments(const QStringList& arguments);

// True when the text starts with one of the link prefixes the command line accepts.
bool hasStartupLinkPrefix(const QString& text);
