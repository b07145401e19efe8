// Ends the process at once: no window closes, no destructor or shut-down step runs.
#pragma once

#include "core/interfaces/program_exit.h"

namespace velkor {

class ProcessExit final : public ProgramExit {
public:
    // Exit status 1: the program ends because it could not go on.
    [[noreturn]] void EndNow() override;
};

} // namespace velkor
