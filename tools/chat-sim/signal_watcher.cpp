/*
 * Carries SIGUSR1 to the event loop through a socket pair: the handler writes one byte, the
 * notifier wakes the loop, and the callback runs once per byte read. The descriptors are global
 * because a signal handler gets no user pointer, so only one watcher may exist at a time.
 */
#include "signal_watcher.h"

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velkor::sim {
namespace {

int pipeEnds[2] = {-1, -1}; // [0] read by the notifier, [1] written by the handler

void OnSigusr1(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

SignalWatcher::SignalWatcher(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) {
        return;
    }
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char bytes[16];
        const auto count = ::read(pipeEnds[0], bytes, sizeof bytes);
        // With 20 bytes waiting, 16 calls run now and the notifier fires again for the other 4. A
        // failed read gives -1 and no call.
        for (ssize_t i = 0; i < count; ++i) {
            onSignal_();
        }
    });
    // The handler is installed last, when the pair it writes to is ready.
    struct sigaction action = {};
    action.sa_handler = OnSigusr1;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

SignalWatcher::~SignalWatcher() {
    ::signal(SIGUSR1, SIG_DFL);
    // The handler is already off and the notifier goes next, so neither can use a descriptor once
    // it is closed.
    notifier_.reset();
    for (int& end : pipeEnds) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}

} // namespace velkor::sim
