// velkor-soak FOLDER SECONDS WARMUP_SECONDS: starts the real window from FOLDER (page file,
// sound, and a VelkorClient.ini that points at a running chat server), clicks Connect, lets the
// traffic run for SECONDS, and prints the resident memory after WARMUP_SECONDS and at the end,
// and how many chunks came. For bench/long_run.sh; the password is kept in memory only.
#include "connection/socket.h"
#include "platform/process_exit.h"
#include "platform/pulse_sound_player.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_message_box.h"
#include "platform/qt_sleeper.h"
#include "platform/qt_socket.h"
#include "platform/text_browser_view.h"
#include "settings/credential_store.h"
#include "ui/w_principal.h"
#include "ui/window_platform.h"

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

class MemoryCredentialStore final : public velkor::CredentialStore {
public:
    velkor::StoredPassword ReadPassword() override { return {true, password_}; }
    bool WritePassword(const std::string& password) override {
        password_ = password;
        return true;
    }

private:
    std::string password_ = "soak-password";
};

// The real socket, counting the reads that the chunk handler makes.
class CountingSocket final : public velkor::Socket {
public:
    explicit CountingSocket(velkor::Socket& socket) : socket_(socket) {}
    std::optional<velkor::Failure> Connect(const std::string& host, std::int32_t port) override {
        return socket_.Connect(host, port);
    }
    std::optional<velkor::Failure> SendData(const std::string& data) override {
        return socket_.SendData(data);
    }
    std::optional<std::string> GetData() override {
        ++reads;
        return socket_.GetData();
    }
    void Close() override { socket_.Close(); }
    void SetEvents(velkor::SocketEvents* events) override { socket_.SetEvents(events); }
    long reads = 0;

private:
    velkor::Socket& socket_;
};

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

    auto* browser = new QTextBrowser;
    velkor::TextBrowserView page(*browser);
    velkor::QtSocket realSocket;
    CountingSocket socket(realSocket);
    MemoryCredentialStore credentials;
    velkor::PulseSoundPlayer sound;
    velkor::QtMessageBox messages;
    velkor::ProcessExit exit;
    velkor::QtSleeper sleeper;
    velkor::QtEventPump events;
    velkor::WPrincipal window(velkor::WindowPlatform{page, *browser, socket, credentials, sound,
                                                     messages, exit, sleeper, events, folder,
                                                     velkor::SettingsLocation{folder},
                                                     std::chrono::milliseconds(100)});
    window.show();
    auto* connect = window.findChild<QPushButton*>("BConectar");
    Run(500);
    connect->click();
    Run(warmup * 1000);
    const long afterWarmup = ResidentKiB();
    const long readsAtWarmup = socket.reads;
    Run((seconds - warmup) * 1000);
    const long atEnd = ResidentKiB();
    std::printf(
        "chunks %ld (%ld at warm-up), resident KiB after warm-up %ld, at end %ld (%+.1f %%), "
        "status \"%s\"\n",
        socket.reads, readsAtWarmup, afterWarmup, atEnd,
        100.0 * static_cast<double>(atEnd - afterWarmup) / static_cast<double>(afterWarmup),
        qPrintable(window.findChild<QLabel*>("LEstado")->text()));
    // More than a tenth over the memory after the warm-up is growth, not noise.
    return atEnd * 10 > afterWarmup * 11 ? 3 : 0;
}
