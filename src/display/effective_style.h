// How a context of open p and font elements makes the text inside it look, as one comparable
// value: the paragraphs' start tags, and for each font attribute (face, size, color, ...) the
// value that the innermost font element giving it sets. Two contexts with the same value
// render their content the same.
#pragma once

#include "display/open_elements.h"

#include <string>
#include <vector>

namespace velkor {

std::string EffectiveStyle(const std::vector<OpenElement>& context);

} // namespace velkor
