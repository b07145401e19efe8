// What the fuzz targets do with a finding: say what went wrong, with the input's text that shows
// it, and abort, so that libFuzzer keeps the input. A message box or an end of the program is a
// finding too: the session must take any traffic without either.
#pragma once

#include "core/interfaces/message_box.h"
#include "core/interfaces/program_exit.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace velkor::fuzz {

// detail: shown up to its last 1200 characters.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
    const std::size_t shown = detail.size() > 1200 ? 1200 : detail.size();
    std::fprintf(stderr, "fuzz: %s\n%.*s\n", what, static_cast<int>(shown),
                 detail.substr(detail.size() - shown).data());
    std::abort();
}

class FailingMessages final : public MessageBox {
public:
    void Show(const Windows1252Text& text, const Windows1252Text& title, MessageIcon) override {
        Fail("a message box would have been shown", title.Bytes() + ": " + text.Bytes());
    }
};

class FailingExit final : public ProgramExit {
public:
    void EndNow() override { Fail("the program would have ended"); }
};

} // namespace velkor::fuzz
