/*
 * Works out from the traffic lines which stations are on the chat and formats the user list. The
 * constructor looks ahead through the script for those on at the start; Hear then applies the
 * login, logout, away and back notices one line at a time, so it must get the lines in the order
 * they are sent. Both rely on ReadNotice, which knows a notice by how its text ends. LocatorOf and
 * UserListLines read the resulting list.
 */
#include "station_roster.h"

#include <algorithm>

namespace velkor::sim {
namespace {

// The locators of the built-in script's stations.
struct KnownStation {
    const char* call;
    const char* locator;
};
// Covers the stations that chat in the built-in script. One added there without an entry here is
// listed with "-" as its locator.
constexpr KnownStation kLocators[] = {
    {"PA3XKV", "JO22"}, {"DL7ZQM", "JO62"}, {"G4XQJ", "IO91"},  {"F6ZKX", "JN18"},
    {"SM5QXT", "JO89"}, {"OZ1XQV", "JO55"}, {"EA3ZQK", "JN11"}, {"HA5ZQJ", "JN97"},
    {"YO8XQW", "KN37"}, {"ON4ZQX", "JO20"}, {"SP9XQZ", "JO90"}, {"OK1ZVW", "JN79"},
    {"LZ1QXK", "KN22"},
};

QByteArray KnownLocator(const QByteArray& call) {
    for (const KnownStation& known : kLocators) {
        if (call == known.call) {
            return known.locator;
        }
    }
    return {};
}

// "CALL (Name, LOC) has logged in" and the like: the callsign and what happened.
struct Notice {
    QByteArray callsign;
    QByteArray name;
    enum class What { None, In, Out, Away, Back } what = What::None;
};

// "G4XQJ (Nigel, IO91) has logged in" loses its ending, then gives G4XQJ up to the first space and
// Nigel up to the comma. In "OZ1XQV (Bent) is away" the closing bracket ends the name instead. The
// locator in the text is not read. A line with none of the endings gives What::None.
Notice ReadNotice(const QByteArray& text) {
    static const std::pair<const char*, Notice::What> kEndings[] = {
        {" has logged in", Notice::What::In},
        {" has logged out", Notice::What::Out},
        {" is away", Notice::What::Away},
        {" is back", Notice::What::Back},
    };
    for (const auto& [ending, what] : kEndings) {
        if (!text.endsWith(ending)) {
            continue;
        }
        const QByteArray who = text.left(text.size() - qsizetype(qstrlen(ending)));
        Notice notice;
        notice.callsign = who.split(' ').value(0);
        const auto open = who.indexOf('(');
        // indexOf gives -1 without a bracket; the name then stays empty.
        if (open > 0) {
            notice.name = who.mid(open + 1).split(',').value(0).split(')').value(0).trimmed();
        }
        notice.what = what;
        return notice;
    }
    return {};
}

// Bounds the constructor's scan, since LineAt never runs out on a looping script that has lines.
constexpr long long kLinesLookedAt = 10000;

} // namespace

// A station whose login notice comes before its first chat line is left out: G4XQJ logs in one
// line before it chats, so it joins only when Hear gets that notice. SM5QXT chats with no login
// before it and is on from the start. Further rounds of a loop add nothing, as both lists are
// checked first.
StationRoster::StationRoster(const TrafficScript& script) {
    std::vector<QByteArray> loggingInFirst;
    // A looping script repeats itself: its first lines tell who is on.
    for (long long index = 0; index < kLinesLookedAt; ++index) {
        const auto line = script.LineAt(index);
        if (!line) {
            break;
        }
        if (line->kind == ScriptLine::Kind::Other) {
            const Notice notice = ReadNotice(line->text);
            if (notice.what == Notice::What::In) {
                loggingInFirst.push_back(notice.callsign);
            }
        }
        if (line->kind == ScriptLine::Kind::Chat &&
            std::none_of(on_.begin(), on_.end(),
                         [&](const RosterStation& s) { return s.callsign == line->call; }) &&
            std::find(loggingInFirst.begin(), loggingInFirst.end(), line->call) ==
                loggingInFirst.end()) {
            on_.push_back({line->call, line->name, KnownLocator(line->call), false});
        }
    }
}

// Chat lines and spots change nothing here, and neither do logout, away or back notices for a
// station that is not listed.
void StationRoster::Hear(const ScriptLine& line) {
    if (line.kind != ScriptLine::Kind::Other) {
        return;
    }
    const Notice notice = ReadNotice(line.text);
    const auto found = std::find_if(on_.begin(), on_.end(), [&](const RosterStation& station) {
        return station.callsign == notice.callsign;
    });
    switch (notice.what) {
    case Notice::What::None:
        break;
    case Notice::What::In:
        // A looping script logs G4XQJ in again while it is still on; without this test it would be
        // listed twice.
        if (found == on_.end()) {
            on_.push_back({notice.callsign, notice.name, KnownLocator(notice.callsign), false});
        }
        break;
    case Notice::What::Out:
        if (found != on_.end()) {
            on_.erase(found);
        }
        break;
    case Notice::What::Away:
    case Notice::What::Back:
        if (found != on_.end()) {
            found->away = notice.what == Notice::What::Away;
        }
        break;
    }
}

// The match is exact in letter case. A station that is not on and one with no known locator both
// give nullopt.
std::optional<QByteArray> StationRoster::LocatorOf(const QByteArray& callsign) const {
    for (const RosterStation& station : on_) {
        if (station.callsign == callsign && !station.locator.isEmpty()) {
            return station.locator;
        }
    }
    return std::nullopt;
}

std::vector<QByteArray> UserListLines(const QByteArray& chat, const std::vector<ListedUser>& users,
                                      const StationRoster& roster) {
    std::vector<QByteArray> lines{"Users in the " + chat + " chat:"};
    const auto row = [](const QByteArray& call, const QByteArray& name, const QByteArray& locator,
                        bool away) {
        // Columns start at offsets 2, 13 and 26. leftJustified pads but does not cut, so a name
        // over 12 characters pushes the locator to the right.
        QByteArray line = "  " + call.leftJustified(10) + ' ' + name.leftJustified(12) + ' ' +
                          (locator.isEmpty() ? QByteArray("-") : locator).leftJustified(6);
        if (away) {
            line += " (away)";
        }
        // Takes off the padding of the last column; the "-" for a missing locator keeps that
        // column from being blank.
        while (line.endsWith(' ')) {
            line.chop(1);
        }
        return line;
    };
    for (const ListedUser& user : users) {
        lines.push_back(row(user.callsign, user.name, user.locator, !user.here));
    }
    for (const RosterStation& station : roster.On()) {
        lines.push_back(row(station.callsign, station.name, station.locator, station.away));
    }
    // Less one for the heading, and taken before the total is added: a heading and 12 rows give
    // "12 users".
    const std::size_t count = lines.size() - 1;
    lines.push_back(QByteArray::number(static_cast<qulonglong>(count)) +
                    (count == 1 ? " user" : " users"));
    return lines;
}

} // namespace velkor::sim
