/*
 * Logs connects, sends and closes before answering from the preset fields; reads are not logged.
 */
#include "stand_ins/recording_socket.h"

#include <utility>

namespace velkor::stand_ins {

void RecordingSocket::Log(const std::string& entry) {
    if (log_ != nullptr) {
        log_->push_back(entry);
    }
}

std::optional<Failure> RecordingSocket::Connect(const std::string& host, std::int32_t port) {
    Log("socket:Connect");
    connects.push_back({host, port});
    return connectFailure;
}

std::optional<Failure> RecordingSocket::SendData(const std::string& bytes) {
    Log("socket:SendData");
    // A refused send is logged but not added to sent, and the failure repeats until the field is
    // reset.
    if (sendFailure) {
        return sendFailure;
    }
    sent.push_back(bytes);
    return std::nullopt;
}

void RecordingSocket::Close() {
    Log("socket:Close");
    ++closes;
}

std::optional<std::string> RecordingSocket::GetData() {
    // Hands over the pending bytes once; the next read gives an empty string, not nullopt.
    return std::exchange(pendingData, {});
}

} // namespace velkor::stand_ins
