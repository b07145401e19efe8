// velkor-burst-bench: one burst of chat traffic from velkor-chat-sim into the real window, or
// into a reader that only counts bytes. It logs in, takes the burst, and prints one line of
// figures once the burst's last line is shown: the time from the first byte of traffic, the
// CPU seconds spent meanwhile, the peak resident memory, and the longest stall of the event
// loop as a 10 ms timer sees it, and the resident memory 1.5 s after the burst. bench/burst.sh
// and bench/long_line.sh run it.
//
//   velkor-burst-bench --port P --marker TEXT --design pieces|whole|count [--spots open|closed]
//   velkor-burst-bench --port P --marker TEXT --design typing --wait-for-sound ON|OFF
//
// --spots open shows the DX spots window (F2) before the burst; by default it stays closed.
// --design typing: while the server's traffic (watch hits, with the real warning sound) goes
// on, a line is typed and sent every 300 ms as a key press would, queued behind what the event
// loop has to do; it prints how long each took from the press to the socket, once 20 went out.
// bench/typing.sh runs it.
#include "desktop/desktop_platform.h"
#include "stand_ins/observed_socket.h"
#include "stand_ins/recording_ports.h"
#include "ui/spots/spots_window.h"
#include "ui/window/w_principal.h"
#include "whole_render_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace velkor;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The resident memory now, from /proc (0 where there is none).
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

constexpr int kSettleMs = 1500;

