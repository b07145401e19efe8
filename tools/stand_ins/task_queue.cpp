/*
 * Queues callbacks and runs them first in, first out, inside the caller's pass.
 */
#include "stand_ins/task_queue.h"

namespace velkor::stand_ins {

void TaskQueue::Post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
}

void TaskQueue::ProcessPendingEvents() {
    ++passes_;
    for (std::size_t waiting = tasks_.size(); waiting > 0; --waiting) {
        // Dequeued before it runs, so a task that throws is not run again.
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
}

} // namespace velkor::stand_ins
