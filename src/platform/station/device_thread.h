// The thread of one radio or rotator: the only thread that calls hamlib for that device. A
// device that is set is opened, then polled about once a second; a failed open or poll closes
// it and tries again after the back-off (core/station/device_backoff.h). Answers go back to the
// owner's thread as queued calls (the adapters' own), so a device that does not answer holds only
// its own thread.
#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>
#include <functional>
#include <string>

namespace velkor {

class DeviceThread final {
public:
    // What the device's thread does, each run there. open and poll give false and the reason
    // in words when they fail; close must do nothing when the device is not open.
    struct Device {
        std::function<bool(std::string& reason)> open;
        std::function<bool(std::string& reason)> poll;
        std::function<void()> close;
        std::function<void(const std::string& reason)> failed; // on the device's thread
    };

    DeviceThread(const QString& name, Device device, int pollMilliseconds);
    // Closes the device on its thread and waits for the thread to end: at most as long as
    // hamlib's timeouts let a call block.
    ~DeviceThread();
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    // Closes what was open; with set, opens it anew at once and polls it.
    void Restart(bool set);
    // Runs job on the device's thread once the device is open (opening it first when it is
    // not); a failed open is reported and job is dropped. job gives false and the reason when
    // its own call failed, which closes the device like a failed poll.
    void WhenOpen(std::function<bool(std::string& reason)> job);

private:
    void Post(std::function<void()> job);
    void Cycle();      // on the device's thread: open if needed, then poll
    bool EnsureOpen(); // on the device's thread
    void Fail(const std::string& reason);

    Device device_;
    int pollMilliseconds_;
    QThread thread_;
    QObject* worker_; // the device's thread: the context of the jobs and of the timer
    QTimer* timer_;
    // The device's thread's own.
    bool set_ = false;
    bool open_ = false;
    int failures_ = 0;
};

} // namespace velkor
