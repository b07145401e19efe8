// velkor-chat-sim: a scripted Velkor chat server on 127.0.0.1. See --help.
#include "chat_server.h"
#include "signal_watcher.h"
#include "sim_options.h"
#include "traffic_script.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

using namespace velkor::sim;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("velkor-chat-sim");

    int exitCode = 0;
    const auto options = ParseOptions(QCoreApplication::arguments(), exitCode);
    // No options means the program is done: ParseOptions has printed the help or an error and set
    // the matching exit code.
    if (!options) {
        return exitCode;
    }

    std::optional<TrafficScript> script = TrafficScript::BuiltIn();
    if (!options->transcriptFile.isEmpty()) {
        script = TrafficScript::FromFile(options->transcriptFile, options->loop);
        if (!script) {
            std::fprintf(stderr, "cannot read the transcript %s\n",
                         qPrintable(options->transcriptFile));
            return 2;
        }
    }

    // Sessions keep references to the options and the script, so both are declared before the
    // server and outlive it.
    ChatServer server(*options, *script, [&] {
        if (options->once) {
            QCoreApplication::quit();
        }
    });
    QString error;
    if (!server.Listen(error)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d: %s\n", options->port,
                     qPrintable(error));
        return 1;
    }
    // The first line is for scripts and tests that start the simulator on port 0.
    std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.Port()));
    // Output to a pipe is buffered in blocks, and exec() below does not return until the end;
    // without the flush a waiting test would not see the port.
    std::fflush(stdout);

    // Declared after the server, so it is destroyed first and no signal can call into a server
    // that is gone.
    SignalWatcher sigusr1([&] { server.FaultAll(options->onSignal); });
    if (options->exitAfterSeconds > 0) {
        // The timer counts milliseconds. Zero is kept out above because it would quit at once
        // instead of never.
        QTimer::singleShot(options->exitAfterSeconds * 1000, &app, &QCoreApplication::quit);
    }
    return QCoreApplication::exec();
}
