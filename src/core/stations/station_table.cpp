/*
 * Keeps the table of chat stations up to date from received lines and records which slots have
 * changed for a view over it. Each line is parsed, and Apply turns the result into edits of a
 * station. Whoever may be added goes through Touch, which finds or creates a slot, while locator
 * answers and DX stations only update a known callsign. index_ must always match the filled
 * entries of slots_, so the two change together. Edits gather in changes_ until TakeChanges hands
 * them over and starts a new round.
 */
#include "core/stations/station_table.h"

#include "core/chat/read_lines.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace velkor {

void StationTable::ReadShown(std::string_view lines, StationTime now) {
    for (std::string_view line : SplitReadIntoLines(lines)) {
        ReadLine(line, now);
    }
}

// A recognised line such as a chat line leaves an open list open, and so does a blank one; an
// unrecognised line with text in it breaks the list off.
void StationTable::ReadLine(std::string_view line, StationTime now) {
    if (auto read = ReadStationLine(line, inUserList_)) {
        Apply(*read, now);
    } else if (inUserList_ && line.find_first_not_of(" \t\r") != std::string_view::npos) {
        // A line of another kind: the list has ended without its end line, and tells nobody
        // who has left.
        inUserList_ = false;
        listed_.clear();
    }
}

void StationTable::Apply(const StationLine& line, StationTime now) {
    std::visit(
        [&](const auto& what) {
            using T = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<T, UserListHeading>) {
                inUserList_ = true;
                listed_.clear();
                listOverflowed_ = false;
                for (const std::string& call : what.callsigns) {
                    // Entered without name or locator, so what is known of the station stays, and
                    // it counts as listed. This must follow the clearing of listed_, or the
                    // heading's callsigns would be lost.
                    Apply(UserListEntry{call, {}, {}, false}, now);
                }
            } else if constexpr (std::is_same_v<T, UserListEntry>) {
                Station& station = Touch(what.callsign);
                if (!what.name.empty()) {
                    station.name = what.name;
                }
                if (!what.locator.empty()) {
                    station.locator = what.locator;
                }
                station.here = !what.away;
                station.loggedOutAt.reset();
                // Bounds the memory one list can take: once 4000 callsigns (2 * 2000) are held,
                // one more entry, even a repeated one, sets the flag, and EndUserList then marks
                // nobody as gone.
                if (listed_.size() < 2 * kMaxStations) {
                    listed_.insert(what.callsign);
                } else {
                    listOverflowed_ = true;
                }
            } else if constexpr (std::is_same_v<T, UserListEnd>) {
                EndUserList(now);
            } else if constexpr (std::is_same_v<T, LogNotice>) {
                Station& station = Touch(what.callsign);
                if (!what.name.empty()) {
                    station.name = what.name;
                }
                if (!what.locator.empty()) {
                    station.locator = what.locator;
                }
                if (what.loggedIn) {
                    station.loggedOutAt.reset();
                    station.here = true;
                    loggedIn_.push_back(what.callsign);
                    // Without a call of TakeLoggedIn the queue stops growing at 2000; the earliest
                    // callsign is dropped.
                    if (loggedIn_.size() > kMaxStations) {
                        loggedIn_.erase(loggedIn_.begin());
                    }
                } else {
                    station.loggedOutAt = now;
                }
            } else if constexpr (std::is_same_v<T, HereNotice>) {
                Touch(what.callsign).here = what.here;
            } else if constexpr (std::is_same_v<T, LocatorAnswer>) {
                // An answer about a station that is not on the chat adds none.
                if (auto found = index_.find(what.callsign); found != index_.end()) {
                    // Written without Touch, so the news number stays as it was and Changed has to
                    // be called here.
                    slots_[found->second]->locator = what.locator;
                    Changed(found->second);
                }
            } else if constexpr (std::is_same_v<T, ChatSender>) {
                Station& station = Touch(what.callsign);
                // A name from a chat line only fills a gap; a list entry or a log-in notice
                // replaces the known one.
                if (station.name.empty()) {
                    station.name = what.name;
                }
                station.lastHeard = now;
                station.loggedOutAt.reset();
            } else if constexpr (std::is_same_v<T, SpotStations>) {
                if (!what.spotter.empty()) {
                    Station& spotter = Touch(what.spotter);
                    spotter.lastHeard = now;
                    spotter.loggedOutAt.reset();
                    if (!what.spotterLocator.empty()) {
                        spotter.locator = what.spotterLocator;
                    }
                }
                // The DX station need not be on the chat: only a known one learns its locator.
                if (!what.dxLocator.empty()) {
                    if (auto found = index_.find(what.dxCall); found != index_.end()) {
                        slots_[found->second]->locator = what.dxLocator;
                        Changed(found->second);
                    }
                }
            }
        },
        line);
}

