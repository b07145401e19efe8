#include "display/page_file.h"

#include "core/escape_text.h"

#include <algorithm>

namespace velkor {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

bool IsTagNameEnd(char c) {
    return c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/';
}

} // namespace

std::string BodyOfPageFile(std::string_view documentText) {
    const std::string lower = Lower(documentText);
    std::size_t start = lower.find("<body");
    while (start != std::string::npos && start + 5 < lower.size() &&
           !IsTagNameEnd(lower[start + 5])) {
        start = lower.find("<body", start + 5); // <bodyx> is no body
    }
    if (start == std::string::npos) {
        return std::string(documentText);
    }
    const std::size_t open = lower.find('>', start);
    if (open == std::string::npos) {
        return {};
    }
    std::size_t end = lower.rfind("</body");
    if (end == std::string::npos || end < open) {
        end = lower.size();
    }
    return std::string(documentText.substr(open + 1, end - open - 1));
}

std::string MissingPageFileDocument(std::string_view pageFile) {
    return "<html><head><title>Velkor chat client</title></head><body>"
           "<p style=\"font-family: Arial; font-size: 13pt; color: #1f3b5a\"><b>Velkor chat "
           "client</b></p>"
           "<p style=\"font-family: Arial; color: #444444\">The start page " +
           EscapeText(pageFile) +
           " could not be loaded. Everything else works as usual: enter your callsign and "
           "password and click Connect.</p></body></html>";
}

} // namespace velkor
