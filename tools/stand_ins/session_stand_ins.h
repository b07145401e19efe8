// Every port of a session as a recording stand-in, with the window's controls as plain values:
// what the replay tool, the benchmarks and the loopback tests build a session from.
#pragma once

#include "core/interfaces/line_sink.h"
#include "session/session_ports.h"
#include "stand_ins/manual_ticker.h"
#include "stand_ins/plain_controls.h"
#include "stand_ins/plain_page_view.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/recording_socket.h"
#include "stand_ins/task_queue.h"

#include <filesystem>

namespace velkor::stand_ins {

struct SessionStandIns {
    // The program folder is the working folder; the settings file is never read unless the
    // session is asked for a setting.
    SessionPorts Ports(const std::filesystem::path& settingsFolder = ".") {
        SessionPorts ports{socket,   credentials, sound,
                           messages, sleeper,     exit,
                           events,   ".",         SettingsLocation{settingsFolder}};
        ports.lineHold = &lineHold;
        return ports;
    }
    // The same over another socket (the real one, against a peer on loopback), with the
    // program's files and the settings file in one folder.
    SessionPorts Ports(Socket& otherSocket, const std::filesystem::path& folder) {
        SessionPorts ports{otherSocket, credentials, sound,
                           messages,    sleeper,     exit,
                           events,      folder,      SettingsLocation{folder}};
        ports.lineHold = &lineHold;
        return ports;
    }
    // lineTap is shown every display line the chat page is given.
    SessionWindow Window(LineSink* lineTap = nullptr) {
        return SessionWindow{view, controls, controls, repaint, nullptr, lineTap};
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
    // The quiet time after a piece of a line passes when the owner ticks it.
    ManualTicker lineHold;
};

} // namespace velkor::stand_ins
