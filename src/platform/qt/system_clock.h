// The system's local time.
#pragma once

#include "core/interfaces/local_time.h"

namespace velkor {

class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
};

} // namespace velkor
