/*
 * Reads and edits INI text held in memory. Each public call that searches the text parses it
 * afresh into classified lines, narrows them to the sections of the wanted name, and then looks
 * for the key inside those. The parsed lines are offsets and views into the caller's text, so an
 * edit copies the untouched bytes straight from it and builds only what is new. Names are
 * converted to the file's encoding before they are compared, and values are converted back when
 * read.
 */
#include "settings/ini_text.h"

#include "core/text/upper_case.h"
#include "core/text/windows1252.h"

#include <optional>
#include <vector>

namespace velkor {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Upper case of a Windows-1252 letter; in a UTF-8 file only ASCII letters fold, since other
// bytes there are parts of characters.
char FoldCase(char c, bool utf8) {
    if (utf8) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
    }
    return UpperCaseChar(c);
}

// Folding maps one byte to one byte, so names of different lengths cannot match and one index
// serves both.
bool NamesMatch(std::string_view a, std::string_view b, bool utf8) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i], utf8) != FoldCase(b[i], utf8)) {
            return false;
        }
    }
    return true;
}

// Blank: an empty line or a comment. Odd: a line that is neither header nor entry.
enum class LineKind { Blank, Odd, Header, Entry };

// name and rawValue point into the parsed text, which must outlive the line. The offsets count
// from the start of the whole text, including any byte-order mark.
struct Line {
    std::size_t begin = 0; // offset of the line's first byte in the text
    std::size_t end = 0;   // offset just past its line end (or the end of the text)
    bool hasLineEnd = false;
    LineKind kind = LineKind::Odd;
    std::string_view name;     // section name of a header, key of an entry; blanks trimmed
    std::string_view rawValue; // what follows "=" in an entry, untouched
};

struct ParsedText {
    bool utf8 = false;
    std::vector<Line> lines;
};

Line ParseLine(std::string_view text, std::size_t begin, std::size_t end, bool hasLineEnd) {
    Line line{begin, end, hasLineEnd, LineKind::Odd, {}, {}};
    std::string_view content = text.substr(begin, end - begin);
    // end lies past the LF, so the LF goes first and then one CR before it; both kinds of line end
    // give the same content.
    if (hasLineEnd) {
        content.remove_suffix(1);
        if (!content.empty() && content.back() == '\r') {
            content.remove_suffix(1);
        }
    }
    const std::string_view trimmed = TrimBlanks(content);
    if (trimmed.empty() || trimmed.front() == ';') {
        line.kind = LineKind::Blank;
        return line;
    }
    // Text after the "]" is ignored. A "[" without a "]" falls through to the entry test, so
    // "[a=b" is an entry with the key "[a".
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Header;
            line.name = TrimBlanks(trimmed.substr(1, close - 1));
            return line;
        }
    }
    // The first "=" splits the line: "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = trimmed.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Entry;
        line.name = TrimBlanks(trimmed.substr(0, equals));
        // The value is taken from the untrimmed content, so the reader sees its own blanks.
        line.rawValue = content.substr(content.find('=') + 1);
    }
    return line;
}

// Each line begins where the one before it ended, so joining the lines gives back the text after
// the byte-order mark. A final LF adds no empty line.
ParsedText Parse(std::string_view text) {
    ParsedText parsed;
    std::size_t pos = 0;
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        parsed.utf8 = true;
        pos = kUtf8Bom.size();
    }
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        if (newline == std::string_view::npos) {
            parsed.lines.push_back(ParseLine(text, pos, text.size(), false));
            break;
        }
        parsed.lines.push_back(ParseLine(text, pos, newline + 1, true));
        pos = newline + 1;
    }
    return parsed;
}

// Names and values as they stand in the file: UTF-8 in a file with the byte-order mark.
std::string ToFile(std::string_view windows1252, bool utf8) {
    return utf8 ? Windows1252ToUtf8(windows1252) : std::string(windows1252);
}

// Lines [first, last) of a section: first is its header.
struct SectionRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::vector<SectionRange> FindSections(const ParsedText& parsed, std::string_view fileSection) {
    std::vector<SectionRange> found;
    for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
        const Line& line = parsed.lines[i];
        if (line.kind != LineKind::Header) {
            continue;
        }
        // A last of 0 marks a range still open; no finished range can have it, since last is
        // greater than first. This must come before the push below, or a header would close its
        // own range.
        if (!found.empty() && found.back().last == 0) {
            found.back().last = i;
        }
        if (NamesMatch(line.name, fileSection, parsed.utf8)) {
            found.push_back({i, 0});
        }
    }
    if (!found.empty() && found.back().last == 0) {
        found.back().last = parsed.lines.size();
    }
    return found;
}

std::optional<std::size_t> FindEntry(const ParsedText& parsed, SectionRange section,
                                     std::string_view fileKey) {
    for (std::size_t i = section.first + 1; i < section.last; ++i) {
        const Line& line = parsed.lines[i];
        if (line.kind == LineKind::Entry && NamesMatch(line.name, fileKey, parsed.utf8)) {
            return i;
        }
    }
    return std::nullopt;
}

// The value as the Windows reader gives it from the text after "=".
std::string ValueAsRead(std::string_view rawValue, bool utf8) {
    std::string_view value = TrimBlanks(rawValue);
    // The size test keeps a lone quote character as a value instead of taking it for a pair.
    // Blanks inside the quotes survive, because trimming is already done.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::string result = utf8 ? Utf8ToWindows1252(value) : std::string(value);
    // The cut comes after the conversion, so it counts Windows-1252 characters and cannot split a
    // UTF-8 sequence.
    if (result.size() > kIniValueMaxLength) {
        result.resize(kIniValueMaxLength);
    }
    return result;
}

