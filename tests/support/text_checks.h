// Small readers the tests check text with: a whole file's bytes, and whether a text holds a part.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velkor::test {

// The file's bytes as they are on disk; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace velkor::test
