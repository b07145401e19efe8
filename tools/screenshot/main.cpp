// velkor-screenshot OUTPUT.png FOLDER [SPOTS.png]: starts the real window from FOLDER (which holds
// the page file, the warning sound and a VelkorClient.ini that points at 127.0.0.1:PORT),
// clicks Connect once the button is enabled, waits until the page shows chat lines, a DX spot
// and a watch hit, and saves a picture of the whole window. With SPOTS.png it then opens the
// DX spots window, asks the chat for its DX list and saves a picture of that window. The demo
// password is kept in memory only: the desktop's credential store is not touched.
#include "ports/recording_ports.h"
#include "ui/desktop_platform.h"
#include "ui/spots_window.h"
#include "ui/w_principal.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <cstdio>
#include <string>

namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: velkor-screenshot OUTPUT.png FOLDER [SPOTS.png]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const std::filesystem::path folder = argv[2];

    // The demo's password, kept in memory: the desktop's keyring is left alone.
    velkor::ports::MemoryCredentialStore credentials("demo-password");
    velkor::DesktopPlatform desktop(folder, velkor::SettingsLocation{folder});
    velkor::WPrincipal window(desktop.Platform({.credentials = &credentials}));
    window.show();

    auto* connect = window.findChild<QPushButton*>("BConectar");
    if (!WaitFor([&] { return connect->isEnabled(); }, 10000)) {
        std::fprintf(stderr, "velkor-screenshot: the Connect button never became enabled\n");
        return 1;
    }
    connect->click();
    const bool shown = WaitFor(
        [&] {
            const std::string body = window.PageText();
            return Count(body, "color=\"#800080\"") >= 2 && Count(body, "color=\"#FF0000\"") >= 2 &&
                   Count(body, "color=\"#008000\"") >= 8;
        },
        30000);
    if (!shown) {
        std::fprintf(stderr, "velkor-screenshot: no traffic with DX spots and watch hits came\n");
        return 1;
    }
    WaitFor([] { return false; }, 300); // let the view scroll and paint
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "velkor-screenshot: cannot save %s\n", argv[1]);
        return 1;
    }
    std::printf("saved %s\n", argv[1]);
    if (argc == 4) {
        auto* spots = window.findChild<velkor::SpotsWindow*>();
        spots->Toggle();
        window.findChild<QLineEdit*>("tb")->setText("/Show DX");
        window.findChild<QPushButton*>("BEnviar")->click();
        const QAbstractItemModel* table = spots->findChild<QTableView*>()->model();
        if (!WaitFor([&] { return table->rowCount() >= 10; }, 30000)) {
            std::fprintf(stderr, "velkor-screenshot: the DX list never reached the table\n");
            return 1;
        }
        WaitFor([] { return false; }, 300);
        if (!spots->grab().save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "velkor-screenshot: cannot save %s\n", argv[3]);
            return 1;
        }
        std::printf("saved %s\n", argv[3]);
    }
    return 0;
}
