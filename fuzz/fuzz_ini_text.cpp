// Fuzz target: the INI text. A random file, then a random sequence of writes and reads of the
// client's own entries. Checks: a written value reads back, every other entry keeps its value,
// a write changes no line but its own entry's (and the header of a new section), and writing
// the same value again changes nothing.
#include "settings/ini_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velkor;

struct Name {
    const char* section;
    const char* key;
};
constexpr Name kEntries[] = {
    {"LOGIN", "Callsign"},    {"WATCH_TEXTS", "Text1"}, {"WATCH_TEXTS", "Prompt1"},
    {"WATCH_TEXTS", "Text9"}, {"WATCH_TEXTS", "Sound"}, {"BEHAVIOUR", "AutomaticAlignment"},
    {"FORMAT", "FontName"},   {"SERVER", "Host"},       {"SERVER", "Port"},
};
constexpr std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_ini_text: %s\n--- file ---\n%s\n---\n", what, text.c_str());
    std::abort();
}

// A value a text box can hold: no control characters but tab, and only characters that
// Windows-1252 defines, so that a file in UTF-8 gives it back as well.
std::string Value(FuzzedDataProvider& input) {
    std::string raw = input.ConsumeRandomLengthString(80);
    std::string value;
    for (const char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
                               byte == 0x9D || byte == 0x7F;
        if ((byte >= 0x20 || byte == '\t') && !undefined) {
            value += c;
        }
    }
    return value;
}

// The lines of a text without their line ends, after the byte-order mark if there is one.
std::vector<std::string_view> Lines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (newline != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

bool IsLineOf(std::string_view line, const Name& name) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    std::string upper(line.substr(0, line.find('=')));
    for (auto& c : upper) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 0x20 : c);
    }
    std::string key(name.key);
    std::string section(name.section);
    for (auto& c : key) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 0x20 : c);
    }
    return upper.starts_with(key) || upper.find(section) != std::string::npos;
}

// Lines that differ between before and after, apart from a common start and end, belong to the
// written entry or are a new header of its section.
void CheckOnlyItsLines(const std::string& before, const std::string& after, const Name& name) {
    const auto a = Lines(before);
    const auto b = Lines(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t removed = a.size() - head - tail;
    const std::size_t added = b.size() - head - tail;
    if (removed > 1 || added > 2) {
        Fail("a write changed more than its own entry", after);
    }
    for (std::size_t i = head; i < b.size() - tail; ++i) {
        if (!IsLineOf(b[i], name)) {
            Fail("a write added a line that is not its own", after);
        }
    }
    for (std::size_t i = head; i < a.size() - tail; ++i) {
        if (!IsLineOf(a[i], name)) {
            Fail("a write removed a line that is not its own", before);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string text = input.ConsumeRandomLengthString(4096);
    while (input.remaining_bytes() > 0) {
        const Name& name = kEntries[input.ConsumeIntegralInRange<std::size_t>(0, kEntryCount - 1)];
        if (input.ConsumeBool()) {
            (void)ReadIniValue(text, name.section, name.key);
            (void)HasIniEntry(text, name.section, name.key);
            continue;
        }
        const std::string value = Value(input);
        std::string before[kEntryCount];
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            before[i] = ReadIniValue(text, kEntries[i].section, kEntries[i].key);
        }
        const std::string written = WriteIniValue(text, name.section, name.key, value);
        if (ReadIniValue(written, name.section, name.key) != value) {
            Fail("a written value does not read back", written);
        }
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            if (&kEntries[i] != &name &&
                ReadIniValue(written, kEntries[i].section, kEntries[i].key) != before[i]) {
                Fail("a write changed another entry", written);
            }
        }
        CheckOnlyItsLines(text, written, name);
        if (WriteIniValue(written, name.section, name.key, value) != written) {
            Fail("writing the same value again changed the file", written);
        }
        text = written;
    }
    return 0;
}
