// velkor-screenshot [--desktop-services] [--then-watch TEXT] [--stations STATIONS.png]
//                   OUTPUT.png FOLDER [SPOTS.png]:
// starts the real window from FOLDER (which holds the page file, the warning sound and a
// VelkorClient.ini that points at a chat server), clicks Connect once the button is enabled,
// waits until the page shows chat lines, a DX spot and a watch hit, and saves a picture of the
// whole window; with SPOTS.png, also one of the DX spot table filled by "/Show DX"; with
// --stations STATIONS.png, also one of the stations window filled after the login.
//   --desktop-services  the password comes from the desktop's credential store, and the
//                       warning sound and notifications are the desktop's own, as in the
//                       program. Without it the demo password is kept in memory only and the
//                       credential store is not touched.
//   --then-watch TEXT   at the end, puts TEXT into the ninth watch box, which writes the
//                       settings file at once.
#include "desktop/desktop_platform.h"
#include "stand_ins/recording_ports.h"
#include "ui/spots/spots_window.h"
#include "ui/stations/stations_window.h"
#include "ui/window/w_principal.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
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
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool desktopServices = arguments.removeAll(QStringLiteral("--desktop-services")) > 0;
    QString stationsOutput;
    if (const auto at = arguments.indexOf(QStringLiteral("--stations"));
        at >= 0 && at + 1 < arguments.size()) {
        stationsOutput = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    QString thenWatch;
    if (const auto at = arguments.indexOf(QStringLiteral("--then-watch"));
        at >= 0 && at + 1 < arguments.size()) {
        thenWatch = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() < 2 || arguments.size() > 3 ||
        arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: velkor-screenshot [--desktop-services] [--then-watch TEXT] "
                             "[--stations STATIONS.png] OUTPUT.png FOLDER [SPOTS.png]\n");
        return 2;
    }
    const QString output = arguments.at(0);
    const std::filesystem::path folder = QDir(arguments.at(1)).filesystemAbsolutePath();

    // The demo's password, kept in memory: the desktop's keyring is left alone.
    velkor::stand_ins::MemoryCredentialStore demoPassword("demo-password");
    velkor::DesktopChoices choices{.credentials = &demoPassword};
    if (desktopServices) {
        choices = {.notifications = true};
    }
    velkor::DesktopPlatform desktop(folder, velkor::SettingsLocation{folder});
    const auto platform = desktop.Platform(choices);
    velkor::WPrincipal window(platform->Window());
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
        std::fprintf(stderr, "velkor-screenshot: cannot save %s\n", qPrintable(output));
        return 1;
    }
    std::printf("saved %s\n", qPrintable(output));
    if (arguments.size() == 3) {
        const QString spotsOutput = arguments.at(2);
        auto* spots = window.findChild<velkor::SpotsWindow*>();
        spots->Toggle();
        window.findChild<QLineEdit*>("tb")->setText("/Show DX");
        window.findChild<QPushButton*>("BEnviar")->click();
        const QAbstractItemModel* table = spots->findChild<QTableView*>()->model();
        // The list's spots go into the rows of the same stations: one counts them ("\u00D72").
        if (!WaitFor(
                [&] {
                    return table->rowCount() >= 5 &&
                           table->data(table->index(0, 1)).toString().contains(QChar(0xD7));
                },
                30000)) {
            std::fprintf(stderr, "velkor-screenshot: the DX list never reached the table\n");
            return 1;
        }
        WaitFor([] { return false; }, 300);
        if (!spots->grab().save(spotsOutput)) {
            std::fprintf(stderr, "velkor-screenshot: cannot save %s\n", qPrintable(spotsOutput));
            return 1;
        }
        std::printf("saved %s\n", qPrintable(spotsOutput));
    }
    if (!stationsOutput.isEmpty()) {
        auto* stations = window.findChild<velkor::StationsWindow*>();
        stations->Toggle();
        const QAbstractItemModel* table = stations->findChild<QTableView*>()->model();
        if (!WaitFor([&] { return table->rowCount() >= 8; }, 30000)) {
            std::fprintf(stderr, "velkor-screenshot: the stations never reached the table\n");
            return 1;
        }
        WaitFor([] { return false; }, 300);
        if (!stations->grab().save(stationsOutput)) {
            std::fprintf(stderr, "velkor-screenshot: cannot save %s\n", qPrintable(stationsOutput));
            return 1;
        }
        std::printf("saved %s\n", qPrintable(stationsOutput));
    }
    if (!thenWatch.isEmpty()) {
        window.findChild<QLineEdit*>(QStringLiteral("TBWatch1_8"))->setText(thenWatch);
        WaitFor([] { return false; }, 300);
        std::printf("put a ninth watch text\n");
    }
    return 0;
}
