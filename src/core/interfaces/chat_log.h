// The chat log as a session is given it: where its lines go, with the clock that stamps them,
// which a log is never without.
#pragma once

#include "core/interfaces/chat_log_writer.h"
#include "core/interfaces/local_time.h"

namespace velkor {

struct ChatLog {
    ChatLogWriter& writer;
    const Clock& clock;
};

} // namespace velkor
