// TCP keep-alive on the real chat socket: the options on a connected socket, and a link whose
// far end drops every packet ending in the Error event and its status text. The dead link is
// made in two network namespaces joined by a veth pair, made and removed by the test.
#include "connection/connection.h"
#include "platform/qt_socket.h"
#include "support/connection_fakes.h"

#include <QTcpServer>
#include <QTest>
#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace velkor {
namespace {

using namespace std::chrono_literals;

class LiveConnection {
public:
    explicit LiveConnection(KeepAliveTimings timings, const std::string& host, int port)
        : socket(timings) {
        settings.values[{"SERVER", "Host"}] = host;
        settings.values[{"SERVER", "Port"}] = std::to_string(port);
        view.callsign = "N0CALL";
        view.password = "pw";
    }

    test::CallLog log;
    QtSocket socket;
    test::RecordingConnectionView view{log};
    test::RecordingChatClearer chat{log};
    test::MapSettingsStore settings{log};
    ProgramState state;
    test::LoggedMessageBox messages{log};
    test::LoggedSleeper sleeper{log};
    test::RelayedConnectionEvents events;
    Connection connection{socket, view, chat, settings, state, messages, sleeper, events};
};

TEST(QtSocketKeepAlive, IsOnWithTheChatTimingsOnAConnectedSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    LiveConnection live({}, "127.0.0.1", server.serverPort());
    EXPECT_EQ(live.socket.KeepAliveInEffect(), std::nullopt); // nothing before a connection
    live.connection.ConnectClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.view.status == "Connected"; }, 5000));

    const auto timings = live.socket.KeepAliveInEffect();
    ASSERT_TRUE(timings.has_value());
    EXPECT_EQ(timings->idle, 60s);
    EXPECT_EQ(timings->interval, 10s);
    EXPECT_EQ(timings->probes, 3);
    EXPECT_EQ(timings->UnacknowledgedLimit(), 90s);
}

// Two namespaces, "client" and "server", joined by a veth pair; removed with everything in
// them when the test ends, also when it fails.
class DeadLinkNamespaces {
public:
    DeadLinkNamespaces() {
        const std::string id = std::to_string(getpid());
        client_ = "vk-ka-c-" + id;
        server_ = "vk-ka-s-" + id;
        ok_ = Run("ip netns add " + client_) && Run("ip netns add " + server_) &&
              Run("ip -n " + client_ + " link add vkc type veth peer name vks netns " + server_) &&
              Run("ip -n " + client_ + " addr add 10.213.0.1/24 dev vkc") &&
              Run("ip -n " + server_ + " addr add 10.213.0.2/24 dev vks") &&
              Run("ip -n " + client_ + " link set vkc up") &&
              Run("ip -n " + server_ + " link set vks up");
    }
    ~DeadLinkNamespaces() {
        Run("ip netns del " + client_);
        Run("ip netns del " + server_);
    }
    DeadLinkNamespaces(const DeadLinkNamespaces&) = delete;
    DeadLinkNamespaces& operator=(const DeadLinkNamespaces&) = delete;

    bool ok() const { return ok_; }
    const std::string& client() const { return client_; }
    const std::string& server() const { return server_; }
    // From now on the server's side answers nothing: no acknowledgement, no reset.
    bool DropEverythingAtTheServer() {
        return Run("ip -n " + server_ + " route add blackhole 10.213.0.1/32");
    }

    static bool Run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

private:
    std::string client_;
    std::string server_;
    bool ok_ = false;
};

// Runs what it is given with this thread in the named namespace; sockets made meanwhile stay
// there.
template <typename Action> bool InNamespace(const std::string& name, Action action) {
    const int home = open("/proc/thread-self/ns/net", O_RDONLY);
    const int target = open(("/var/run/netns/" + name).c_str(), O_RDONLY);
    bool entered = home >= 0 && target >= 0 && setns(target, CLONE_NEWNET) == 0;
    if (entered) {
        action();
        entered = setns(home, CLONE_NEWNET) == 0;
    }
    if (home >= 0) {
        close(home);
    }
    if (target >= 0) {
        close(target);
    }
    return entered;
}

TEST(QtSocketKeepAlive, ADeadLinkEndsInTheErrorEventAndItsStatusText) {
    if (geteuid() != 0 || !DeadLinkNamespaces::Run("ip -V")) {
        GTEST_SKIP() << "needs root and the ip tool to make network namespaces";
    }
    DeadLinkNamespaces namespaces;
    if (!namespaces.ok()) {
        GTEST_SKIP() << "this machine does not allow network namespaces";
    }

    int listener = -1;
    ASSERT_TRUE(InNamespace(namespaces.server(), [&] {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(7300);
        inet_pton(AF_INET, "10.213.0.2", &address.sin_addr);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 1) != 0) {
            close(listener);
            listener = -1;
        }
    }));
    ASSERT_GE(listener, 0);

    // Short timings, so that the test waits seconds: the same rule as the chat's 60 + 3 x 10.
    LiveConnection live({1s, 1s, 2}, "10.213.0.2", 7300);
    ASSERT_TRUE(InNamespace(namespaces.client(), [&] { live.connection.ConnectClick(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.view.status == "Connected"; }, 5000))
        << live.view.status;

    ASSERT_TRUE(namespaces.DropEverythingAtTheServer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.view.status != "Connected"; }, 15000));
    EXPECT_EQ(live.view.status, "Error 103 (Timed out)");
    close(listener);
}

} // namespace
} // namespace velkor
