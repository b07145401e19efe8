// Turns SIGUSR1 into a call on the event loop (a self-pipe read by a socket notifier), so the
// handler itself does nothing but write one byte.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace velkor::sim {

class SignalWatcher {
public:
    // Installs the SIGUSR1 handler; onSignal runs on the event loop for each signal.
    explicit SignalWatcher(std::function<void()> onSignal);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace velkor::sim
