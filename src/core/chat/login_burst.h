// The reads that come right after a connection is made (the login, the server's greeting and
// whatever it holds back for a newcomer) arrive as one burst. They are counted, and when the
// burst is over they are told in one sentence ("612 lines, 3 watch hits") instead of hit by
// hit or line by line; a short start (a few lines) is told as usual. Without a read for kQuiet
// (or at kLongest) the burst is over.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace velkor {

class LoginBurst {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds kQuiet{1000};   // a gap that ends the burst
    static constexpr std::chrono::milliseconds kLongest{5000}; // the burst ends by then
    static constexpr std::size_t kSummarisedFrom = 20;         // lines

    void Begin(TimePoint now);
    bool Open() const { return begun_.has_value(); }
    void Add(std::size_t lines, std::size_t hits, TimePoint now);
    // When the open burst ends, unless more comes.
    std::optional<TimePoint> EndsAt() const;

    struct Ending {
        std::string summary; // empty: too short to need one; what came is told as usual
    };
    // Once the burst is over at now: what to say of it; it is closed then.
    std::optional<Ending> End(TimePoint now);

private:
    std::optional<TimePoint> begun_;
    TimePoint lastRead_{};
    std::size_t lines_ = 0;
    std::size_t hits_ = 0;
};

} // namespace velkor
