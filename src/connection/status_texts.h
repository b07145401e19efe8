// The fixed texts of the status line and of the connect click's message box.
#pragma once

namespace velkor::status_text {

inline constexpr const char* kConnecting = "Conection in progress";
inline constexpr const char* kConnected = "Connected";
inline constexpr const char* kDisconnected = "Disconnected";
inline constexpr const char* kRemoteClosed = "Remote computer has disconnected";
inline constexpr const char* kSending = "Sending...";
inline constexpr const char* kSent = "";

// The server's login dialogue asks the user for what the automatic login does not answer
// (Windows-1252: 0x85 is the ellipsis).
inline constexpr const char* kServerAsksCallsignAgain =
    "The server asks for your callsign again\x85";
inline constexpr const char* kServerAsksPasswordAgain =
    "The server asks for the password again: type it and press Enter";
inline constexpr const char* kServerAsksPassword =
    "The server asks for the password: type it and press Enter";
// No prompt has come a while after the connection was made.
inline constexpr const char* kNoLoginPrompt = "No login prompt from the server yet";

inline constexpr const char* kLoginMissingTitle = "Warning!";
inline constexpr const char* kLoginMissingText =
    "You must enter your callsign and password in order to connect";

} // namespace velkor::status_text
