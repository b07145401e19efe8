// The local wall-clock time, as the chat log stamps its lines and names its files, and the
// clock that gives it (the system's in the program, a fixed one in tests).
#pragma once

namespace velkor {

struct LocalTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

} // namespace velkor
