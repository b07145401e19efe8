// A failure as the platform reports it: a number and a description.
#pragma once

#include <string>

namespace velkor {

struct Failure {
    long number = 0;
    std::string description;
};

} // namespace velkor
