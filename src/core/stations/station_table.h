// The stations on the chat as the received lines tell of them: who is logged in, here or
// away, with name and locator where known, and when each was last heard. Fed with the lines
// as they are shown, put together across reads (ReadListener); each line is read by itself,
// and a long one is none of the forms. A station that logs out stays, marked, for
// kLoggedOutKept, then goes. At
// most kMaxStations: a new one beyond them pushes out the one with the oldest news.
// Stations live in slots that keep their place while they exist, so that a table over them
// changes row by row; a slot that is empty shows no station.
#pragma once

#include "core/stations/station_lines.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velkor {

using StationTime = std::chrono::system_clock::time_point;

struct Station {
    std::string callsign; // upper-case
    std::string name;
    std::string locator; // upper-case, or empty
    bool here = true;    // false: away
    std::optional<StationTime> lastHeard;
    std::optional<StationTime> loggedOutAt; // set: logged out, shown greyed
    std::uint64_t news = 0;                 // the order of the last news, for the bound
};

class StationTable {
public:
    static constexpr std::size_t kMaxStations = 2000;
    static constexpr std::chrono::minutes kLoggedOutKept{10};
    // Whole lines as shown (the last may lack its line end), Windows-1252, at the time they
    // were shown.
    void ReadShown(std::string_view lines, StationTime now);
    void Apply(const StationLine& line, StationTime now);
    // Stations logged out for kLoggedOutKept or longer go.
    void ExpireLoggedOut(StationTime now);
    // Another chat server: nothing of the old one stays.
    void Clear();

    std::size_t SlotCount() const { return slots_.size(); }
    // nullptr for an empty slot.
    const Station* At(std::size_t slot) const;
    std::size_t Count() const { return index_.size(); }
    const Station* Find(std::string_view callsign) const;

    // What changed since the last call: slots at or beyond slotsBefore are new; changed
    // slots lie between firstChanged and lastChanged (none when firstChanged > lastChanged).
    struct Changes {
        std::size_t slotsBefore = 0;
        std::size_t firstChanged = 1;
        std::size_t lastChanged = 0;
        bool cleared = false;
    };
    Changes TakeChanges();
    // The callsigns that logged in by a notice since the last call, in their order.
    std::vector<std::string> TakeLoggedIn();

private:
    void ReadLine(std::string_view line, StationTime now);
    Station& Touch(const std::string& callsign);
    void Changed(std::size_t slot);
    void Remove(std::size_t slot);
    void EndUserList(StationTime now);

    std::vector<std::optional<Station>> slots_;
    std::vector<std::size_t> freeSlots_;
    std::unordered_map<std::string, std::size_t> index_;
    std::uint64_t nextNews_ = 1;
    Changes changes_;
    std::vector<std::string> loggedIn_;

    bool inUserList_ = false;
    std::unordered_set<std::string> listed_; // the callsigns of the list being received
    bool listOverflowed_ = false;
};

} // namespace velkor
