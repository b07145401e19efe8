// velkor-soak FOLDER SECONDS WARMUP_SECONDS: starts the real window from FOLDER (page file,
// sound, and a VelkorClient.ini that points at a running chat server), clicks Connect, lets the
// traffic run for SECONDS, and prints the resident memory after WARMUP_SECONDS and at the end,
// and how many chunks came. For bench/long_run.sh; the password is kept in memory only.
#include "desktop/desktop_platform.h"
#include "stand_ins/observed_socket.h"
#include "stand_ins/recording_ports.h"
#include "ui/window/w_principal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

void Run(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: velkor-soak FOLDER SECONDS WARMUP_SECONDS\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int seconds = std::atoi(argv[2]);
    const int warmup = std::atoi(argv[3]);

    velkor::DesktopPlatform desktop(folder, velkor::SettingsLocation{folder});
    // The real socket, counting the reads that the chunk handler makes.
    velkor::stand_ins::ObservedSocket socket(desktop.RealSocket());
    long reads = 0;
    socket.onRead = [&reads](const std::optional<std::string>&) { ++reads; };
    velkor::stand_ins::MemoryCredentialStore credentials("soak-password");
    const auto platform = desktop.Platform({.socket = &socket,
                                            .credentials = &credentials,
                                            .connectButtonsDelay = std::chrono::milliseconds(100)});
    velkor::WPrincipal window(platform->Window());
    window.show();
    auto* connect = window.findChild<QPushButton*>("BConectar");
    Run(500);
    connect->click();
    Run(warmup * 1000);
    const long afterWarmup = ResidentKiB();
    const long readsAtWarmup = reads;
    Run((seconds - warmup) * 1000);
    const long atEnd = ResidentKiB();
    std::printf(
        "chunks %ld (%ld at warm-up), resident KiB after warm-up %ld, at end %ld (%+.1f %%), "
        "status \"%s\"\n",
        reads, readsAtWarmup, afterWarmup, atEnd,
        100.0 * static_cast<double>(atEnd - afterWarmup) / static_cast<double>(afterWarmup),
        qPrintable(window.findChild<QLabel*>("LEstado")->text()));
    // More than a tenth over the memory after the warm-up is growth, not noise.
    return atEnd * 10 > afterWarmup * 11 ? 3 : 0;
}
