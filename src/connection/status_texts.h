// The fixed texts of the status line and of the connect click's message box.
#pragma once

namespace velkor::status_text {

inline constexpr const char* kConnecting = "Conection in progress";
inline constexpr const char* kConnected = "Connected";
inline constexpr const char* kDisconnected = "Disconnected";
inline constexpr const char* kRemoteClosed = "Remote computer has disconnected";
inline constexpr const char* kSending = "Sending...";
inline constexpr const char* kSent = "";

inline constexpr const char* kLoginMissingTitle = "Warning!";
inline constexpr const char* kLoginMissingText =
    "You must enter your callsign and password in order to connect";

} // namespace velkor::status_text
