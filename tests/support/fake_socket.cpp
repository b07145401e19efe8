/*
 * Plays a socket in memory: calls other than GetData are logged when a log is set, and connects
 * and sends report the failure a test chose.
 */
#include "support/fake_socket.h"

#include <utility>

namespace velkor::test {

void FakeSocket::Log(const std::string& entry) {
    if (log_ != nullptr) {
        log_->push_back(entry);
    }
}

std::optional<Failure> FakeSocket::Connect(const std::string& host, std::int32_t port) {
    Log("socket:Connect");
    connects.push_back({host, port});
    return connectFailure;
}

std::optional<Failure> FakeSocket::SendData(const std::string& bytes) {
    Log("socket:SendData");
    if (sendFailure) {
        return sendFailure;
    }
    // Reached only when no failure is set, so sent holds successful sends alone.
    sent.push_back(bytes);
    return std::nullopt;
}

void FakeSocket::Close() {
    Log("socket:Close");
    ++closes;
}

std::optional<std::string> FakeSocket::GetData() {
    // Pending data is handed out once, then cleared.
    return std::exchange(pendingData, {});
}

} // namespace velkor::test
