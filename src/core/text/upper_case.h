// Upper-casing of Windows-1252 text, the only case folding the client does: a comparison that
// ignores letter case upper-cases both sides and then compares exactly.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// ASCII a-z and the Windows-1252 small letters à-þ (not ÷), š, œ, ž and ÿ become their
// capitals; every other byte is kept. The length never changes, so positions carry over.
char UpperCaseChar(char c);
std::string UpperCase(std::string_view text);

} // namespace velkor