void StationTable::EndUserList(StationTime now) {
    if (!inUserList_) {
        return;
    }
    inUserList_ = false;
    if (listOverflowed_) {
        return; // too long to tell who is missing
    }
    // The list is who is on the chat now: whoever else was shown has left.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        auto& station = slots_[slot];
        // Stations already marked keep their first log-out time, so a further list does not
        // prolong their stay.
        if (station && !station->loggedOutAt && !listed_.contains(station->callsign)) {
            station->loggedOutAt = now;
            Changed(slot);
        }
    }
    listed_.clear();
}

// Gives the station the newest news number and reports its slot, so callers just write the fields
// they know. Use the reference before the next Touch or Remove: adding a slot can move all
// stations in memory.
Station& StationTable::Touch(const std::string& callsign) {
    if (auto found = index_.find(callsign); found != index_.end()) {
        Station& station = *slots_[found->second];
        station.news = nextNews_++;
        Changed(found->second);
        return station;
    }
    if (index_.size() >= kMaxStations) {
        // The logged-out ones go first, then the one with the oldest news.
        std::size_t oldest = slots_.size();
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            const auto& station = slots_[slot];
            if (!station) {
                continue;
            }
            if (oldest == slots_.size()) {
                oldest = slot;
                continue;
            }
            const Station& best = *slots_[oldest];
            const bool out = station->loggedOutAt.has_value();
            const bool bestOut = best.loggedOutAt.has_value();
            // Logged out beats present, then the lower news number wins. With A present (news 5),
            // B logged out (9) and C logged out (7), the choice moves from A to B to C.
            if ((out && !bestOut) || (out == bestOut && station->news < best.news)) {
                oldest = slot;
            }
        }
        // The index is full here, so a filled slot was found. Remove puts it last in freeSlots_,
        // and the new station takes it over just below.
        Remove(oldest);
    }
    std::size_t slot = slots_.size();
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slots_.emplace_back();
    }
    slots_[slot] = Station{callsign, {}, {}, true, std::nullopt, std::nullopt, nextNews_++};
    index_[callsign] = slot;
    Changed(slot);
    return *slots_[slot];
}

// Widens one range instead of keeping a list. With slotsBefore 10, changes to slots 7 and 3 give 3
// to 7, which also covers the untouched 4 to 6; slot 12 leaves the range alone.
void StationTable::Changed(std::size_t slot) {
    if (slot >= changes_.slotsBefore) {
        return; // reported as new
    }
    if (changes_.firstChanged > changes_.lastChanged) {
        changes_.firstChanged = changes_.lastChanged = slot;
        return;
    }
    changes_.firstChanged = std::min(changes_.firstChanged, slot);
    changes_.lastChanged = std::max(changes_.lastChanged, slot);
}

// The slot must be filled: its callsign is needed for the index before the station is reset.
// slots_ is not shortened, so the other stations keep their slot numbers.
void StationTable::Remove(std::size_t slot) {
    index_.erase(slots_[slot]->callsign);
    slots_[slot].reset();
    freeSlots_.push_back(slot);
    Changed(slot);
}

// Removing inside the loop is possible because Remove empties the slot without shifting others. A
// station logged out at 12:00 goes at the first call from 12:10 on.
void StationTable::ExpireLoggedOut(StationTime now) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const auto& station = slots_[slot];
        if (station && station->loggedOutAt && now - *station->loggedOutAt >= kLoggedOutKept) {
            Remove(slot);
        }
    }
}

void StationTable::Clear() {
    slots_.clear();
    freeSlots_.clear();
    index_.clear();
    loggedIn_.clear();
    listed_.clear();
    inUserList_ = false;
    changes_ = Changes{};
    // The reset also put slotsBefore at 0, so every slot filled from now on counts as new, and
    // only this flag tells that the earlier ones are gone.
    changes_.cleared = true;
}

const Station* StationTable::At(std::size_t slot) const {
    return slot < slots_.size() && slots_[slot] ? &*slots_[slot] : nullptr;
}

const Station* StationTable::Find(std::string_view callsign) const {
    // The match is exact, letter case included, so the callsign must be written as it was stored.
    const auto found = index_.find(std::string(callsign));
    return found == index_.end() ? nullptr : &*slots_[found->second];
}

StationTable::Changes StationTable::TakeChanges() {
    Changes taken = changes_;
    changes_ = Changes{};
    // The slots present now are the old ones of the next round; without this, later edits to them
    // would pass as new slots and stay out of the range.
    changes_.slotsBefore = slots_.size();
    return taken;
}

std::vector<std::string> StationTable::TakeLoggedIn() {
    return std::exchange(loggedIn_, {});
}

} // namespace velkor
