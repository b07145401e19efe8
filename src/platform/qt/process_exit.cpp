/*
 * Terminates through std::_Exit, so atexit handlers are skipped too.
 */
#include "platform/qt/process_exit.h"

#include <cstdlib>

namespace velkor {

void ProcessExit::EndNow() {
    std::_Exit(EXIT_FAILURE);
}

} // namespace velkor
