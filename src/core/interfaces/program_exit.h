// Ends the program at once, without its shut-down steps. Injected so that tests can see that
// the program would end; callers return right after calling it.
#pragma once

namespace velkor {

class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndNow() = 0;
};

} // namespace velkor
