/*
 * Turns the runner's argument list into a RunnerOptions value and holds the help text. Parsing is
 * one pass from left to right in which options and positional arguments may be mixed, and the
 * first error ends it. Options that are not given keep the defaults of the struct. Script and
 * target are filled only on the last path, so a caller has to look at error, help and serve before
 * using them.
 */
#include "runner_options.h"

#include <QStringList>

QString runnerHelpText()
{
    return QStringLiteral(
        "Usage: vorla-scriptrun [options] SCRIPT URL\n"
        "       vorla-scriptrun [options] --search SCRIPT WORDS\n"
        "\n"
        "Runs one site script against one page URL, as Vorla does, in this process under\n"
        "operating-system limits (address space, processor time, open files, file size) and\n"
        "without a controlling terminal. The script is loaded first; a script that is not\n"
        "accepted is reported. On success the answer is written to standard output as one\n"
        "JSON object (title, URL, extension, isAudioFile, needLogin, cookies, headers,\n"
        "userAgent; with --search: summary and items) and the exit status is 0. Otherwise the\n"
        "reason goes to standard error and the exit status is 1 (2 for a wrong command line;\n"
        "3, 5 or 6 when the memory limit, a regular expression nested too deeply or too many\n"
        "open requests ended the process inside the script engine).\n"
        "\n"
        "Options:\n"
        "  --search            run the script's searchVideos with the key words instead\n"
        "  --page N            the page of search results (default 1)\n"
        "  --time-limit S      seconds of script code (default 60; waits for pages do not count)\n"
        "  --run-limit S       seconds the whole run may take (default 600)\n"
        "  --memory-limit MIB  memory the script may use (default 512)\n"
        "  --serve             answer one request of Vorla on standard input and output\n"
        "  -h, --help          show this text\n"
        "\n"
        "Example:\n"
        "  vorla-scriptrun --time-limit 5 vorlademo.js \"http://127.0.0.1:8765/vrl/pub/demo/watch?v=Cats_Dogs\"\n");
}

RunnerOptions parseRunnerOptions(const QStringList& arguments)
{
    RunnerOptions options;
    QStringList positional;
    // Element 0 is the program name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        // Takes the argument after the current one by advancing i, so the loop does not see the
        // value again as a positional argument. On failure it sets options.error and returns 0;
        // the check at the end of the loop body then stops the parsing. With scale 1000, "2.5"
        // becomes 2500.
        const auto number = [&](double scale, const char* name) -> qint64 {
            bool ok = false;
            const double value = i + 1 < arguments.size() ? arguments.at(++i).toDouble(&ok) : 0;
            // With no argument left, ok stays false, so a missing value and a malformed one give
            // the same message.
            if (!ok || value <= 0 || value * scale > 1e15) {
                options.error = QStringLiteral("%1 needs a positive number").arg(QLatin1String(name));
                return 0;
            }
            return qint64(value * scale);
        };
        // The test for a leading dash has to stay after the known names, or it would refuse them
        // too. A lone "-" is positional. Time limits are capped at INT_MAX: 3000000 seconds would
        // be 3000000000 ms and becomes 2147483647.
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help"))
            options.help = true;
        else if (arg == QLatin1String("--serve"))
            options.serve = true;
        else if (arg == QLatin1String("--search"))
            options.search = true;
        else if (arg == QLatin1String("--page"))
            options.page = int(number(1, "--page"));
        else if (arg == QLatin1String("--time-limit"))
            options.timeLimitMs = int(qMin<qint64>(number(1000, "--time-limit"), INT_MAX));
        else if (arg == QLatin1String("--run-limit"))
            options.runLimitMs = int(qMin<qint64>(number(1000, "--run-limit"), INT_MAX));
        else if (arg == QLatin1String("--memory-limit"))
            options.memoryLimit = number(1024.0 * 1024, "--memory-limit");
        else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
            options.error = QStringLiteral("unknown option %1").arg(arg);
        else
            positional.append(arg);
        if (!options.error.isEmpty())
            return options;
    }
    // Neither mode needs a script or target. The whole line has been parsed by now, so an unknown
    // option after --help is still an error.
    if (options.help || options.serve)
        return options;
    // Several key words must come as one quoted argument; unquoted, "demo.js cats dogs" counts as
    // three and is refused.
    if (positional.size() != 2) {
        options.error = QStringLiteral("give one script and one URL (or key words); see --help");
        return options;
    }
    options.script = positional.at(0);
    options.target = positional.at(1);
    return options;
}
