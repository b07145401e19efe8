// Who of the traffic script's stations is on the chat, as one connection's traffic has told
// it so far: the notices it sent log stations in and out and set them away and back. With
// the logged-in users it gives the answers to "/SHOW USER" and "/SHOW LOC CALL".
#pragma once

#include "traffic_script.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace velkor::sim {

struct RosterStation {
    QByteArray callsign;
    QByteArray name;
    QByteArray locator; // empty when not known
    bool away = false;
};

class StationRoster {
public:
    // On at first: the script's chatting stations that do not log in first.
    explicit StationRoster(const TrafficScript& script);

    // A traffic line as it was sent.
    void Hear(const ScriptLine& line);
    const std::vector<RosterStation>& On() const { return on_; }
    std::optional<QByteArray> LocatorOf(const QByteArray& callsign) const;

private:
    std::vector<RosterStation> on_;
};

// "Users in the 144 chat:", one line per user and station ("G4XQJ     Nigel       IO91",
// "OZ1XQV    Bent        JO55  (away)", "-" for no locator), then "12 users". The users
// come first, each from its own profile.
struct ListedUser {
    QByteArray callsign;
    QByteArray name;
    QByteArray locator;
    bool here = true;
};
std::vector<QByteArray> UserListLines(const QByteArray& chat, const std::vector<ListedUser>& users,
                                      const StationRoster& roster);

} // namespace velkor::sim
