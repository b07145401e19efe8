// Fakes of what the connection works with (its controls, the chat page, the settings, the
// message box, the sleep), all writing into one shared log so tests can check the order.
#pragma once

#include "connection/connection_events.h"
#include "connection/connection_view.h"
#include "core/chat/read_handler.h"
#include "core/interfaces/event_loop.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/prompt_answerer.h"
#include "display/chat_page.h"
#include "settings/settings_store.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velkor::stand_ins {

using CallLog = std::vector<std::string>;

// Plays the connection's controls without a window. The getters return the public fields, which a
// test fills beforehand, and leave no trace in the log; each setter or action adds a log entry,
// and most also update a field that can be checked afterwards.
class RecordingConnectionView final : public ConnectionView {
public:
    explicit RecordingConnectionView(CallLog& log) : log_(log) {}

    Windows1252Text Callsign() const override { return Windows1252Text(callsign); }
    Windows1252Text Password() const override { return Windows1252Text(password); }
    Windows1252Text InputText() const override { return Windows1252Text(input); }
    void SetInputText(const Windows1252Text& text) override {
        log_.push_back("input:" + text.Bytes());
        input = text.Bytes();
    }
    void FocusInput() override {
        log_.push_back("focus");
        ++focusCount;
    }
    void SetStatus(const Windows1252Text& text) override {
        log_.push_back("status:" + text.Bytes());
        status = text.Bytes();
        // status holds only the latest text; the history keeps each one in order, repeats
        // included.
        statusHistory.push_back(text.Bytes());
    }
    // Only the log shows a repaint, which is enough to check that it came after the status it
    // should display.
    void RepaintStatus() override { log_.push_back("repaint"); }
    void ShowPasswordFrame() override {
        log_.push_back("showPassword");
        passwordFrameShown = true;
    }
    void HidePasswordFrame() override {
        log_.push_back("hidePassword");
        passwordFrameShown = false;
    }
    void StartAlignmentTimer() override {
        log_.push_back("startTimer");
        alignmentTimerStarted = true;
    }

    std::string callsign = "PA3TST";
    std::string password = "secret";
    std::string input;
    std::string status;
    std::vector<std::string> statusHistory;
    bool passwordFrameShown = true;
    bool alignmentTimerStarted = false;
    int focusCount = 0;

private:
    // Held by reference, so the log must outlive the fake. Giving several fakes the same log is
    // what puts their calls into one sequence.
    CallLog& log_;
};

class RecordingChatClearer final : public ChatClearer {
public:
    explicit RecordingChatClearer(CallLog& log) : log_(log) {}
    void ClearChat() override {
        log_.push_back("clearChat");
        ++clears;
    }
    int clears = 0;

private:
    CallLog& log_;
};

// Keeps settings in memory, keyed by section and key together, so a written value is returned by
// the next read of the same pair. Tests can fill or inspect the map directly without adding log
// entries.
class MapSettingsStore final : public SettingsStore {
public:
    explicit MapSettingsStore(CallLog& log) : log_(log) {}
    Windows1252Text ReadIni(const std::string& section, const std::string& key) override {
        // Logged before the lookup, so reads of missing settings show up as well. Values are left
        // out of the log for both reads and writes.
        log_.push_back("read:" + section + "/" + key);
        // find leaves the map unchanged for a missing key, where operator[] would add an empty
        // entry and make it look written.
        const auto found = values.find({section, key});
        return found == values.end() ? Windows1252Text() : Windows1252Text(found->second);
    }
    void WriteIni(const std::string& section, const std::string& key,
                  const Windows1252Text& value) override {
        log_.push_back("write:" + section + "/" + key);
        values[{section, key}] = value.Bytes();
    }
    std::map<std::pair<std::string, std::string>, std::string> values;

private:
    CallLog& log_;
};

// Returns at once instead of waiting for an answer. The log gets only the word "message", marking
// its place among the other calls; text, title and icon go into shown.
class LoggedMessageBox final : public MessageBox {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon = MessageIcon::None;
    };
    explicit LoggedMessageBox(CallLog& log) : log_(log) {}
    void Show(const Windows1252Text& text, const Windows1252Text& title,
              MessageIcon icon) override {
        log_.push_back("message");
        shown.push_back({text.Bytes(), title.Bytes(), icon});
    }
    std::vector<Shown> shown;

private:
    CallLog& log_;
};

// Records each pause instead of sleeping.
class LoggedSleeper final : public Sleeper {
public:
    explicit LoggedSleeper(CallLog& log) : log_(log) {}
    void Sleep(int milliseconds) override {
        // Sleep(250) adds "sleep:250" to the log and 250 to pauses, so a test can check both the
        // place and the length of a pause without waiting.
        log_.push_back("sleep:" + std::to_string(milliseconds));
        pauses.push_back(milliseconds);
    }
    std::vector<int> pauses;

private:
    CallLog& log_;
};

// The connection's events handed on to a prompt answerer and a chunk handler, each of which a
// test may set or leave out (received data then waits in the socket).
class RelayedConnectionEvents final : public ConnectionEvents {
public:
    void OnConnected() override {
        if (answerer != nullptr) {
            answerer->OnConnected();
        }
    }
    void OnDataArrival() override {
        if (chunks != nullptr) {
            chunks->OnDataArrival();
        }
    }

    // Neither pointer is owned. Both start null, which turns the matching event into a no-op, and
    // a target must stay alive for as long as it is set here and events can arrive.
    PromptAnswerer* answerer = nullptr;
    ReadHandler* chunks = nullptr;
};

} // namespace velkor::stand_ins
