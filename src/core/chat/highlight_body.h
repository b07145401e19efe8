// The body markup with one watch hit wrapped in red: the received text before, inside and
// after the hit, each escaped and with its line breaks converted on its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

// position counts from 1 in bodyText. A hit reaching past the body's end is held to it.
std::string HighlightBody(std::string_view bodyText, std::size_t position, std::size_t length,
                          std::string_view fontPrefix);

} // namespace velkor
