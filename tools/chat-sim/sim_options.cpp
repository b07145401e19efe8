/*
 * Turns the command line into a SimOptions, or prints a message and gives up with an exit code.
 * ParseOptions registers the options, lets Qt split the arguments, then deals in turn with syntax
 * errors, help, stray words and the values. ReadCount checks the whole-number options against a
 * lower bound; port, rate and signal kind get further checks after it. The value checks share one
 * ok flag and one error text, so the first bad value is the one reported. Defaults come from the
 * initialisers in SimOptions, which stay in place for options not given.
 */
#include "sim_options.h"

#include <QCommandLineParser>
#include <cstdio>

namespace velkor::sim {
namespace {

const char* const kDescription =
    "A Velkor chat server on 127.0.0.1 for the demo, the tests and the benchmarks.\n"
    "It greets each connection, asks \"login: \" and \"Password: \", then sends chat lines,\n"
    "DX spots and notices from a built-in script or a transcript file, echoes what the user\n"
    "sends as a chat line, answers the chat commands, and on request closes or drops the\n"
    "connection. The first line on stdout is \"listening on 127.0.0.1:PORT\".";

// Leaves value alone and succeeds when the option is absent, so the caller's default survives. The
// minimum itself is allowed: with a minimum of 1, "1" passes and "0" is refused. Text such as
// "1.5", an empty value or a number too big for int fails in toInt.
bool ReadCount(const QCommandLineParser& parser, const QString& name, int minimum, int& value,
               QString& error) {
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    const int read = parser.value(name).toInt(&ok);
    // ok has to be tested as well as the minimum: toInt gives 0 for bad text, which would pass
    // where the minimum is 0.
    if (!ok || read < minimum) {
        // The typed text is filled in last, so a "%2" inside it is not taken as the place of a
        // later argument.
        error = QStringLiteral("--%1 needs a whole number of at least %2, not \"%3\"")
                    .arg(name)
                    .arg(minimum)
                    .arg(parser.value(name));
        return false;
    }
    value = read;
    return true;
}

} // namespace

// exitCode is written only on the paths that return nullopt: 0 after help, 2 after an error. On
// success it keeps what the caller put there.
std::optional<SimOptions> ParseOptions(const QStringList& arguments, int& exitCode) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    parser.addHelpOption();
    using O = QCommandLineOption;
    // An option with a value name as its last argument takes a value; one without is a plain flag.
    // The names must match the strings used with ReadCount, isSet and value below, as the compiler
    // does not check them. The defaults told in the texts are words only: a changed default has to
    // be changed in SimOptions too.
    parser.addOptions({
        O("port", "Port on 127.0.0.1 to listen on; 0 takes any free port (default 7300).", "N"),
        O("callsign", "Let in only this callsign (any letter case); default: any.", "CALL"),
        O("password", "Let in only with this password; default: any.", "PASS"),
        O("transcript",
          "Send the lines of this file (CR LF added) instead of the built-in "
          "script; it plays once unless --loop.",
          "FILE"),
        O("loop", "Play the traffic again from the top at its end (the built-in script "
                  "always loops)."),
        O("rate",
          "Traffic writes per second after the login, each of --merge lines; 0 "
          "sends none (default 1).",
          "R"),
        O("burst", "Send N traffic lines at once right after the login.", "N"),
        O("lines", "Send no more than N traffic lines per connection; 0: no limit.", "N"),
        O("merge", "Join N traffic lines into one write (default 1).", "N"),
        O("split", "Cut every traffic write into pieces of at most N bytes.", "N"),
        O("split-gap-ms", "Pause between the pieces of a split write (default 50).", "MS"),
        O("close-after", "Close the connection after N traffic lines.", "N"),
        O("drop-after",
          "After N traffic lines send half of the next one, then drop the "
          "connection with a reset.",
          "N"),
        O("long-line",
          "Right after the login, send one chat line of N bytes with no line end "
          "before the other traffic.",
          "N"),
        O("silent", "Accept connections and never send anything, not even the login prompt."),
        O("on-signal", "What SIGUSR1 does to every connection: close or drop (default drop).",
          "close|drop"),
        O("max-clients", "Connections served at once; more are turned away (default 4).", "N"),
        O("once", "Exit when the first connection ends."),
        O("exit-after", "Exit after S seconds; 0: never (default).", "S"),
        O("verbose", "Log connections, received lines and traffic lines sent to stderr."),
        O("bare-login-prompt",
          "Send the login prompt \"login: \" in a write of its own, a moment after the "
          "welcome text."),
        O("full",
          "After the first connection, turn the next N away as full (\"Too many users, "
          "please try again later.\" and a close), as a server does after a restart.",
          "N"),
        O("drop-after-login",
          "Right after each login send one chat line, then reset the connection 0.3 s later."),
    });
    // parse() reports back where process() would print and exit by itself, so the caller keeps
    // control of the ending. It skips the first argument as the program's name.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        exitCode = 2;
        return std::nullopt;
    }
    // With parse() the help option is merely recorded, so the text is printed here. An unknown
    // option next to --help has already ended in an error above, while a stray word next to it
    // still gets the help.
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "unexpected argument \"%s\"; see --help\n",
                     qPrintable(parser.positionalArguments().first()));
        exitCode = 2;
        return std::nullopt;
    }

    SimOptions options;
    QString error;
    // The chain stops at the first failure, so error holds one message: "--port x --merge 0"
    // complains of the port. The minimum is 1 for merge and max-clients, and 0 for the others.
    bool ok = ReadCount(parser, "port", 0, options.port, error) &&
              ReadCount(parser, "burst", 0, options.burst, error) &&
              ReadCount(parser, "lines", 0, options.lines, error) &&
              ReadCount(parser, "merge", 1, options.merge, error) &&
              ReadCount(parser, "split", 0, options.split, error) &&
              ReadCount(parser, "split-gap-ms", 0, options.splitGapMs, error) &&
              ReadCount(parser, "close-after", 0, options.closeAfter, error) &&
              ReadCount(parser, "drop-after", 0, options.dropAfter, error) &&
              ReadCount(parser, "long-line", 0, options.longLine, error) &&
              ReadCount(parser, "max-clients", 1, options.maxClients, error) &&
              ReadCount(parser, "exit-after", 0, options.exitAfterSeconds, error) &&
              ReadCount(parser, "full", 0, options.fullFor, error);
    // ReadCount knows no upper bound: 65536 gets through it and is stopped here.
    if (ok && options.port > 65535) {
        error = "--port must be 0 to 65535";
        ok = false;
    }
    if (ok && parser.isSet("rate")) {
        options.rate = parser.value("rate").toDouble(&ok);
        if (!ok || options.rate < 0 || options.rate > 100000) {
            error = "--rate needs a number from 0 to 100000";
            ok = false;
        }
    }
    if (ok && parser.isSet("on-signal")) {
        const QString kind = parser.value("on-signal");
        // The comparison is exact, so "Close" is refused. The line below then stores Drop for the
        // bad word, but the !ok return keeps that from reaching the caller.
        ok = kind == "close" || kind == "drop";
        options.onSignal = kind == "close" ? FaultKind::Close : FaultKind::Drop;
        if (!ok) {
            error = "--on-signal takes close or drop";
        }
    }
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        exitCode = 2;
        return std::nullopt;
    }
    // isSet is asked first because value() gives an empty string for an absent option; stored,
    // that would be a required callsign instead of none required.
    if (parser.isSet("callsign")) {
        options.callsign = parser.value("callsign");
    }
    if (parser.isSet("password")) {
        options.password = parser.value("password");
    }
    // No isSet test is needed here: the empty string of an absent option is what SimOptions uses
    // for the built-in script.
    options.transcriptFile = parser.value("transcript");
    options.loop = parser.isSet("loop");
    options.once = parser.isSet("once");
    options.verbose = parser.isSet("verbose");
    options.silent = parser.isSet("silent");
    options.bareLoginPrompt = parser.isSet("bare-login-prompt");
    options.dropAfterLogin = parser.isSet("drop-after-login");
    return options;
}

} // namespace velkor::sim
