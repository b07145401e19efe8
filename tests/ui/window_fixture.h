// The real main window on the offscreen platform, with fakes for the platform pieces that
// must not reach the user's desktop (keyring, sound, message boxes, exit) and a socket that
// records what is sent. The program folder is a fresh temporary folder.
#pragma once

#include "support/temp_folder.h"
#include "ui/w_principal.h"
#include "ui/window_platform.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velkor::test {

class RecordingPageView final : public PageView {
public:
    void Navigate(const std::filesystem::path& pageFile) override {
        navigated.push_back(pageFile);
        body = "<p>page file</p>";
    }
    PageText ReadBody() override { return {std::nullopt, body}; }
    std::optional<ViewFailure> WriteBody(const std::string& html) override {
        body = html;
        return std::nullopt;
    }
    void ScrollTo(long, long y) override { scrolls.push_back(y); }

    std::vector<std::filesystem::path> navigated;
    std::string body;
    std::vector<long> scrolls;
};

// Connected or not as the test says; sends succeed only while connected.
class RecordingSocket final : public Socket {
public:
    void SetEvents(SocketEvents* e) override { events = e; }
    std::optional<Failure> Connect(const std::string& h, std::int32_t p) override {
        host = h;
        port = p;
        ++connects;
        return std::nullopt;
    }
    std::optional<Failure> SendData(const std::string& bytes) override {
        if (!connected) {
            return Failure{40006, "Not connected"};
        }
        sent.push_back(bytes);
        return std::nullopt;
    }
    void Close() override {
        ++closes;
        connected = false;
    }
    std::optional<std::string> GetData() override { return std::exchange(incoming, {}); }

    SocketEvents* events = nullptr;
    bool connected = false;
    std::string host;
    std::int32_t port = -1;
    int connects = 0;
    int closes = 0;
    std::vector<std::string> sent;
    std::string incoming;
};

class MemoryCredentialStore final : public CredentialStore {
public:
    StoredPassword ReadPassword() override { return {true, password}; }
    bool WritePassword(const std::string& value) override {
        password = value;
        ++writes;
        return true;
    }
    std::optional<std::string> password;
    int writes = 0;
};

class CountingSoundPlayer final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

class RecordingMessageBox final : public MessageBox {
public:
    struct Shown {
        std::string text, title;
        MessageIcon icon;
    };
    void Show(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
    std::vector<Shown> shown;
};

class RecordingExit final : public ProgramExit {
public:
    void EndNow() override { ++ends; }
    int ends = 0;
};

class NoSleep final : public Sleeper {
public:
    void Sleep(int milliseconds) override { slept.push_back(milliseconds); }
    std::vector<int> slept;
};

class QtPump final : public EventPump {
public:
    void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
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

    // Starts the window; a shorter delay keeps tests that do not time Timer1 quick.
    WPrincipal&
    Start(std::chrono::milliseconds connectButtonsDelay = std::chrono::milliseconds(1)) {
        auto* browser = new QTextBrowser; // WPrincipal takes it in as its child
        WindowPlatform platform{
            page,    *browser, socket,        credentials,        sound, messages, exit,
            sleeper, pump,     folder.path(), connectButtonsDelay};
        window = std::make_unique<WPrincipal>(platform);
        return *window;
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
    RecordingPageView page;
    RecordingSocket socket;
    MemoryCredentialStore credentials;
    CountingSoundPlayer sound;
    RecordingMessageBox messages;
    RecordingExit exit;
    NoSleep sleeper;
    QtPump pump;
    std::unique_ptr<WPrincipal> window;
};

} // namespace velkor::test
