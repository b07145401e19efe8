// The real main window on the offscreen platform, with fakes for the platform pieces that
// must not reach the user's desktop (keyring, sound, message boxes, exit, the 1000 ms wait)
// and a socket that records what is sent. The program folder is a fresh temporary folder.
#pragma once

#include "display/page_view.h"
#include "platform/qt/qt_event_pump.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/recording_socket.h"
#include "support/temp_folder.h"
#include "support/test_time.h"
#include "ui/window/w_principal.h"
#include "ui/window/window_platform.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velkor::test {

// A page view without a widget, in place of the window's own: the window's QTextBrowser stays
// empty in these tests. The page file loads at once; the pieces the page shows are kept in order.
class RecordingPageView final : public PageView {
public:
    void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) override {
        navigated.push_back(pageFile);
        loaded("");
    }
    void ShowDocument(const std::string&) override { pieces.clear(); }
    std::optional<ViewFailure> Clear() override {
        pieces.clear();
        return std::nullopt;
    }
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& added, bool reset) override {
        if (reset) {
            pieces.clear();
        }
        pieces.insert(pieces.end(), added.begin(), added.end());
        return std::nullopt;
    }
    void Cut(const PageCut& cut) override {
        while (!pieces.empty() && pieces.front().id < cut.firstKept) {
            pieces.erase(pieces.begin());
        }
        for (const PagePiece& piece : cut.rerendered) {
            for (PagePiece& shown : pieces) {
                if (shown.id == piece.id) {
                    shown = piece;
                }
            }
        }
    }
    void ScrollTo(long, long y) override { scrolls.push_back(y); }
    // The page's HTML as shown, piece after piece.
    std::string Body() const {
        std::string body;
        for (const PagePiece& piece : pieces) {
            body += piece.html;
        }
        return body;
    }

    std::vector<PagePiece> pieces;
    std::vector<std::filesystem::path> navigated;
    std::vector<long> scrolls;
};

class WindowTest : public ::testing::Test {
protected:
    // Writes VelkorClient.ini into the program folder before the window starts.
    void WriteSettings(const std::string& iniText) {
        std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary) << iniText;
    }

    std::string SettingsFile() const {
        std::ifstream in(folder.path() / "VelkorClient.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Starts the window, showing the chat in page; a shorter delay keeps tests that do not time
    // Timer1 quick. extras adds the optional platform pieces (chat log, notifier) a test needs.
    WPrincipal& Start(std::chrono::milliseconds connectButtonsDelay = std::chrono::milliseconds(1),
                      const std::function<void(WindowPlatform&)>& extras = {}) {
        WindowPlatform platform{Ports(), connectButtonsDelay};
        platform.page = &page;
        if (extras) {
            extras(platform);
        }
        window = std::make_unique<WPrincipal>(platform);
        return *window;
    }

    // Starts the window with its own chat view, which shows the chat in WebBrowser1.
    WPrincipal& StartWithChatView() {
        return Start(std::chrono::milliseconds(1),
                     [](WindowPlatform& platform) { platform.page = nullptr; });
    }

    // The fixture's stand-ins.
    SessionPorts Ports() {
        return SessionPorts{socket, credentials, sound,         messages, sleeper,
                            exit,   pump,        folder.path(), settings};
    }

    // Shows the window and makes it the active one, so that keys and focus work offscreen.
    void ShowActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T = QWidget> T* Control(const char* name) {
        auto* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempFolder folder;
    SettingsLocation settings{folder.path()}; // a test may move it before Start()
    RecordingPageView page;
    stand_ins::RecordingSocket socket; // every send succeeds unless sendFailure is set
    stand_ins::MemoryCredentialStore credentials;
    stand_ins::CountingSoundPlayer sound;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    stand_ins::RecordingSleeper sleeper;
    QtEventPump pump;
    std::unique_ptr<WPrincipal> window;
};

} // namespace velkor::test
