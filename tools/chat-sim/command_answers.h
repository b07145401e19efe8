// Plausible answers to the chat commands a user sends ("/Help", "/Chat 144", "/SET NAME x",
// "/Show DX", "/Quit", ...), as a pure function of the line and the user's settings.
#pragma once

#include "station_roster.h"
#include "traffic_script.h"

#include <QByteArray>
#include <QTime>
#include <optional>
#include <vector>

namespace velkor::sim {

// What the chat knows of one logged-in user; commands change it.
struct UserProfile {
    QByteArray callsign;
    QByteArray name = "Op";
    QByteArray locator;
    QByteArray bands;
    QByteArray chat = "144 MHz";
    bool announcements = true;
    bool dxSpots = true;
    bool dxCluster = false;
    bool here = true;
    bool workedCountries = false;
};

struct CommandContext {
    const TrafficScript& script;
    std::vector<QByteArray> usersOnline; // callsigns of the connected users
    QTime utc;
    // Who else is on: the users' profiles and the script's stations; none without them.
    std::vector<ListedUser> profilesOnline = {};
    const StationRoster* roster = nullptr;
};

struct CommandAnswer {
    std::vector<QByteArray> lines;       // to this user, no line ends
    std::optional<QByteArray> broadcast; // to every logged-in user (a new DX spot)
    bool quit = false;                   // close this connection after the answer
};

// line starts with "/"; commands are matched in any letter case.
CommandAnswer AnswerCommand(const QByteArray& line, UserProfile& profile,
                            const CommandContext& context);

} // namespace velkor::sim
