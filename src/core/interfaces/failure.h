// A failure as the platform reports it: a number and a description in Windows-1252, which the
// status line and the message boxes show.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

struct Failure {
    long number = 0;
    Windows1252Text description;
};

} // namespace velkor
