/*
 * Runs one device's calls on its own thread, driven by queued jobs and a single-shot timer. Post
 * hands the jobs to worker_, so set_, open_ and failures_ change on that thread alone and need no
 * lock. A cycle opens the device if needed and polls it, then arms the timer with the poll
 * interval or, after a failure, the back-off.
 */
#include "platform/station/device_thread.h"

#include "core/station/device_backoff.h"

#include <utility>

namespace velkor {

DeviceThread::DeviceThread(const QString& name, Device device, int pollMilliseconds)
    : device_(std::move(device)), pollMilliseconds_(pollMilliseconds), worker_(new QObject),
      timer_(new QTimer(worker_)) {
    thread_.setObjectName(name);
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, worker_, [this] { Cycle(); });
    // timer_ moves along as worker_'s child, so from here it may be started and stopped only on
    // that thread.
    worker_->moveToThread(&thread_);
    thread_.start();
}

DeviceThread::~DeviceThread() {
    Post([this] {
        timer_->stop();
        device_.close();
        open_ = false;
    });
    thread_.quit();
    thread_.wait();
    delete worker_; // its thread has ended and its timer is stopped
}

void DeviceThread::Post(std::function<void()> job) {
    QMetaObject::invokeMethod(worker_, std::move(job), Qt::QueuedConnection);
}

void DeviceThread::Restart(bool set) {
    Post([this, set] {
        timer_->stop();
        device_.close();
        open_ = false;
        failures_ = 0;
        set_ = set;
        if (set_) {
            Cycle();
        }
    });
}

void DeviceThread::WhenOpen(std::function<bool(std::string& reason)> job) {
    Post([this, job = std::move(job)] {
        if (!set_ || !EnsureOpen()) {
            return;
        }
        std::string reason;
        if (!job(reason)) {
            Fail(reason);
        }
    });
}

bool DeviceThread::EnsureOpen() {
    if (open_) {
        return true;
    }
    std::string reason;
    if (!device_.open(reason)) {
        Fail(reason);
        return false;
    }
    open_ = true;
    failures_ = 0;
    // WhenOpen can open the device during a back-off; the timer Fail started is then left running
    // and brings the next poll.
    if (!timer_->isActive()) {
        timer_->start(pollMilliseconds_);
    }
    return true;
}

void DeviceThread::Cycle() {
    if (!set_ || !EnsureOpen()) {
        return;
    }
    std::string reason;
    if (!device_.poll(reason)) {
        Fail(reason);
        return;
    }
    timer_->start(pollMilliseconds_);
}

void DeviceThread::Fail(const std::string& reason) {
    device_.close();
    open_ = false;
    ++failures_;
    device_.failed(reason);
    // Replaces a poll still pending when a job fails. The first failure passes 1.
    timer_->start(DeviceRetryMilliseconds(failures_));
}

} // namespace velkor
