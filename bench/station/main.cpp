// velkor-station-bench: the real window (offscreen) with a radio and a rotator set, each a
// hamlib daemon with its dummy device on 127.0.0.1 (rigctld -m 1, rotctld -m 1) reached through
// hamlib's network model, both polled every second. It prints, for each phase, the longest
// stall of the window's event loop as a 5 ms timer sees it (the time between two ticks less
// the interval), how many ticks it saw, and what the title shows at the phase's end:
//   polled      SECONDS of both devices answering, while another program (rigctl) sets the
//               radio's frequency every second
//   stopped     SECONDS after rotctld is killed (the rotator fails, is tried again, fails)
//   restarted   SECONDS after rotctld is started again on the same port (it is found again)
//
//   velkor-station-bench [SECONDS]   (default 8)
#include "desktop/desktop_platform.h"
#include "stand_ins/recording_ports.h"
#include "ui/window/w_principal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace velkor;

constexpr int kTickMs = 5;

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool StartDaemon(QProcess& process, const QString& program, quint16 port) {
    process.start(program, {"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port)});
    if (!process.waitForStarted(5000)) {
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(100)) {
            return true;
        }
        QThread::msleep(50); // before the measuring starts
    }
    return false;
}

// Runs the event loop for seconds, with during() called every second, and prints the phase.
void Phase(const char* name, int seconds, QWidget& window, const std::function<void()>& during) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    long ticks = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last - kTickMs);
        last = now;
        ++ticks;
    });
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, during);
    ticker.start(kTickMs);
    second.start(1000);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("%-10s longest stall %3lld ms over %d s (%ld ticks of %d ms); title: %s\n", name,
                static_cast<long long>(longest), seconds, ticks, kTickMs,
                window.windowTitle().toStdString().c_str());
    std::fflush(stdout);
}

int Run(int seconds) {
    QProcess rigctld;
    QProcess rotctld;
    const quint16 radioPort = FreePort();
    const quint16 rotatorPort = FreePort();
    if (!StartDaemon(rigctld, "rigctld", radioPort) ||
        !StartDaemon(rotctld, "rotctld", rotatorPort)) {
        std::fprintf(stderr, "velkor-station-bench: rigctld or rotctld did not start "
                             "(libhamlib-utils)\n");
        return 1;
    }
    QTemporaryDir folder;
    std::ofstream(folder.filePath("VelkorClient.ini").toStdString(), std::ios::binary)
        << "[LOGIN]\r\nLocator=JO22\r\n[STATION]\r\nRadioModel=2\r\nRadioPort=127.0.0.1:"
        << radioPort << "\r\nRotatorModel=2\r\nRotatorPort=127.0.0.1:" << rotatorPort << "\r\n";
    const std::filesystem::path folderPath = folder.path().toStdString();
    DesktopPlatform desktop(folderPath, SettingsLocation{folderPath});
    stand_ins::MemoryCredentialStore credentials("pw");
    stand_ins::CountingSoundPlayer sound;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    const auto platform = desktop.Platform({.credentials = &credentials,
                                            .sound = &sound,
                                            .messages = &messages,
                                            .exit = &exit,
                                            .reconnectSecond = std::chrono::milliseconds(0)});
    WPrincipal window(platform->Window());
    window.resize(900, 700);
    window.show();

    int tunes = 0;
    auto tuneEachSecond = [&] {
        // Another program sharing the radio turns its dial; not waited for.
        QProcess::startDetached("rigctl",
                                {"-m", "2", "-r", QStringLiteral("127.0.0.1:%1").arg(radioPort),
                                 "F", QString::number(144300000 + 1000 * (++tunes % 10))});
    };
    Phase("polled", seconds, window, tuneEachSecond);
    rotctld.kill();
    rotctld.waitForFinished(5000);
    Phase("stopped", seconds, window, [] {});
    if (!StartDaemon(rotctld, "rotctld", rotatorPort)) {
        std::fprintf(stderr, "velkor-station-bench: rotctld did not start again\n");
        return 1;
    }
    Phase("restarted", seconds, window, [] {});
    rigctld.kill();
    rotctld.kill();
    rigctld.waitForFinished(5000);
    rotctld.waitForFinished(5000);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
    return Run(seconds);
}
