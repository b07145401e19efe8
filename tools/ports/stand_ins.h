// Every port of a session as a recording stand-in, with the window's controls as plain values:
// what the replay tool and the benchmarks build a session from.
#pragma once

#include "core/interfaces/line_sink.h"
#include "ports/plain_controls.h"
#include "ports/plain_page_view.h"
#include "ports/recording_ports.h"
#include "ports/recording_socket.h"
#include "ports/task_queue.h"
#include "session/session_ports.h"

#include <filesystem>

namespace velkor::ports {

struct StandIns {
    // The program folder is the working folder; the settings file is never read unless the
    // session is asked for a setting.
    SessionPorts Ports(const std::filesystem::path& settingsFolder = ".") {
        return SessionPorts{socket,  view, credentials, sound, messages,
                            sleeper, exit, events,      ".",   SettingsLocation{settingsFolder}};
    }
    // lineTap is shown every display line the chat page is given.
    SessionWindow Window(LineSink* lineTap = nullptr) {
        return SessionWindow{controls, controls, repaint, nullptr, lineTap};
    }

    RecordingSocket socket; // raise its events through socket.events()
    TaskQueue events;
    PlainPageView view{events};
    MemoryCredentialStore credentials;
    CountingSoundPlayer sound;
    RecordingMessageBox messages;
    RecordingSleeper sleeper;
    RecordingProgramExit exit;
    RecordingWindowRepaint repaint;
    PlainControls controls;
};

} // namespace velkor::ports
