/*
 * Prepares the HTML text shown for the page file. ReadPageFile hands back a regular file's bytes
 * or falls back to MissingPageFileDocument, while FillPageFile and BodyOfPageFile work on text
 * already in memory. Both the filled placeholder and the fallback page take their path through
 * AsPageText, so markup characters in a folder name show as text. The functions share no state.
 */
#include "display/page_file.h"

#include "core/text/ascii_case.h"
#include "core/text/path_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace velkor {
namespace {

bool IsTagNameEnd(char c) {
    return c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/';
}

// Each character as page text: ASCII letters as they are, everything else as a reference. A
// byte that does not begin a valid UTF-8 sequence stands for itself.
std::string AsPageText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 1;
        // A sequence cut short by the end of the text counts as one byte, which keeps the reads of
        // utf8[i + k] in range.
        if (i + length > utf8.size()) {
            length = 1;
        }
        // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        // The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 233.
        unsigned long code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                // The byte that broke the sequence is not used up but read again as a start of its
                // own: C3 41 gives reference 195, then A.
                length = 1;
                code = byte;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool plain = code < 0x80 && code >= 0x20 && code != '<' && code != '>' &&
                           code != '&' && code != '"' && code != '\'';
        if (plain) {
            out += static_cast<char>(code);
        } else {
            out += "&#" + std::to_string(code) + ";";
        }
        i += length;
    }
    return out;
}

} // namespace

std::string FillPageFile(std::string_view document, std::string_view settingsFileUtf8) {
    const std::string path = AsPageText(settingsFileUtf8);
    std::string out;
    std::size_t from = 0;
    // The search resumes behind the placeholder in document and never looks at out, so a path that
    // itself holds the placeholder is not filled again.
    for (std::size_t at; (at = document.find(kSettingsFilePlaceholder, from)) != std::string::npos;
         from = at + kSettingsFilePlaceholder.size()) {
        out.append(document.substr(from, at - from)).append(path);
    }
    out.append(document.substr(from));
    return out;
}

std::string BodyOfPageFile(std::string_view documentText) {
    const std::string lower = AsciiLowerCase(documentText);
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
    // The last end tag counts; one that stands before the start tag is ignored. With a bare start
    // tag at 0 and the text Hi, open is 5 and end 8, so 2 characters are taken from 6.
    std::size_t end = lower.rfind("</body");
    if (end == std::string::npos || end < open) {
        end = lower.size();
    }
    return std::string(documentText.substr(open + 1, end - open - 1));
}

std::string ReadPageFile(const std::filesystem::path& pageFile) {
    std::error_code ignored;
    std::ifstream file;
    // The error_code overload does not throw: a failed lookup gives false and ends in the fallback
    // page, as a folder does.
    if (std::filesystem::is_regular_file(pageFile, ignored)) {
        file.open(pageFile, std::ios::binary);
    }
    if (!file.is_open()) {
        return MissingPageFileDocument(pageFile);
    }
    std::string document{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return MissingPageFileDocument(pageFile);
    }
    return document;
}

std::string MissingPageFileDocument(const std::filesystem::path& pageFile) {
    return "<html><head><title>Velkor chat client</title></head><body>"
           "<p style=\"font-family: Arial; font-size: 13pt; color: #1f3b5a\"><b>Velkor chat "
           "client</b></p>"
           "<p style=\"font-family: Arial; color: #444444\">The start page " +
           AsPageText(PathToUtf8(pageFile)) +
           " could not be loaded. Everything else works as usual: enter your callsign and "
           "password and click Connect.</p></body></html>";
}

} // namespace velkor