// fileKey is already in the file's encoding, while value is still Windows-1252 and is converted
// here.
std::string EntryLine(std::string_view fileKey, std::string_view value, bool utf8) {
    std::string line(fileKey);
    line += '=';
    line += EncodeIniValue(ToFile(value, utf8));
    line += kLineEnd;
    return line;
}

} // namespace

// Quotes inside the value need no escaping, because a read strips just the outer pair: "a" with
// its quotes is written as ""a"" and comes back as "a" with its quotes.
std::string EncodeIniValue(std::string_view value) {
    const bool blankAtEdge = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool quotedLook = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                            value.back() == value.front();
    if (!blankAtEdge && !quotedLook) {
        return std::string(value);
    }
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted += value;
    quoted += '"';
    return quoted;
}

std::string ReadIniValue(std::string_view text, std::string_view section, std::string_view key) {
    const ParsedText parsed = Parse(text);
    const std::vector<SectionRange> sections = FindSections(parsed, ToFile(section, parsed.utf8));
    if (sections.empty()) {
        return {};
    }
    const auto entry = FindEntry(parsed, sections.front(), ToFile(key, parsed.utf8));
    if (!entry) {
        return {};
    }
    return ValueAsRead(parsed.lines[*entry].rawValue, parsed.utf8);
}

// Looks in every section of the name, as RemoveIniEntries does, so it can find an entry that
// ReadIniValue passes over in a later section.
bool HasIniEntry(std::string_view text, std::string_view section, std::string_view key) {
    const ParsedText parsed = Parse(text);
    const std::string fileKey = ToFile(key, parsed.utf8);
    for (const SectionRange& range : FindSections(parsed, ToFile(section, parsed.utf8))) {
        if (FindEntry(parsed, range, fileKey)) {
            return true;
        }
    }
    return false;
}

std::string WriteIniValue(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value) {
    const ParsedText parsed = Parse(text);
    const std::string fileKey = ToFile(key, parsed.utf8);
    const std::vector<SectionRange> sections = FindSections(parsed, ToFile(section, parsed.utf8));
    std::string result;
    // The 8 covers the brackets, the "=" and two line ends, 7 bytes in all. Quotes or longer UTF-8
    // forms can exceed the estimate, and the string then grows.
    result.reserve(text.size() + key.size() + value.size() + section.size() + 8);

    if (sections.empty()) {
        result = text;
        // Without this line end the header would run on from an unfinished last line. A text of
        // the byte-order mark alone counts as empty, so the header follows the mark directly.
        if (!result.empty() && result.back() != '\n' && result != kUtf8Bom) {
            result += kLineEnd;
        }
        result += '[';
        result += ToFile(section, parsed.utf8);
        result += ']';
        result += kLineEnd;
        result += EntryLine(fileKey, value, parsed.utf8);
        return result;
    }

    const SectionRange range = sections.front();
    if (const auto entry = FindEntry(parsed, range, fileKey)) {
        const Line& line = parsed.lines[*entry];
        // The whole line is rebuilt, so blanks around its key are dropped and a bare LF becomes CR
        // LF.
        result = text.substr(0, line.begin);
        // The key keeps its spelling in the file, as the Windows writer keeps it.
        result += EntryLine(line.name, value, parsed.utf8);
        // EntryLine always ends in CR LF; taking it off again leaves the file's last line
        // unterminated, as it was.
        if (!line.hasLineEnd) {
            result.resize(result.size() - kLineEnd.size());
        }
        result += text.substr(line.end);
        return result;
    }

    // After the section's last entry or odd line; comments and blank lines that follow it
    // stay with whatever comes next.
    std::size_t after = range.first;
    // With [A], x=1, a blank line, ";note" and [B], after stops at x=1 and the new entry goes
    // right below it. In a section without entries it stays at the header.
    for (std::size_t i = range.first + 1; i < range.last; ++i) {
        if (parsed.lines[i].kind != LineKind::Blank) {
            after = i;
        }
    }
    const Line& previous = parsed.lines[after];
    result = text.substr(0, previous.end);
    // Only the text's last line can lack a line end; without one the new entry would be glued to
    // it.
    if (!previous.hasLineEnd) {
        result += kLineEnd;
    }
    result += EntryLine(fileKey, value, parsed.utf8);
    result += text.substr(previous.end);
    return result;
}

std::string RemoveIniEntries(std::string_view text, std::string_view section,
                             std::string_view key) {
    const ParsedText parsed = Parse(text);
    const std::string fileKey = ToFile(key, parsed.utf8);
    std::vector<bool> removed(parsed.lines.size(), false);
    for (const SectionRange& range : FindSections(parsed, ToFile(section, parsed.utf8))) {
        // Unlike FindEntry, this does not stop at the first match, so repeated keys within one
        // section are all marked.
        for (std::size_t i = range.first + 1; i < range.last; ++i) {
            const Line& line = parsed.lines[i];
            if (line.kind == LineKind::Entry && NamesMatch(line.name, fileKey, parsed.utf8)) {
                removed[i] = true;
            }
        }
    }
    // The bytes before the first line are the byte-order mark or nothing. A text without lines is
    // empty or just the mark, and is copied whole.
    std::string result(text.substr(0, parsed.lines.empty() ? text.size() : parsed.lines[0].begin));
    for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
        if (!removed[i]) {
            const Line& line = parsed.lines[i];
            result += text.substr(line.begin, line.end - line.begin);
        }
    }
    return result;
}

} // namespace velkor
