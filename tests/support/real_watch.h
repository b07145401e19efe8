// The real watch as the formatter asks it, over plain controls, with a watch alert that keeps
// every hit: PA3XKV in slot 0 (prompt box ticked) and "tropo" in slot 1, logged in, the sound
// box ticked; the default prefixes are built.
#pragma once

#include "core/chat/alerting_watch.h"
#include "core/chat/build_prefixes.h"
#include "core/chat/line_prefixes.h"
#include "core/chat/text_watch.h"
#include "stand_ins/fixed_login_status.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/watch_values.h"

#include <string>
#include <utility>
#include <vector>

namespace velkor::test {

class RecordingAlert final : public WatchAlert {
public:
    void WatchHit(const std::string& sender, const std::string& line) override {
        hits.emplace_back(sender, line);
    }
    std::vector<std::pair<std::string, std::string>> hits;
};

struct RealWatch {
    RealWatch() {
        BuildPrefixes("", "", "", state);
        login.loggedIn = true;
        controls.watchSlots[0] = {Windows1252Text("PA3XKV"), true};
        controls.watchSlots[1] = {Windows1252Text("tropo"), false};
        controls.sound = true;
    }

    LinePrefixes state;
    stand_ins::FixedLoginStatus login;
    stand_ins::WatchValues controls;
    stand_ins::CountingSoundPlayer sound;
    TextWatch watch{controls, login, sound, "/program"};
    RecordingAlert alert;
    AlertingWatch alerting{watch, &alert};
};

} // namespace velkor::test