// From the first byte of traffic to the last line shown.
class Measure {
public:
    void FirstByte() {
        if (started_) {
            return;
        }
        started_ = true;
        clock_.start();
        cpuAtStart_ = CpuSeconds();
        lastTick_ = 0;
        ticker_.setInterval(10);
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longestStallMs_ = std::max(longestStallMs_, now - lastTick_ - 10);
            lastTick_ = now;
        });
        ticker_.start();
    }
    void Shown(const char* design) {
        if (!started_ || done_) {
            return;
        }
        done_ = true;
        const qint64 now = clock_.elapsed();
        longestStallMs_ = std::max(longestStallMs_, now - lastTick_ - 10);
        const double cpu = CpuSeconds() - cpuAtStart_;
        const double peak = PeakMegabytes();
        // The resident memory once the window has been idle for a while after the burst.
        QTimer::singleShot(kSettleMs, qApp, [=, this] {
            std::printf("design=%s shown_s=%.3f cpu_s=%.3f peak_mb=%.1f longest_stall_ms=%lld "
                        "settled_mb=%.1f\n",
                        design, static_cast<double>(now) / 1000.0, cpu, peak,
                        static_cast<long long>(longestStallMs_), ResidentMegabytes());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    bool Started() const { return started_; }

private:
    bool started_ = false;
    bool done_ = false;
    QElapsedTimer clock_;
    QTimer ticker_;
    qint64 lastTick_ = 0;
    qint64 longestStallMs_ = 0;
    double cpuAtStart_ = 0;
};

// Messages go to stderr, and an end of the program ends the benchmark.
struct Loud final : MessageBox, ProgramExit {
    void Show(const Windows1252Text& text, const Windows1252Text&, MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", text.ToUtf8().c_str());
    }
    void EndNow() override { std::exit(3); }
};

int RunWindow(int port, const QString& marker, bool pieces, bool spotsOpen) {
    QTemporaryDir folder;
    std::ofstream(folder.filePath("VelkorClient.ini").toStdString(), std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1BEN\r\n"
           "[WATCH_TEXTS]\r\nText1=EME\r\nPrompt1=OFF\r\nText2=DL7ZQM\r\nPrompt2=ON\r\n"
           "Text3=tropo\r\nPrompt3=OFF\r\nSound=OFF\r\n"
           "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n"
           "[SERVER]\r\nHost=127.0.0.1\r\nPort="
        << port << "\r\n";

    Measure measure;
    const std::filesystem::path folderPath = folder.path().toStdString();
    DesktopPlatform desktop(folderPath, SettingsLocation{folderPath});
    bench::WholeRenderView wholeView;
    // The real socket, noting when the first traffic after the password reaches the client.
    stand_ins::ObservedSocket socket(desktop.RealSocket());
    bool passwordSent = false;
    socket.onSend = [&passwordSent](const std::string& bytes) {
        passwordSent = passwordSent || bytes == "pw\n";
    };
    socket.onRead = [&](const std::optional<std::string>& data) {
        if (passwordSent && data && !data->empty()) {
            measure.FirstByte();
        }
    };
    stand_ins::MemoryCredentialStore credentials("pw");
    stand_ins::CountingSoundPlayer sound;
    Loud loud;
    const auto platform = desktop.Platform({.socket = &socket,
                                            .page = pieces ? nullptr : &wholeView,
                                            .credentials = &credentials,
                                            .sound = &sound,
                                            .messages = &loud,
                                            .exit = &loud,
                                            .connectButtonsDelay = std::chrono::milliseconds(1)});
    WPrincipal window(platform->Window());
    auto* browser = window.findChild<QTextBrowser*>("WebBrowser1");
    wholeView.ShowIn(*browser, [&window] { return window.PageText(); });
    window.resize(900, 700);
    window.show();
    if (spotsOpen) {
        window.findChild<SpotsWindow*>()->Toggle();
    }

    const char* design = pieces ? "pieces" : "whole";
    QObject::connect(browser->document(), &QTextDocument::contentsChanged, [&] {
        // The marker's own line end may have opened an empty block after it.
        const QTextBlock last = browser->document()->lastBlock();
        if (measure.Started() &&
            (last.text().contains(marker) || last.previous().text().contains(marker))) {
            measure.Shown(design);
        }
    });
    auto* connect = window.findChild<QPushButton*>("BConectar");
    QTimer::singleShot(50, connect, [connect] { connect->click(); });
    QTimer::singleShot(120'000, qApp, [] {
        std::fprintf(stderr, "velkor-burst-bench: the last line never showed\n");
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

// A press of Return in tb, as the event loop gets it: queued behind whatever runs. The presses
// come from a thread of their own, on a clock that a held event loop does not hold.
int RunTyping(int port, const QString& waitForSound) {
    QTemporaryDir folder;
    std::ofstream(folder.filePath("VelkorClient.ini").toStdString(), std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1BEN\r\n"
           "[WATCH_TEXTS]\r\nText1=EME\r\nPrompt1=OFF\r\nSound=ON\r\n"
           "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\nWaitForSound="
        << waitForSound.toStdString() << "\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << port
        << "\r\n";
    const std::filesystem::path folderPath = folder.path().toStdString();
    std::filesystem::copy_file(std::filesystem::canonical("/proc/self/exe").parent_path() /
                                   "warning.wav",
                               folderPath / "warning.wav");
    DesktopPlatform desktop(folderPath, SettingsLocation{folderPath});
    stand_ins::ObservedSocket socket(desktop.RealSocket());
    constexpr int kPresses = 20;
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::map<int, Clock::time_point> pressedAt; // by the number in the typed line
    std::vector<double> latencies;
    std::atomic<bool> loggedIn = false;
    socket.onSend = [&](const std::string& bytes) {
        loggedIn = loggedIn || bytes == "pw\n";
        int number = 0;
        if (std::sscanf(bytes.c_str(), "typed %d\n", &number) != 1) {
            return;
        }
        const std::lock_guard lock(mutex);
        latencies.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - pressedAt[number]).count());
    };
    stand_ins::MemoryCredentialStore credentials("pw");
    Loud loud;
    const auto platform = desktop.Platform({.socket = &socket,
                                            .credentials = &credentials,
                                            .messages = &loud,
                                            .exit = &loud,
                                            .connectButtonsDelay = std::chrono::milliseconds(1)});
    WPrincipal window(platform->Window());
    window.show();
    auto* tb = window.findChild<QLineEdit*>("tb");
    auto* send = window.findChild<QPushButton*>("BEnviar");
    std::atomic<bool> stop = false;
    std::thread typist([&] {
        for (int typed = 1; typed <= kPresses && !stop; ++typed) {
            while (!loggedIn && !stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            {
                const std::lock_guard lock(mutex);
                pressedAt[typed] = Clock::now();
            }
            QMetaObject::invokeMethod(
                send,
                [tb, send, typed] {
                    tb->setText(QStringLiteral("typed %1").arg(typed));
                    send->click();
                },
                Qt::QueuedConnection);
        }
    });
    QTimer done;
    done.setInterval(100);
    QObject::connect(&done, &QTimer::timeout, [&] {
        const std::lock_guard lock(mutex);
        if (static_cast<int>(latencies.size()) < kPresses) {
            return;
        }
        std::sort(latencies.begin(), latencies.end());
        std::printf("design=typing wait_for_sound=%s presses=%zu min_ms=%.1f median_ms=%.1f "
                    "max_ms=%.1f\n",
                    waitForSound.toLatin1().constData(), latencies.size(), latencies.front(),
                    latencies[latencies.size() / 2], latencies.back());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    done.start();
    auto* connect = window.findChild<QPushButton*>("BConectar");
    QTimer::singleShot(50, connect, [connect] { connect->click(); });
    QTimer::singleShot(120'000, qApp, [] {
        std::fprintf(stderr, "velkor-burst-bench: the typed lines never all went out\n");
        QCoreApplication::exit(1);
    });
    const int status = QApplication::exec();
    stop = true;
    typist.join();
    return status;
}

int RunCounter(int port, const QByteArray& marker) {
    Measure measure;
    QTcpSocket socket;
    QByteArray tail;
    long long bytes = 0;
    bool loggedIn = false;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        const QByteArray data = socket.readAll();
        if (!loggedIn) {
            if (data.contains("login:")) {
                socket.write("Q1BEN\n");
            }
            if (data.contains("Password:")) {
                socket.write("pw\n");
                loggedIn = true;
            }
            return;
        }
        measure.FirstByte();
        bytes += data.size();
        tail = tail.right(marker.size()) + data;
        if (tail.contains(marker)) {
            measure.Shown("count");
        }
    });
    socket.connectToHost("127.0.0.1", static_cast<quint16>(port));
    QTimer::singleShot(120'000, qApp, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    int port = 0;
    QString design = "pieces";
    QString marker;
    bool spotsOpen = false;
    QString waitForSound = QStringLiteral("ON");
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (flag == "--port") {
            port = value.toInt();
        } else if (flag == "--design") {
            design = value;
        } else if (flag == "--marker") {
            marker = value;
        } else if (flag == "--spots") {
            spotsOpen = value == "open";
        } else if (flag == "--wait-for-sound") {
            waitForSound = value;
        }
    }
    if (port <= 0 || marker.isEmpty()) {
        std::fprintf(stderr, "usage: velkor-burst-bench --port P --marker TEXT "
                             "--design pieces|whole|count|typing [--spots open|closed] "
                             "[--wait-for-sound ON|OFF]\n");
        return 2;
    }
    if (design == "typing") {
        return RunTyping(port, waitForSound);
    }
    if (design == "count") {
        return RunCounter(port, marker.toLatin1());
    }
    return RunWindow(port, marker, design == "pieces", spotsOpen);
}
