// TCP keep-alive on the real chat socket: the options on a connected socket, and a link whose
// far end drops every packet ending in the Error event and its status text. The dead link is
// made in two network namespaces joined by a veth pair, held by processes of the test.
#include "connection/connection.h"
#include "platform/net/qt_socket.h"
#include "support/connection_fakes.h"
#include "support/test_time.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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
    Connection connection{socket, view, chat, settings, messages, sleeper, events};
};

TEST(QtSocketKeepAlive, IsOnWithTheChatTimingsOnAConnectedSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    LiveConnection live({}, "127.0.0.1", server.serverPort());
    EXPECT_EQ(live.socket.KeepAliveInEffect(), std::nullopt); // nothing before a connection
    live.connection.ConnectClick();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return live.view.status == "Connected"; }, test::kShortWaitMs));

    const auto timings = live.socket.KeepAliveInEffect();
    ASSERT_TRUE(timings.has_value());
    EXPECT_EQ(timings->idle, 60s);
    EXPECT_EQ(timings->interval, 10s);
    EXPECT_EQ(timings->probes, 3);
    EXPECT_EQ(timings->UnacknowledgedLimit(), 90s);
}

// Two network namespaces, "client" and "server", joined by a veth pair. Each is held by a
// process of its own (`unshare --net sleep`), never by a name under /run/netns: nothing is
// mounted, and the namespaces with their link go when those processes end, with this object,
// whether the test passes, fails or skips (and by themselves if this process dies).
class DeadLinkNamespaces {
public:
    DeadLinkNamespaces() {
        if (!(Hold(client_) && Hold(server_))) {
            failure_ = "unshare --net: " + client_.readAllStandardError().toStdString() +
                       server_.readAllStandardError().toStdString();
            return;
        }
        const std::string client = "nsenter -t " + Pid(client_) + " -n ip ";
        const std::string server = "nsenter -t " + Pid(server_) + " -n ip ";
        for (const std::string& command :
             {client + "link add vkc type veth peer name vks netns " + Pid(server_),
              client + "addr add 10.213.0.1/24 dev vkc", server + "addr add 10.213.0.2/24 dev vks",
              client + "link set vkc up", server + "link set vks up"}) {
            if (!Run(command)) {
                failure_ = command + " failed";
                return;
            }
        }
    }
    ~DeadLinkNamespaces() {
        for (QProcess* holder : {&client_, &server_}) {
            holder->kill();
            holder->waitForFinished();
        }
    }
    DeadLinkNamespaces(const DeadLinkNamespaces&) = delete;
    DeadLinkNamespaces& operator=(const DeadLinkNamespaces&) = delete;

    // Empty when both namespaces and their link are ready; else what went wrong.
    const std::string& failure() const { return failure_; }
    std::string client() const { return "/proc/" + Pid(client_) + "/ns/net"; }
    std::string server() const { return "/proc/" + Pid(server_) + "/ns/net"; }
    // From now on the server's side answers nothing: no acknowledgement, no reset.
    bool DropEverythingAtTheServer() {
        return Run("nsenter -t " + Pid(server_) + " -n ip route add blackhole 10.213.0.1/32");
    }

    static bool Run(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

private:
    // Starts a process in a new network namespace; true once it is there.
    static bool Hold(QProcess& holder) {
        holder.start("unshare", {"--net", "--", "sleep", "600"});
        if (!holder.waitForStarted(test::kShortWaitMs)) {
            return false;
        }
        // unshare makes the namespace, then becomes sleep: the namespace is in place once
        // the process's own differs from this one's.
        const std::string own = std::filesystem::read_symlink("/proc/self/ns/net").string();
        return QTest::qWaitFor(
            [&] {
                std::error_code error;
                const auto held =
                    std::filesystem::read_symlink("/proc/" + Pid(holder) + "/ns/net", error);
                return !error && held.string() != own && holder.state() == QProcess::Running;
            },
            test::kShortWaitMs);
    }
    static std::string Pid(const QProcess& holder) { return std::to_string(holder.processId()); }

    QProcess client_;
    QProcess server_;
    std::string failure_;
};

// Runs what it is given with this thread in the namespace of the given /proc path; sockets
// made meanwhile stay there.
template <typename Action> bool InNamespace(const std::string& path, Action action) {
    const int home = open("/proc/thread-self/ns/net", O_RDONLY);
    const int target = open(path.c_str(), O_RDONLY);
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
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make network namespaces";
    }
    for (const char* tool : {"ip -V", "unshare --version", "nsenter --version"}) {
        if (!DeadLinkNamespaces::Run(tool)) {
            GTEST_SKIP() << "needs " << tool << " (iproute2, util-linux) for network namespaces";
        }
    }
    DeadLinkNamespaces namespaces;
    if (!namespaces.failure().empty()) {
        GTEST_SKIP() << "this machine does not allow network namespaces: " << namespaces.failure();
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
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return live.view.status == "Connected"; }, test::kShortWaitMs))
        << live.view.status;

    ASSERT_TRUE(namespaces.DropEverythingAtTheServer());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return live.view.status != "Connected"; }, test::ScaledMs(15000)));
    EXPECT_EQ(live.view.status, "Error 103 (Timed out)");
    close(listener);
}

} // namespace
} // namespace velkor
