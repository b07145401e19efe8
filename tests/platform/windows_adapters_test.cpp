// Windows' own services behind the platform's interfaces: the password in the Credential
// Manager, keep-alive on a connected socket, the warning sound and the tray's balloons. Where
// the system under test has no audio device or no tray (Wine without a desktop), the test says
// so and checks that the call was made and came back.
#include "platform/desktop/tray_notifier.h"
#include "platform/desktop/windows_credential_store.h"
#include "platform/net/tcp_keep_alive.h"
#include "platform/sound/windows_sound_player.h"
#include "support/test_time.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

// winsock2.h first: the other system headers use its types without including them.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <mmsystem.h>
#include <wincred.h>
// clang-format on

namespace velkor {
namespace {

class WindowsCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    void Forget() { CredDeleteW(store.TargetName().c_str(), CRED_TYPE_GENERIC, 0); }

    WindowsCredentialStore store{"velkor-client-windows-test"};
};

TEST_F(WindowsCredentialStoreTest, MissingThenWrittenThenReadBackAsUtf8InTheStore) {
    const StoredPassword none = store.ReadPassword();
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.value.has_value());

    // Windows-1252 inside the program: "p\xe4ss \x80" is "päss €".
    const std::string password = "p\xe4ss \x80";
    ASSERT_TRUE(store.WritePassword(password));
    const StoredPassword read = store.ReadPassword();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value, password);

    PCREDENTIALW credential = nullptr;
    ASSERT_TRUE(CredReadW(store.TargetName().c_str(), CRED_TYPE_GENERIC, 0, &credential));
    const std::string blob(reinterpret_cast<const char*>(credential->CredentialBlob),
                           credential->CredentialBlobSize);
    CredFree(credential);
    EXPECT_EQ(blob, "p\xc3\xa4ss \xe2\x82\xac");

    // A second write replaces the first.
    ASSERT_TRUE(store.WritePassword("second"));
    EXPECT_EQ(store.ReadPassword().value, std::string("second"));
}

// Whether the system reads back the keep-alive options (Windows 10 1709 and later do; Wine 8
// answers WSAENOPROTOOPT).
bool ReadsKeepAliveOptions(SOCKET socket) {
    constexpr int kTcpKeepIdle = 3;
    DWORD value = 0;
    int size = sizeof value;
    return getsockopt(socket, IPPROTO_TCP, kTcpKeepIdle, reinterpret_cast<char*>(&value), &size) ==
           0;
}

TEST(WindowsKeepAliveTest, ChatTimingsOnAConnectedSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(socket.waitForConnected(test::kShortWaitMs));
    const auto descriptor = static_cast<long long>(socket.socketDescriptor());

    EXPECT_FALSE(ReadKeepAlive(descriptor).has_value());
    ASSERT_TRUE(EnableKeepAlive(descriptor, {}));
    EXPECT_FALSE(EnableKeepAlive(-1, {}));
    const auto handle = static_cast<SOCKET>(descriptor);
    if (!ReadsKeepAliveOptions(handle)) {
        std::cout << "[ NOTE ] this system cannot read the keep-alive timings back: "
                     "SIO_KEEPALIVE_VALS was accepted and SO_KEEPALIVE is on\n";
        DWORD on = 0;
        int size = sizeof on;
        ASSERT_EQ(getsockopt(handle, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<char*>(&on), &size),
                  0);
        EXPECT_NE(on, 0u);
        return;
    }
    EXPECT_EQ(ReadKeepAlive(descriptor), KeepAliveTimings{});
}

TEST(WindowsSoundPlayerTest, PlaysTheWarningToItsEndOrSaysWhyNot) {
    const std::filesystem::path wav = std::filesystem::path(VELKOR_BIN_DIR) / "warning.wav";
    ASSERT_TRUE(std::filesystem::exists(wav)) << wav;
    EXPECT_FALSE(WindowsSoundPlayer::Play(wav.parent_path() / "no-such-sound.wav"));

    QElapsedTimer clock;
    clock.start();
    const bool played = WindowsSoundPlayer::Play(wav);
    if (waveOutGetNumDevs() == 0) {
        std::cout << "[ NOTE ] this system has no audio output: PlaySoundW was called and "
                     "returned "
                  << (played ? "TRUE" : "FALSE") << " after " << clock.elapsed() << " ms\n";
        EXPECT_LT(clock.elapsed(), test::kWaitMs);
        return;
    }
    EXPECT_TRUE(played);
    // Synchronous: the warning lasts 0.45 s (resources/warning.wav).
    EXPECT_GE(clock.elapsed(), 400);
}

TEST(TrayNotifierTest, BalloonWhereThereIsATrayElseNothing) {
    TrayNotifier notifier;
    notifier.Notify("Watch: EA4ABC", "CQ <DX> & more");
    if (!notifier.HasTray()) {
        std::cout << "[ NOTE ] no tray on this desktop: nothing is shown\n";
        EXPECT_EQ(notifier.Shown(), 0);
        return;
    }
    EXPECT_EQ(notifier.Shown(), 1);
}

} // namespace
} // namespace velkor
